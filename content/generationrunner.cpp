#include "content/generationrunner.h"

#include "app/dialogfolders.h"
#include "app/windowtext.h"
#include "content/generate.h"
#include "content/progressdialogsink.h"
#include "content/threadbridge.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QThread>

using windowtext::tr;

GenerationRunner::GenerationRunner(Ui::MainWindow *form, Workspace &workspace, QWidget *window)
    : QObject(window), ui(form), ws(workspace)
{
    connect(ui->btKitCreate, &QToolButton::clicked, this, &GenerationRunner::on_btKitCreate_clicked);
}

void GenerationRunner::cancelForClose()
{
    closeAfterGeneration = true;
    generationCancel = true;
}

void GenerationRunner::on_btKitCreate_clicked()
{
    if (generationRunning)
        return;
    // The worker works on copies of the kit list and the loaded files, so a
    // cancelled or failed run leaves the workspace as it was; they are taken
    // over only when the file has been written.
    std::unique_ptr<Workspace::Generation> run = ws.beginGeneration(prompter, &generationCancel);
    if (!content::checkKitsForGeneration(run->context()))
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

    // Calls from the worker to the prompter and the progress dialog run on
    // this thread; the relay object drops progress values still pending.
    QObject relay;
    ThreadPrompter workerPrompter(prompter, &relay);
    run->context().prompter = &workerPrompter;
    generationCancel = false;
    ProgressDialogSink dialog(progressDialog, &generationCancel);
    ThreadProgress workerProgress(&dialog, &relay);

    content::GenerationResult result;
    QThread *worker = QThread::create([&] { result = run->run(chosen, &workerProgress); });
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
        emit closeAfterRun();
    if (result.cancelled) {
        dialog.close();
        emit statusMessage(tr("Generation cancelled."));
        return;
    }
    if (!result.ok)
        return;
    {
        // One edit: what the run renumbered and collected, and what the new
        // file replaced.
        const Workspace::Edit edit(ws);
        ws.finishGeneration(*run);
        // The new file replaced a file the editor had loaded: what was read
        // from the old one no longer matches the disk.
        if (result.replacedExisting && !ws.prcdFileList().isEmpty()) {
            ws.forgetOverwrittenFile(chosen, result.sourcePaths.contains(chosen)
                                                 || chosen == ws.presetKitFile());
            emit overwroteLoadedFile(chosen);
        }
    }
    // The user has asked to close: the file is there, no box holds the close up.
    if (closeAfterGeneration)
        dialog.close();
    else
        content::reportGenerated(prompter, &dialog, chosen);
}

void GenerationRunner::setEditingLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->treeViewKitList, ui->btKitImport, ui->btKitAdd, ui->btKitRemove, ui->btKitUp,
             ui->btKitDown, ui->btKitConfigClear, ui->btKitCreate, ui->groupPadGroup,
             ui->bottom_widget, ui->stackedWidget_SoundMidi})
        w->setEnabled(!locked);
    emit runningChanged(locked);
}
