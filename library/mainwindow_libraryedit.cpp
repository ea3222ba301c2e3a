// Adding files and data files to the library lists, and removing entries.
#include "app/dialogfolders.h"
#include "app/mainwindow.h"
#include "library/librarygroupitem.h"
#include "datafile/prcdread.h"
#include "library/droppedfiles.h"
#include "library/libraryadd.h"
#include "library/librarynaming.h"
#include "library/removalplan.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

namespace {

// The pieces one list needs for adding and removing: the midi flag, its item model, its tree view
// and the workspace's group vector. mirror is a reference into the workspace, so a ListParts is
// only usable while that workspace exists.
struct ListParts {
    bool isMidi;
    QStandardItemModel *model;
    QTreeView *tree;
    QVector<soundfilexml::strSoundGroup> &mirror;
};

// Chooses the midi or the sound set of model, tree and workspace groups, so both lists go through
// the same add and remove code.
ListParts listParts(MainWindow *w, bool isMidi)
{
    if (isMidi)
        return {true, w->midiModel(), w->widgets()->treeViewMidiList, w->workspace()->midiGroups};
    return {false, w->soundModel(), w->widgets()->treeViewSoundList, w->workspace()->soundGroups};
}

// The text after the last ".", trimmed; "prcd" (lower case only) marks a data file.
bool isDataFileName(const QString &path)
{
    // Example: "a/b.prcd" has its last dot at index 3, the rest is "prcd", so the result is true.
    // "a/b.PRCD" gives false, and so does "a/b", where lastIndexOf returns -1.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot + 1).trimmed() == QLatin1String("prcd");
}

// When the file dialog is cancelled: a group that is still empty (a new group)
// goes away again.
void noFileChosen(MainWindow *w, const ListParts &list)
{
    // With no current row there is no group to clean up and no warning is shown.
    const QModelIndex current = list.tree->currentIndex();
    if (!current.isValid())
        return;
    // Only a current top-level row counts as a group here. When an entry is current, group stays
    // invalid and only the plain warning is shown.
    const QModelIndex group = current.parent().isValid() ? QModelIndex()
                                                         : current.sibling(current.row(), 0);
    // A group with no child entries is removed from the model after the warning, and
    // libraryChanged is then called.
    if (group.isValid() && !list.model->hasChildren(group)) {
        w->currentPrompter()->warning(
            MainWindow::tr("Warning"),
            list.isMidi ? MainWindow::tr("Choose no file and the midi group will be deleted!")
                        : MainWindow::tr("Choose no file and the sound group will be delete!"),
            Prompter::Yes);
        list.model->removeRow(group.row());
        w->libraryChanged();
        return;
    }
    w->currentPrompter()->warning(MainWindow::tr("Warning"), MainWindow::tr("Choose no file!"),
                                  Prompter::Yes);
}

// Reads one data file as a source: its user entries become a group of their
// own and the file joins ws->prcdFileList. False stops the whole add action.
bool addDataFile(MainWindow *w, const ListParts &list, const QString &path)
{
    Prompter *prompter = w->currentPrompter();
    // The record holds the whole entry storage of a data file: keep it off the stack.
    auto record = std::make_unique<READ_PRCD_FILE>();
    record->fileName = path;
    record->kind = 0;
    percussionpadfile &content = record->content;
    // Only the entry chunks are read. On failure, the outcome's problem field says why.
    prcdread::Outcome read = prcdread::read(path, content, prcdread::Chunks::Entries);
    // A file that cannot be opened cannot show that it is a data file.
    if (read.problem == prcdread::Problem::CannotOpen)
        read.problem = prcdread::Problem::NotDataFile;
    // On failure the user sees the path, a colon and the problem text. NotDataFile and BadChunk
    // return true, so addChosen goes on with the next file. Any other problem returns false, and
    // addChosen then stops before the ordinary files are added.
    if (!read.ok()) {
        const QString text = prcdread::problemText(read.problem);
        prompter->warning(MainWindow::tr("Error"), path + QLatin1Char(':') + text, Prompter::Yes);
        // A file that is no data file is skipped; one that cannot be read
        // as one stops the whole action.
        return read.problem == prcdread::Problem::NotDataFile
               || read.problem == prcdread::Problem::BadChunk;
    }

    // Each data file becomes one batch named by its full path, with one item per user entry.
    strSoundOrMidiGroup batch;
    batch.name = path;
    if (list.isMidi) {
        // The count stored in the file is capped at the table size, so a file claiming more
        // entries lists only the capped number. Each item pairs the entry name, read from a fixed
        // kEntryNameLen character array, with a reference built from the path and the entry index.
        const int count = qMin<int>(content.midiCount, prcd::kMaxMidiEntries);
        for (int i = 0; i < count; ++i)
            batch.items.append({percussionpadfile::charArray2String(content.midiEntries()[i].name,
                                                                    prcd::kEntryNameLen),
                                libraryname::userReference(path, i)});
    } else {
        // Same as the midi branch, using the sound count, its cap and the sound entry table.
        const int count = qMin<int>(content.soundCount, prcd::kMaxSoundEntries);
        for (int i = 0; i < count; ++i)
            batch.items.append({percussionpadfile::charArray2String(content.soundEntries()[i].name,
                                                                    prcd::kEntryNameLen),
                                libraryname::userReference(path, i)});
    }
    // The first argument is 1 for the midi list and 0 for the sound list. AsNewGroup places the
    // batch as a group of its own, apart from the group the user picked.
    w->addFileToGroupList(list.isMidi ? 1 : 0, &batch, list.model, AddEntries::AsNewGroup);
    // The record joins prcdFileList only after its entries were handed to the tree. The unique_ptr
    // frees the heap record when the function returns.
    w->workspace()->prcdFileList.append(*record);
    return true;
}

// The add action from the chosen files on: duplicates, data files, then the
// ordinary files into `groupName`. False when nothing was tried.
bool addChosen(MainWindow *w, const ListParts &list, const QString &groupName,
               const QStringList &chosen)
{
    Prompter *prompter = w->currentPrompter();
    // files and present are appended together, so present.at(i) always describes files.at(i).
    QStringList files;
    QList<bool> present;
    QStringList missing;
    for (const QString &name : chosen) {
        // Paths are compared after conversion to native separators. On Windows, "C:/a.wav" and
        // "C:\a.wav" therefore count as one file, and the second is skipped.
        const QString path = QDir::toNativeSeparators(name);
        if (files.contains(path) || missing.contains(path))
            continue;
        // A name that no longer exists would only fail later, at play or generation.
        if (!QFileInfo::exists(path)) {
            missing.append(path);
            continue;
        }
        files.append(path);
        // True when column 1 of the model already holds this path, meaning the file is already
        // listed.
        present.append(w->findItemFromModel(path, list.model, 1));
    }
    // All missing names are reported in one warning, one per line, joined with CR LF.
    if (!missing.isEmpty()) {
        prompter->warning(MainWindow::tr("Error"),
                          MainWindow::tr("These files were not found and are not added:") + QStringLiteral("\r\n")
                              + missing.join(QStringLiteral("\r\n")),
                          Prompter::Yes);
    }
    // The question is asked only if at least one chosen file is already listed. Unless the answer
    // is Ok, those files are dropped. The loop runs from the back so the indexes still to visit
    // keep matching present.
    if (present.contains(true)) {
        const int answer = prompter->question(
            MainWindow::tr("Information"),
            MainWindow::tr("Some files already exist. Do you want to add duplicate files?"),
            Prompter::Ok | Prompter::No);
        if (answer != Prompter::Ok) {
            for (int i = files.size() - 1; i >= 0; --i) {
                if (present.at(i))
                    files.removeAt(i);
            }
        }
    }

    // Data files are taken last to first, so they are read in reverse order.
    QStringList dataFiles;
    // Example: files [a.wav, x.prcd, y.prcd] gives dataFiles [y.prcd, x.prcd] and leaves files as
    // [a.wav].
    for (int i = files.size() - 1; i >= 0; --i) {
        if (isDataFileName(files.at(i)))
            dataFiles.append(files.takeAt(i));
    }
    // False only when every chosen file was missing or was a declined duplicate.
    if (files.isEmpty() && dataFiles.isEmpty())
        return false;

    // A data file that returns false ends the action with true. The data files after it and all
    // ordinary files are then not added.
    for (const QString &path : dataFiles) {
        if (!addDataFile(w, list, path))
            return true;
    }

    // Ordinary files go into one batch with empty names, aimed at the group the user picked.
    strSoundOrMidiGroup batch;
    batch.name = groupName;
    for (const QString &path : files)
        batch.items.append({QString(), path});
    w->addFileToGroupList(list.isMidi ? 1 : 0, &batch, list.model, AddEntries::IntoNamedGroup);
    return true;
}

// The action needs a current row, either a group or one of its entries. Without one, the user is
// told to choose a group and no dialog opens.
void addFiles(MainWindow *w, bool isMidi)
{
    const ListParts list = listParts(w, isMidi);
    Prompter *prompter = w->currentPrompter();

    const QModelIndex current = list.tree->currentIndex();
    if (!current.isValid()) {
        prompter->information(MainWindow::tr("Choose no group"),
                              isMidi ? MainWindow::tr("Choose a group to add midi")
                                     : MainWindow::tr("Choose a group to add sound"),
                              Prompter::Ok);
        return;
    }
    // The group is the parent of a current entry or the current row itself. Column 0 is used
    // because the current index may sit in another column.
    const QModelIndex groupIndex = current.parent().isValid() ? current.parent()
                                                              : current.sibling(current.row(), 0);
    const QString groupName = librarygroup::key(groupIndex);

    // One filter with every audio extension the converter takes comes first.
    const QString folderKey = isMidi ? dialogfolders::kAddMidi : dialogfolders::kAddSound;
    // The dialog starts in the folder remembered for this list's key, falling back to the root
    // separator.
    const QStringList chosen = prompter->getOpenFileNames(
        MainWindow::tr("Select file to add"),
        dialogfolders::lastFolder(folderKey, QString(QDir::separator())),
        isMidi ? MainWindow::tr("Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)")
               : droppedfiles::audioFilter() + QStringLiteral(";;")
                     + MainWindow::tr("Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 "
                                      "*.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)"));
    if (chosen.isEmpty()) {
        noFileChosen(w, list);
        return;
    }
    // Only the folder of the first chosen file is remembered for next time.
    dialogfolders::remember(folderKey, chosen.first());
    addChosen(w, list, groupName, chosen);
}

void removeSelection(MainWindow *w, bool isMidi)
{
    const ListParts list = listParts(w, isMidi);
    Prompter *prompter = w->currentPrompter();

    // One row per selected row, in the order the selection model reports them.
    QVector<libraryremoval::SelectedRow> rows;
    // Each key is (group row, -1) for a group, or (group row, entry row) for an entry.
    // selectedIndexes returns one index per selected column, so seen keeps one row from each.
    // Example: entry 2 of group 0 selected across two columns yields (0, 2) twice and is kept
    // once.
    QList<QPair<int, int>> seen;
    const QModelIndexList selected = list.tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        const QModelIndex parent = index.parent();
        const QPair<int, int> key(parent.isValid() ? parent.row() : index.row(),
                                  parent.isValid() ? index.row() : -1);
        if (seen.contains(key))
            continue;
        seen.append(key);
        // For entries, the third field is the column 1 text, the entry's file reference. Groups
        // get an empty string.
        rows.append({key.first, key.second,
                     parent.isValid() ? index.sibling(index.row(), 1).data().toString() : QString()});
    }
    // entryCounts[r] is the number of entries under top-level row r, or 0 where there is no item.
    // planRemoval uses these counts together with the selected rows.
    QVector<int> entryCounts;
    for (int r = 0; r < list.model->rowCount(); ++r)
        entryCounts.append(list.model->item(r) ? list.model->item(r)->rowCount() : 0);

    const libraryremoval::Plan plan = libraryremoval::planRemoval(rows, entryCounts);
    if (plan.outcome == libraryremoval::Plan::NothingSelected) {
        prompter->question(MainWindow::tr("Tip"), MainWindow::tr("Please select the object to delete"),
                           Prompter::Ok);
        return;
    }
    if (plan.outcome == libraryremoval::Plan::DataFileEntry) {
        prompter->information(MainWindow::tr("Tip"), MainWindow::tr("Deleting prcd file is not supported!"),
                              Prompter::Ok);
        return;
    }
    const Prompter::Box box = isMidi ? Prompter::Box::Information : Prompter::Box::Warning;
    if (prompter->message(box, MainWindow::tr("Delete"), MainWindow::tr("Are you sure to delete it?"),
                          Prompter::Yes | Prompter::No)
        != Prompter::Yes)
        return;

    // The workspace's list first, then the tree the same way.
    const QStringList removedFiles = w->workspace()->removeLibraryRows(isMidi, plan);
    // Entries are removed before groups. Removing groups first would shift the group rows that the
    // entry pairs point at.
    for (const QPair<int, int> &entry : plan.entries)
        list.model->item(entry.first)->removeRow(entry.second);
    for (int row : plan.groups)
        list.model->removeRow(row);

    w->libraryChanged();
    if (!isMidi)
        list.tree->viewport()->update();
    // The preview is cleared only if the sound file being previewed was among the removed files
    // and no remaining row in column 1 still refers to it.
    if (!isMidi && removedFiles.contains(w->selectedSoundFile())
        && !w->findItemFromModel(w->selectedSoundFile(), list.model, 1))
        libraryadd::forgetPreviewTarget(w);
}

} // namespace

// Runs the same steps as the dialog path, from duplicate checks on, for names given by the caller
// into groupName.
bool libraryadd::addChosenFiles(MainWindow *w, bool isMidi, const QString &groupName,
                                const QStringList &chosen)
{
    return addChosen(w, listParts(w, isMidi), groupName, chosen);
}

// Stops playback and clears every trace of the previewed file: the selected file, the label's
// text, its fullText property and its tooltip. Play and Stop stay disabled until a new entry is
// chosen.
void libraryadd::forgetPreviewTarget(MainWindow *w)
{
    Ui::MainWindow *ui = w->widgets();
    w->mediaPlayer()->stop();
    w->setSelectedSoundFile(QString());
    ui->labSong->clear();
    ui->labSong->setProperty("fullText", QString());
    ui->labSong->setToolTip(QString());
    ui->btPlay->setEnabled(false);
    ui->btStop->setEnabled(false);
}

void MainWindow::on_btSoundImport_clicked()
{
    const Edit edit(this, tr("Add sounds"));
    addFiles(this, false);
}

void MainWindow::on_btMidiImport_clicked()
{
    const Edit edit(this, tr("Add songs"));
    addFiles(this, true);
}

void MainWindow::on_btSoundRemove_clicked()
{
    const Edit edit(this, tr("Remove sounds"));
    removeSelection(this, false);
}

void MainWindow::on_btMidiRemove_clicked()
{
    const Edit edit(this, tr("Remove songs"));
    removeSelection(this, true);
}
