// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/generationrunner.h"

#include "app/datalocation.h"
#include "app/dialogfolders.h"
#include "app/tempfiles.h"
#include "app/windowtext.h"
#include "content/generate.h"
#include "content/progressdialogsink.h"
#include "content/threadbridge.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

using windowtext::tr;

namespace {

// The instrument's files end in ".prcd", and the Import dialog lists only
// those: a name chosen without it gets it.
QString withDataFileSuffix(const QString &path)
{
    if (path.endsWith(QLatin1String(".prcd"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".prcd");
}

// The problems as lines for a message box, the first few of them.
QString problemLines(const QVector<setcheck::Problem> &problems, setcheck::Severity severity)
{
    constexpr int kShown = 10;
    QStringList lines;
    int count = 0;
    for (const setcheck::Problem &p : problems) {
        if (p.severity != severity)
            continue;
        if (++count <= kShown)
            lines.append(QStringLiteral("- ") + (p.place.isEmpty() ? p.text : p.place + QStringLiteral(": ") + p.text));
    }
    if (count > kShown)
        lines.append(QCoreApplication::translate("MainWindow", "and %1 more").arg(count - kShown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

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
    if (!setPassesCheck())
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
    const QString answer = QDir::toNativeSeparators(
        prompter->getSaveFileName(tr("Output"), start, tr("prcd files(*.prcd)")));
    if (answer.isEmpty()) {
        prompter->information(tr("Error"), tr("The output file is not set."), Prompter::Ok);
        return;
    }
    const QString chosen = withDataFileSuffix(answer);
    // The dialog asked about replacing the name as typed, not this one.
    if (chosen != answer && QFileInfo::exists(chosen)
        && prompter->question(tr("Output"), tr("%1 already exists. Replace it?").arg(chosen),
                              Prompter::Yes | Prompter::No)
               != Prompter::Yes)
        return;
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
    // Noted until the run ends, so that a kill leaves no partial file for good.
    const tempfiles::OutputNote note(datalocation::dataDirectory(), chosen);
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

bool GenerationRunner::setPassesCheck()
{
    if (!setCheck)
        return true;
    const QVector<setcheck::Problem> problems = setCheck();
    const int errors = setcheck::errorCount(problems);
    if (errors > 0) {
        const QString head = errors == 1 ? tr("1 problem must be fixed before Export:")
                                         : tr("%1 problems must be fixed before Export:").arg(errors);
        prompter->warning(tr("Export"), head + QLatin1Char('\n') + problemLines(problems, setcheck::Severity::Error),
                          Prompter::Ok);
        return false;
    }
    if (problems.isEmpty())
        return true;
    // The same warnings, once accepted, are not asked about again.
    const QString warnings = problemLines(problems, setcheck::Severity::Warning);
    if (warnings == acceptedWarnings)
        return true;
    const QString head = problems.size() == 1 ? tr("1 warning:") : tr("%1 warnings:").arg(problems.size());
    if (prompter->question(tr("Export"), head + QLatin1Char('\n') + warnings + QLatin1Char('\n') + tr("Export anyway?"),
                           Prompter::Yes | Prompter::No)
        != Prompter::Yes)
        return false;
    acceptedWarnings = warnings;
    return true;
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
