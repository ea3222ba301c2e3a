// The window's side of generation, collection, import and export: gathering
// the inputs from the models, calling the content code of the core library
// and applying what the results mean for the kit list and the libraries.
#include "app/mainwindow.h"

#include "content/collect.h"
#include "content/exportentries.h"
#include "content/filereference.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "content/progressdialogsink.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QSet>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// The groups of a library model as (name, file reference) items, in list order.
QVector<strSoundOrMidiGroup> libraryOf(const QStandardItemModel *model)
{
    QVector<strSoundOrMidiGroup> groups;
    if (!model)
        return groups;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QStandardItem *groupItem = model->item(g, 0);
        strSoundOrMidiGroup group;
        if (groupItem) {
            group.name = groupItem->text();
            for (int i = 0; i < groupItem->rowCount(); ++i) {
                const QStandardItem *name = groupItem->child(i, 0);
                const QStandardItem *file = groupItem->child(i, 1);
                group.items.append({name ? name->text() : QString(), file ? file->text() : QString()});
            }
        }
        groups.append(group);
    }
    return groups;
}

ContentContext contentContextOf(MainWindow &w)
{
    ContentContext c(w.presetKits, w.userKits, w.prcdFileList, w.userSoundInfo, w.userMidiInfo,
                     w.padFile, w.kitTable.get(), w.padTable.get());
    c.presetKitFile = w.presetKitFile;
    c.maxUserKits = w.maxUserKits;
    c.tempPath = w.tempPath;
    c.midiLibrary = libraryOf(w.midiItemModel);
    c.prompter = w.currentPrompter();
    return c;
}

// Removes, from the last to the first, every group whose first entry lies in
// the data file at path. Returns the names of the groups removed.
QStringList removeGroupsOfFile(QStandardItemModel *model, const QString &path)
{
    QStringList removed;
    if (!model)
        return removed;
    for (int g = model->rowCount() - 1; g >= 0; --g) {
        const QStandardItem *group = model->item(g, 0);
        const QStandardItem *file = group && group->rowCount() > 0 ? group->child(0, 1) : nullptr;
        if (!file)
            continue;
        const QString ref = file->text().trimmed();
        const QString dataFile = fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
        if (dataFile == path) {
            removed.append(group->text());
            model->removeRow(g);
        }
    }
    return removed;
}

// Removes the group of the previous preset import. It was inserted at row 0;
// a row 0 of another name is left alone rather than losing a user's group.
void removePresetGroup(QStandardItemModel *model, QString &presetGroup)
{
    if (presetGroup.isEmpty() || !model)
        return;
    const QStandardItem *first = model->item(0, 0);
    if (first && first->text().trimmed() == presetGroup.trimmed())
        model->removeRow(0);
    presetGroup.clear();
}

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
        row.name = name.data().toString();
        row.key = index.sibling(index.row(), 1).data().toString();
        row.entry = name.row();
        rows.append(row);
    }
    return rows;
}

} // namespace

void MainWindow::setFileChunk()
{
    ContentContext c = contentContextOf(*this);
    content::fillFileChunk(c);
}

QStringList MainWindow::getPrcdFileList()
{
    return content::referencedDataFiles(presetKits, userKits, libraryOf(midiItemModel));
}

bool MainWindow::findPrcdFile(QString path, QStringList list)
{
    return content::findPrcdFile(path, list);
}

bool MainWindow::getUserSoundList(QString tempDirectory, ProgressSink *progress)
{
    ContentContext c = contentContextOf(*this);
    c.tempPath = tempDirectory;
    return content::collectUserSounds(c, progress);
}

bool MainWindow::getUserMidiList()
{
    ContentContext c = contentContextOf(*this);
    return content::collectUserMidis(c);
}

unsigned int MainWindow::getRawFile(QString source, QString target, unsigned char wave)
{
    return content::renderSound(source, target, wave, prcdFileList, prompter,
                                MediaTools::standard());
}

unsigned int MainWindow::getDataFromPrcd(percussionpadfile source, unsigned char kind,
                                         unsigned short index, QString outPath)
{
    return content::getDataFromPrcd(source, kind, index, outPath, prompter);
}

void MainWindow::on_btKitCreate_clicked()
{
    ContentContext c = contentContextOf(*this);
    if (!content::checkKitsForGeneration(c))
        return;
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QDir::separator() + QStringLiteral("pad-content");
    const QString chosen = QDir::toNativeSeparators(
        prompter->getSaveFileName(tr("Output"), start, tr("prcd files(*.prcd)")));
    if (chosen.isEmpty()) {
        prompter->information(tr("Error"), tr("The output file is not set."), Prompter::Ok);
        return;
    }

    ProgressDialogSink progress(progressDialog);
    const content::GenerationResult result = content::generateDataFile(c, chosen, &progress);
    if (!result.ok)
        return;

    // The new file replaced a file the editor had loaded: what was read from
    // the old one no longer matches the disk.
    if (result.replacedExisting && !prcdFileList.isEmpty()) {
        if (result.sourcePaths.contains(chosen) || chosen == presetKitFile) {
            presetKits.clear();
            userKits.clear();
            presetKitFile.clear();
            if (kitItemModel) {
                for (int r = kitItemModel->rowCount() - 1; r >= 0; --r)
                    kitItemModel->removeRow(r);
            }
            addNewKit(QStringLiteral("NewKit"));
        }
        const QStringList soundGroupsRemoved = removeGroupsOfFile(soundItemModel, chosen);
        const QStringList midiGroupsRemoved = removeGroupsOfFile(midiItemModel, chosen);
        if (soundGroupsRemoved.contains(presetSoundGroup))
            presetSoundGroup.clear();
        if (midiGroupsRemoved.contains(presetMidiGroup))
            presetMidiGroup.clear();
        if (!soundGroupsRemoved.isEmpty())
            updateSoundGroupList(soundItemModel, soundGroups);
        if (!midiGroupsRemoved.isEmpty())
            updateSoundGroupList(midiItemModel, midiGroups);
        if (loadedSound.contains(chosen))
            loadedSound = QString();
        for (int i = prcdFileList.size() - 1; i >= 0; --i) {
            if (prcdFileList.at(i).fileName == chosen)
                prcdFileList.remove(i);
        }
    }
    content::reportGenerated(prompter, &progress, chosen);
}

void MainWindow::on_btKitImport_clicked()
{
    QString path = prompter->getOpenFileNames(tr("Select file to import"), QString(),
                                              tr("Percussion Pad Data Files(*.prcd)"))
                       .value(0);
    if (path.isEmpty()) {
        prompter->warning(tr("Warning"), tr("Choose no file!"), Prompter::Yes);
        return;
    }
    importDataFile(path);
}

void MainWindow::importDataFile(const QString &chosenPath)
{
    const QString path = QDir::toNativeSeparators(chosenPath);
    std::unique_ptr<READ_PRCD_FILE> record =
        content::readDataFileForImport(path, content::reservedOutputPath(), padTable.get(), prompter);
    if (!record)
        return;
    percussionpadfile &file = record->content;

    if (file.presetKitCount >= 1 && file.presetKitCount <= 49)
        maxUserKits = quint8(prcd::kMaxKits - file.presetKitCount);
    const bool takePresetKits = ui->checkBox_PersetKit->isChecked();
    if (takePresetKits) {
        removePresetGroup(soundItemModel, presetSoundGroup);
        removePresetGroup(midiItemModel, presetMidiGroup);
        updateSoundGroupList(soundItemModel, soundGroups);
        updateSoundGroupList(midiItemModel, midiGroups);
    }

    content::ImportGroups groups = content::libraryGroupsOf(file, path);
    addFileToGroupList(0, &groups.builtinSounds, soundItemModel, 0);
    addFileToGroupList(1, &groups.builtinMidis, midiItemModel, 0);
    addFileToGroupList(0, &groups.userSounds, soundItemModel, 1);
    addFileToGroupList(1, &groups.userMidis, midiItemModel, 1);

    unsigned char flags = 0;
    if (takePresetKits)
        flags |= 2;
    if (ui->checkBox_UserKit->isChecked())
        flags |= 1;
    addKitToKitList(&file, kitItemModel, flags);
    prcdFileList.append(*record);
}

namespace {

void exportSelection(MainWindow &w, const QTreeView *view, bool midi)
{
    Prompter *prompter = w.currentPrompter();
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString directory = QDir::toNativeSeparators(
        prompter->getExistingDirectory(QCoreApplication::translate("MainWindow", "Output"), start));
    if (directory.isEmpty()) {
        prompter->information(QCoreApplication::translate("MainWindow", "Error"), QCoreApplication::translate("MainWindow", "The output file path is not set."),
                              Prompter::Ok);
        return;
    }
    content::exportEntries(selectedRows(view), midi, directory, w.prcdFileList, prompter);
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
