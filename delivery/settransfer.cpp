// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/settransfer.h"

#include "app/datafilerecord.h"
#include "app/dialogfolders.h"
#include "app/windowtext.h"
#include "app/workspace.h"
#include "app/workspacestore.h"
#include "delivery/setarchive.h"
#include "library/soundfilexml.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

using windowtext::tr;

namespace {

using datafilerecord::isDataFileGroup;

// The list as the store saves it (groups read from data files left out), as bytes.
QByteArray listBytes(const QVector<soundfilexml::strSoundGroup> &groups, const QString &scratch)
{
    QVector<soundfilexml::strSoundGroup> saved;
    for (const soundfilexml::strSoundGroup &g : groups)
        if (!isDataFileGroup(g))
            saved.append(g);
    // The same file name serves every call; removing the file afterwards leaves the scratch folder
    // empty for the next list.
    const QString path = QDir(scratch).filePath(QStringLiteral("list.xml"));
    QByteArray bytes;
    // A failed write or read gives empty bytes, which planImport takes the same way as a data
    // directory with no list file.
    if (soundfilexml().writeSoundFileListXml(path, saved)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    QFile::remove(path);
    return bytes;
}

// The merged list with the groups read from data files back at their rows.
QVector<soundfilexml::strSoundGroup> withDataFileGroups(QVector<soundfilexml::strSoundGroup> merged,
                                                        const QVector<soundfilexml::strSoundGroup> &current)
{
    // Rows are visited in ascending order, so each insert shifts the later rows and the data-file
    // groups keep their places. The index is clamped to the end of the list. Example: current [A,
    // D1, B, D2] (D = data-file group) and merged [A, B, C] give [A, D1, B, C] and then [A, D1, B,
    // D2, C]. Merged [] with current [D1, X, D2] gives [D1] and then [D1, D2].
    for (int i = 0; i < current.size(); ++i)
        if (isDataFileGroup(current.at(i)))
            merged.insert(qMin(i, merged.size()), current.at(i));
    return merged;
}

} // namespace

SetTransfer::SetTransfer(Workspace &workspace, WorkspaceStore *s, const QString &directory, QWidget *parent)
    : QObject(parent), ws(workspace), store(s), dataDir(directory), parentWidget(parent)
{
}

void SetTransfer::runWithProgress(const QString &label, const std::function<void()> &work)
{
    // The flag is reset so that a Cancel pressed during an earlier run does not stop this one.
    cancel = false;
    // Minimum and maximum are both 0, so the dialog shows a busy indicator rather than a
    // percentage. It appears only when the work lasts longer than 300 ms.
    QProgressDialog progress(label, tr("Cancel"), 0, 0, parentWidget);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    connect(&progress, &QProgressDialog::canceled, this, [this] { cancel = true; });
    // The local loop keeps the window painting and the Cancel button responsive while the worker
    // runs. The callers' lambdas capture their locals by reference, which works because this
    // function returns only after the thread has ended.
    QEventLoop loop;
    QThread *worker = QThread::create(work);
    // finished is emitted on the worker thread, so quit is queued to this thread. If the work ends
    // before exec starts, the queued quit is still delivered once the loop runs.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    // The thread has no parent, so it is deleted here once wait has returned.
    delete worker;
}

bool SetTransfer::exportSet()
{
    QString path = prompter->getSaveFileName(tr("Export set"), dialogfolders::lastFolder(QStringLiteral("sets"), QDir::homePath()),
                                             tr("Padsmith sets (*%1)").arg(setarchive::fileSuffix()));
    // An empty path means the dialog was closed without a choice.
    if (path.isEmpty())
        return false;
    // For example, "drums" becomes "drums.padsmith-set".
    if (!path.endsWith(setarchive::fileSuffix()))
        path += setarchive::fileSuffix();
    dialogfolders::remember(QStringLiteral("sets"), path);
    return exportTo(path);
}

bool SetTransfer::exportTo(const QString &setPath)
{
    if (store)
        store->flush();
    setarchive::ExportResult result;
    // The worker thread reads this local copy and not the member.
    const QString directory = dataDir;
    runWithProgress(tr("Exporting the set…"), [&] { result = setarchive::exportSet(directory, setPath, &cancel); });
    // A cancelled export returns without a warning.
    if (result.status.cancelled)
        return false;
    if (!result.status.ok) {
        prompter->warning(tr("Export set"), result.status.message, Prompter::Ok);
        return false;
    }
    emit statusMessage(tr("Set exported to %1 with its %2 sound, song and data files.")
                           .arg(QDir::toNativeSeparators(setPath))
                           .arg(result.fileCount));
    return true;
}

bool SetTransfer::importSet()
{
    const QStringList chosen = prompter->getOpenFileNames(
        tr("Import set"), dialogfolders::lastFolder(QStringLiteral("sets"), QDir::homePath()),
        tr("Padsmith sets (*%1)").arg(setarchive::fileSuffix()));
    if (chosen.isEmpty())
        return false;
    // Only the first chosen set is imported. The sample folder dialog opens in that set's folder.
    dialogfolders::remember(QStringLiteral("sets"), chosen.first());
    const QString folder = prompter->getExistingDirectory(tr("Folder for the set's samples"),
                                                          QFileInfo(chosen.first()).path());
    if (folder.isEmpty())
        return false;
    return importFrom(chosen.first(), folder);
}

bool SetTransfer::importFrom(const QString &setPath, const QString &folder)
{
    // Every check first: nothing changes for an archive that is refused.
    setarchive::CheckedSet set;
    setarchive::Status status;
    // {} passes the default Limits. Checking runs on the worker; a refused or cancelled archive
    // returns here before any state is read or changed.
    runWithProgress(tr("Checking the set…"), [&] { status = setarchive::checkSet(setPath, &set, {}, &cancel); });
    if (status.cancelled)
        return false;
    if (!status.ok) {
        prompter->warning(tr("Import set"), status.message, Prompter::Ok);
        return false;
    }

    // The current workspace and lists are captured before planning, so the plan merges against
    // this state.
    const workspacefile::Workspace current = workspacestate::kitListFile(ws.state());
    // The scratch folder is removed when this function returns.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        prompter->warning(tr("Import set"), tr("Failed to create temporary directory!"), Prompter::Ok);
        return false;
    }
    // Groups read from data files are left out of these bytes. They are put back at their rows
    // once the merged lists come back.
    const QByteArray sounds = listBytes(ws.soundGroups(), scratch.path());
    const QByteArray midis = listBytes(ws.midiGroups(), scratch.path());
    setarchive::MergePlan plan;
    // Planning runs on the main thread without a dialog. Nothing is written yet, so a failure here
    // leaves everything as it was.
    status = setarchive::planImport(set, folder, current, sounds, midis, &plan);
    if (!status.ok) {
        prompter->warning(tr("Import set"), status.message, Prompter::Ok);
        return false;
    }
    // The lambda uses set and plan by reference. runWithProgress returns only after the worker has
    // finished.
    runWithProgress(tr("Unpacking the set's samples…"), [&] { status = setarchive::unpack(set, plan, &cancel); });
    if (status.cancelled)
        return false;
    if (!status.ok) {
        prompter->warning(tr("Import set"), status.message, Prompter::Ok);
        return false;
    }

    // The planned workspace is copied field by field into the workspace's own kit list type.
    Workspace::KitList kits;
    kits.presetKits = plan.workspace.presetKits;
    kits.userKits = plan.workspace.userKits;
    kits.userMarks = plan.workspace.userMarks;
    kits.userGroup = plan.workspace.userGroup;
    kits.presetKitFile = plan.workspace.presetKitFile;
    kits.maxUserKits = plan.workspace.maxUserKits;
    {
        // The edit exists only inside this block, so mergeSet is the single change it covers.
        const Workspace::Edit edit(ws, tr("Import set"));
        // soundGroups() and midiGroups() are read as arguments, before mergeSet replaces them, so
        // the data-file groups come from the lists as they were before the import.
        ws.mergeSet(kits, withDataFileGroups(setarchive::listRecords(plan.soundList), ws.soundGroups()),
                    withDataFileGroups(setarchive::listRecords(plan.midiList), ws.midiGroups()));
    }
    QString text = tr("The set was imported: kits added: %1; its samples are in %2.")
                       .arg(plan.kitsAdded)
                       .arg(QDir::toNativeSeparators(folder));
    // Each entry reads "old -> new", joined with commas.
    if (!plan.renamedKits.isEmpty())
        text += QLatin1Char('\n') + tr("Kits renamed because their names were taken: %1")
                                        .arg(plan.renamedKits.join(QStringLiteral(", ")));
    prompter->information(tr("Import set"), text, Prompter::Ok);
    return true;
}
