// The window's side of generation, collection, import and export: gathering
// the inputs from the models, calling the content code of the core library
// and applying what the results mean for the kit list and the libraries.
#include "app/dialogfolders.h"
#include "app/mainwindow.h"
#include "library/librarygroupitem.h"

#include "content/collect.h"
#include "content/exportentries.h"
#include "content/filereference.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "content/progressdialogsink.h"
#include "content/threadbridge.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QSet>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// The selected rows of a library view, each once, in selection order.
QVector<content::ExportRow> selectedRows(const QTreeView *view)
{
    QVector<content::ExportRow> rows;
    if (!view || !view->selectionModel())
        return rows;
    QSet<QPersistentModelIndex> seen;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        const QModelIndex name = index.sibling(index.row(), 0);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        content::ExportRow row;
        row.isGroup = !name.parent().isValid();
        row.name = row.isGroup ? librarygroup::key(name) : name.data().toString();
        row.key = index.sibling(index.row(), 1).data().toString();
        row.entry = name.row();
        rows.append(row);
    }
    return rows;
}

} // namespace

void MainWindow::setFileChunk()
{
    ContentContext c = ws->contentContext(prompter);
    content::fillFileChunk(c);
}

QStringList MainWindow::getPrcdFileList()
{
    return content::referencedDataFiles(ws->presetKits, ws->userKits, ws->midiLibrary());
}

bool MainWindow::findPrcdFile(QString path, QStringList list)
{
    return content::findPrcdFile(path, list);
}

bool MainWindow::getUserSoundList(QString tempDirectory, ProgressSink *progress)
{
    ContentContext c = ws->contentContext(prompter);
    c.tempPath = tempDirectory;
    return content::collectUserSounds(c, progress);
}

bool MainWindow::getUserMidiList()
{
    ContentContext c = ws->contentContext(prompter);
    return content::collectUserMidis(c);
}

unsigned int MainWindow::getRawFile(QString source, QString target, unsigned char wave)
{
    return content::renderSound(source, target, wave, ws->prcdFileList, prompter,
                                MediaTools::standard());
}

unsigned int MainWindow::getDataFromPrcd(percussionpadfile source, unsigned char kind,
                                         unsigned short index, QString outPath)
{
    return content::getDataFromPrcd(source, kind, index, outPath, prompter);
}

void MainWindow::on_btKitCreate_clicked()
{
    if (generationRunning)
        return;
    ContentContext check = ws->contentContext(prompter);
    if (!content::checkKitsForGeneration(check))
        return;
    const QString start = dialogfolders::startFile(
        dialogfolders::kOutput, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("pad-content"));
    const QString chosen = QDir::toNativeSeparators(
        prompter->getSaveFileName(tr("Output"), start, tr("prcd files(*.prcd)")));
    if (chosen.isEmpty()) {
        prompter->information(tr("Error"), tr("The output file is not set."), Prompter::Ok);
        return;
    }
    dialogfolders::remember(dialogfolders::kOutput, chosen);

    // The worker works on copies of the kit list and the loaded files, so a
    // cancelled or failed run leaves the workspace as it was; they are taken
    // over only when the file has been written.
    std::unique_ptr<Workspace::Generation> run = ws->beginGeneration(nullptr, &generationCancel);

    // Calls from the worker to the prompter and the progress dialog run on
    // this thread; the relay object drops progress values still pending.
    QObject relay;
    ThreadPrompter workerPrompter(prompter, &relay);
    run->context().prompter = &workerPrompter;
    generationCancel = false;
    ProgressDialogSink dialog(progressDialog, &generationCancel);
    ThreadProgress workerProgress(&dialog, &relay);

    content::GenerationResult result;
    QThread *worker = QThread::create([&] {
        result = run->run(chosen, &workerProgress);
    });
    QEventLoop wait;
    connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
    generationRunning = true;
    setEditingLocked(true);
    worker->start();
    wait.exec();
    worker->wait();
    delete worker;
    generationRunning = false;
    setEditingLocked(false);

    // A close asked for during the run happens once it has ended, however.
    if (closeAfterGeneration)
        QTimer::singleShot(0, this, &QWidget::close);
    if (result.cancelled) {
        dialog.close();
        statusBar()->showMessage(tr("Generation cancelled."), 10000);
        return;
    }
    if (!result.ok)
        return;
    ws->finishGeneration(*run);

    // The new file replaced a file the editor had loaded: what was read from
    // the old one no longer matches the disk.
    if (result.replacedExisting && !ws->prcdFileList.isEmpty()) {
        if (result.sourcePaths.contains(chosen) || chosen == ws->presetKitFile) {
            ws->removeKitGroup(true);
            ws->removeKitGroup(false);
            ws->presetKitFile.clear();
            if (kitItemModel) {
                for (int r = kitItemModel->rowCount() - 1; r >= 0; --r)
                    kitItemModel->removeRow(r);
            }
            addNewKit(QStringLiteral("NewKit"));
        }
        for (bool midi : {false, true}) {
            QStandardItemModel *model = midi ? midiItemModel : soundItemModel;
            for (int row : ws->forgetDataFile(midi, chosen))
                model->removeRow(row);
        }
        if (loadedSound.contains(chosen))
            loadedSound = QString();
        kitListChanged();
        libraryChanged();
    }
    // Generation renumbers the pads' references (and may reset the list).
    kitListChanged();
    // The user has asked to close: the file is there, no box holds the close up.
    if (closeAfterGeneration)
        dialog.close();
    else
        content::reportGenerated(prompter, &dialog, chosen);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (generationRunning) {
        // The run ends at its next step; the window closes right after.
        closeAfterGeneration = true;
        generationCancel = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::setEditingLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->treeViewKitList, ui->btKitImport, ui->btKitAdd, ui->btKitRemove, ui->btKitUp,
             ui->btKitDown, ui->btKitConfigClear, ui->btKitCreate, ui->groupPadGroup,
             ui->bottom_widget, ui->stackedWidget_SoundMidi})
        w->setEnabled(!locked);
    updateUndoControls();
}

void MainWindow::markUnconvertible(const QString &file, const QString &reason)
{
    unconvertibleSounds.insert(file, reason);
    reapplyUnconvertibleMarks();
}

void MainWindow::reapplyUnconvertibleMarks()
{
    if (!soundItemModel || unconvertibleSounds.isEmpty())
        return;
    // Icon and tool tip are not a rename: the model's change signal stays quiet.
    const QSignalBlocker quiet(soundItemModel);
    for (int g = 0; g < soundItemModel->rowCount(); ++g) {
        const QStandardItem *group = soundItemModel->item(g, 0);
        for (int i = 0; group && i < group->rowCount(); ++i) {
            QStandardItem *name = group->child(i, 0);
            const QStandardItem *ref = group->child(i, 1);
            const auto reason = ref ? unconvertibleSounds.constFind(ref->text().trimmed())
                                    : unconvertibleSounds.constEnd();
            if (!name || reason == unconvertibleSounds.constEnd())
                continue;
            name->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            name->setToolTip(*reason);
        }
    }
    ui->treeViewSoundList->viewport()->update();
}

void MainWindow::on_btKitImport_clicked()
{
    QString path = prompter->getOpenFileNames(tr("Select file to import"),
                                              dialogfolders::lastFolder(dialogfolders::kImport, QString()),
                                              tr("Percussion Pad Data Files(*.prcd)"))
                       .value(0);
    if (path.isEmpty()) {
        prompter->warning(tr("Warning"), tr("Choose no file!"), Prompter::Yes);
        return;
    }
    dialogfolders::remember(dialogfolders::kImport, path);
    importDataFile(path);
}

void MainWindow::importDataFile(const QString &chosenPath)
{
    importKitFile(QDir::toNativeSeparators(chosenPath), ui->checkBox_PersetKit->isChecked(),
                  ui->checkBox_UserKit->isChecked());
}

bool MainWindow::importKitFile(const QString &path, bool takePresetKits, bool takeUserKits)
{
    const Edit edit(this, tr("Import"));
    std::unique_ptr<READ_PRCD_FILE> record =
        content::readDataFileForImport(path, content::reservedOutputPath(), ws->padTable(), prompter);
    if (!record)
        return false;
    percussionpadfile &file = record->content;

    ws->addImportedFile(*record);
    if (takePresetKits) {
        // The previous preset import's groups go, in the lists and the trees.
        for (bool midi : {false, true}) {
            if (ws->removePresetGroup(midi))
                (midi ? midiItemModel : soundItemModel)->removeRow(0);
        }
        libraryChanged();
    }

    content::ImportGroups groups = content::libraryGroupsOf(file, path);
    addFileToGroupList(0, &groups.builtinSounds, soundItemModel, AddEntries::AsPresetGroup);
    addFileToGroupList(1, &groups.builtinMidis, midiItemModel, AddEntries::AsPresetGroup);
    addFileToGroupList(0, &groups.userSounds, soundItemModel, AddEntries::AsDataFileGroup);
    addFileToGroupList(1, &groups.userMidis, midiItemModel, AddEntries::AsDataFileGroup);

    kitlist::KitSources sources;
    if (takePresetKits)
        sources |= kitlist::KitSource::PresetKits;
    if (takeUserKits)
        sources |= kitlist::KitSource::UserKitsMarked;
    addKitToKitList(&file, kitItemModel, sources);
    kitListChanged();
    return true;
}

namespace {

void exportSelection(MainWindow &w, const QTreeView *view, bool midi)
{
    Prompter *prompter = w.currentPrompter();
    const QString start = dialogfolders::lastFolder(
        dialogfolders::kExport, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString directory = QDir::toNativeSeparators(
        prompter->getExistingDirectory(QCoreApplication::translate("MainWindow", "Output"), start));
    if (directory.isEmpty()) {
        prompter->information(QCoreApplication::translate("MainWindow", "Error"), QCoreApplication::translate("MainWindow", "The output file path is not set."),
                              Prompter::Ok);
        return;
    }
    dialogfolders::remember(dialogfolders::kExport, directory, true);
    w.workspace()->exportEntries(selectedRows(view), midi, directory, prompter);
}

} // namespace

void MainWindow::exportSound()
{
    exportSelection(*this, ui->treeViewSoundList, false);
}

void MainWindow::exportMidi()
{
    exportSelection(*this, ui->treeViewMidiList, true);
}
