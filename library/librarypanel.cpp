// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarypanel.h"

#include "app/datafilerecord.h"
#include "app/dialogfolders.h"
#include "app/prompter.h"
#include "app/windowtext.h"
#include "datafile/prcdread.h"
#include "library/droppedfiles.h"
#include "library/libraryemptyhint.h"
#include "library/librarygroupitem.h"
#include "library/librarynaming.h"
#include "library/mytreeview.h"
#include "library/previewplayer.h"
#include "library/removalplan.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>
#include <QStandardPaths>
#include <QToolTip>

#include <memory>

using windowtext::tr;

namespace {

// The text after the last ".", trimmed; "prcd" (lower case only) marks a data file.
bool isDataFileName(const QString &path)
{
    // For example, "a.prcd " gives "prcd" after trimming and counts, while "a.PRCD" and a path
    // with no dot do not.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot + 1).trimmed() == QLatin1String("prcd");
}

QStringList fileNames(const QStringList &files)
{
    // Maps each path to its library name, keeping the order; used to name refused files in the
    // status message.
    QStringList out;
    for (const QString &f : files)
        out << libraryname::nameFromFile(f);
    return out;
}

} // namespace

LibraryPanel::LibraryPanel(Ui::MainWindow *form, Workspace &workspace, bool isMidi,
                           PreviewPlayer *preview, QWidget *window)
    : QObject(window), ui(form), ws(workspace), midi(isMidi), player(preview),
      view(isMidi ? form->treeViewMidiList : form->treeViewSoundList)
{
    // The model is parented to the panel and reads the workspace's list for this kind.
    listModel = new LibraryModel(ws, midi, this);
    view->setModel(listModel);
    // The view drags its entries onto the pad board and never accepts drops.
    view->setDefaultDropAction(Qt::CopyAction);
    view->setDragEnabled(true);
    view->setDragDropMode(QAbstractItemView::DragOnly);
    view->setToolTipDuration(500);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sized from the rows in view and a hundred around them, not from a
    // thousand: a full library is measured on every layout.
    view->header()->setResizeContentsPrecision(100);
    view->header()->setStretchLastSection(false);
    // Names are elided at the view's width, the full name in the tool tip.
    view->setTextElideMode(Qt::ElideRight);
    // The view is filtered for the Delete key, and its viewport for file drops, resizes and tool
    // tips; eventFilter tells them apart by the watched object.
    view->installEventFilter(this);
    // The viewport accepts drops despite DragOnly, so files from the desktop reach fileDropEvent,
    // which turns away the list's own drags by their MIME format.
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);

    QPushButton *newGroup = midi ? ui->btMidiAdd : ui->btSoundAdd;
    QPushButton *add = midi ? ui->btMidiImport : ui->btSoundImport;
    QPushButton *remove = midi ? ui->btMidiRemove : ui->btSoundRemove;
    connect(newGroup, &QPushButton::clicked, this, &LibraryPanel::addGroup);
    connect(add, &QPushButton::clicked, this, &LibraryPanel::addFiles);
    connect(remove, &QPushButton::clicked, this, &LibraryPanel::removeSelection);
    connect(view, &QTreeView::pressed, this, &LibraryPanel::pressed);
    // The hint belongs to the empty list; its add request opens the same file dialog as the import
    // button.
    hint = new LibraryEmptyHint(view, ws, midi, this);
    connect(hint, &LibraryEmptyHint::addRequested, this, &LibraryPanel::addFiles);

    // Refused renames are told; the row shows the stored name again.
    connect(listModel, &LibraryModel::groupRenameRefused, this, [this](const QString &message) {
        prompter->question(tr("warning"), message, Prompter::Ok);
    });
    connect(listModel, &LibraryModel::entryRenameRefused, this, [this](const QString &message) {
        prompter->information(tr("Error"), message, Prompter::Ok);
    });
    // The open groups, the current row and the selection stay when the list
    // is shown anew.
    connect(listModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        openGroups.clear();
        for (int g = 0; g < listModel->rowCount(); ++g) {
            if (view->isExpanded(listModel->groupIndex(g)))
                openGroups.insert(listModel->groupIndex(g).data(LibraryModel::kKeyRole).toString());
        }
        currentPlace = placeOf(view->currentIndex());
        selectedPlaces.clear();
        if (view->selectionModel()) {
            // selectedRows gives one column-0 index per fully selected row, so each row is saved
            // once.
            for (const QModelIndex &index : view->selectionModel()->selectedRows())
                selectedPlaces.append(placeOf(index));
        }
    });
    // A group whose key is gone stays collapsed, and a place whose group was removed maps to an
    // invalid index and is skipped.
    connect(listModel, &QAbstractItemModel::modelReset, this, [this] {
        for (int g = 0; g < listModel->rowCount(); ++g) {
            if (openGroups.contains(listModel->groupIndex(g).data(LibraryModel::kKeyRole).toString()))
                view->expand(listModel->groupIndex(g));
        }
        const QModelIndex current = indexOf(currentPlace);
        if (current.isValid())
            view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        for (const Place &place : selectedPlaces) {
            const QModelIndex row = indexOf(place);
            if (row.isValid())
                view->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    });
    // Only the sound list listens for unconvertible sounds, and the model marks them.
    if (!midi)
        connect(&ws, &Workspace::soundUnconvertible, listModel, &LibraryModel::markUnconvertible);
}

LibraryPanel::Place LibraryPanel::placeOf(const QModelIndex &index) const
{
    // An invalid index gives a default place; indexOf maps it back to an invalid index when its
    // group is null.
    Place place;
    if (!index.isValid())
        return place;
    const int group = LibraryModel::groupOf(index);
    place.group = listModel->groupIndex(group).data(LibraryModel::kKeyRole).toString();
    place.entry = LibraryModel::entryOf(index);
    place.column = index.column();
    return place;
}

QModelIndex LibraryPanel::indexOf(const Place &place) const
{
    // The group is looked up again by its trimmed key, so a moved group is followed. Entry and
    // column are then taken by position, and a negative entry means the group row itself.
    if (place.group.isNull())
        return QModelIndex();
    const int group = ws.findGroup(midi, place.group.trimmed());
    if (group < 0)
        return QModelIndex();
    return place.entry < 0 ? listModel->index(group, place.column)
                           : listModel->entryIndex(group, place.entry, place.column);
}

void LibraryPanel::expandGroup(int row)
{
    // Empty groups are neither expanded nor remembered; a remembered key lets the reset handler
    // open the group again.
    const QModelIndex group = listModel->groupIndex(row);
    if (group.isValid() && listModel->rowCount(group) > 0) {
        view->expand(group);
        openGroups.insert(group.data(LibraryModel::kKeyRole).toString());
    }
}

void LibraryPanel::addFileToGroupList(strSoundOrMidiGroup *group, AddEntries mode)
{
    if (!group)
        return;
    // A non-negative groupRow from the workspace names the group that received the entries, and
    // that group is expanded.
    const Workspace::LibraryAddition added = ws.addEntries(midi, *group, mode);
    if (added.groupRow >= 0)
        expandGroup(added.groupRow);
}

// ------------------------------------------------------------------- new group

void LibraryPanel::addGroup()
{
    // The group creation and the nested addFiles, which makes its own Edit, both run while this
    // Edit exists.
    const Workspace::Edit edit(ws, tr("New group"));
    bool ok = false;
    const QString typed = midi ? prompter->getText(tr("Create new group"), tr("Please enter name for new group."),
                                                   QString(), &ok)
                               : prompter->getText(tr("Create a new group"), tr("Please enter name for the group"),
                                                   QString(), &ok);
    // An empty result from newGroupName, such as for a blank entry, is refused before the
    // workspace is touched.
    const QString name = libraryname::newGroupName(typed);
    if (name.isEmpty()) {
        prompter->information(tr("Error"), tr("New group name can't be blank"), Prompter::Ok);
        return;
    }
    // A negative row means the workspace already holds a group with this name.
    const int row = ws.addLibraryGroup(midi, name);
    if (row < 0) {
        prompter->information(tr("Tip"), tr("The group already exists,please recreate a new group."),
                              Prompter::Ok);
        return;
    }
    // The new group becomes current so addFiles adds into it. Choosing no file there lets
    // noFileChosen remove the group again, since it is still empty.
    view->setCurrentIndex(listModel->groupIndex(row));
    addFiles();
}

// --------------------------------------------------------------------- adding

bool LibraryPanel::hasOwnGroup() const
{
    // True when any group is neither the preset group nor a data file group; an empty list gives
    // false.
    for (const soundfilexml::strSoundGroup &group : ws.libraryList(midi)) {
        if (group.name != ws.presetGroup(midi) && !datafilerecord::isDataFileGroup(group))
            return true;
    }
    return false;
}

void LibraryPanel::noFileChosen()
{
    // With no current row there is nothing to report.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    // Column 0 of a top-level row names the group for any column clicked; an entry row gives an
    // invalid group and only the plain warning.
    const QModelIndex group = current.parent().isValid() ? QModelIndex()
                                                         : current.sibling(current.row(), 0);
    if (group.isValid() && !listModel->hasChildren(group)) {
        prompter->warning(tr("Warning"),
                          midi ? tr("Choose no file and the midi group will be deleted!")
                               : tr("Choose no file and the sound group will be delete!"),
                          Prompter::Yes);
        // The empty current group, such as one just made by addGroup, is removed once the warning
        // is closed.
        libraryremoval::Plan plan;
        plan.outcome = libraryremoval::Plan::Remove;
        plan.groups = {group.row()};
        ws.removeLibraryRows(midi, plan);
        return;
    }
    prompter->warning(tr("Warning"), tr("Choose no file!"), Prompter::Yes);
}

// Reads one data file as a source: its user entries become a group of their
// own and the file is loaded. False stops the whole add action.
bool LibraryPanel::addDataFile(const QString &path)
{
    // The record holds the whole entry storage of a data file: keep it off the stack.
    auto record = std::make_unique<READ_PRCD_FILE>();
    record->fileName = path;
    record->kind = 0;
    // Only the entry chunks are read.
    prcdread::Outcome read = prcdread::read(path, record->content, prcdread::Chunks::Entries);
    // A file that cannot be opened cannot show that it is a data file.
    if (read.problem == prcdread::Problem::CannotOpen)
        read.problem = prcdread::Problem::NotDataFile;
    if (!read.ok()) {
        prompter->warning(tr("Error"), path + QLatin1Char(':') + prcdread::problemText(read.problem),
                          Prompter::Yes);
        // A file that is no data file is skipped; one that cannot be read
        // as one stops the whole action.
        return read.problem == prcdread::Problem::NotDataFile
               || read.problem == prcdread::Problem::BadChunk;
    }
    // The workspace takes the record's user entries as a new group. The last group row is
    // expanded, the position the code takes that group to have.
    ws.addDataFileSource(midi, *record);
    expandGroup(listModel->rowCount() - 1);
    return true;
}

// Paths are normalised, deduplicated and checked for existence. Files already held can be dropped
// after a question, data files are split off and read, and the rest go into groupName as one
// batch. Returns false only when nothing is left to add, and true otherwise, even when a data file
// stops the action. For example, ["a.wav", "a.wav", "gone.wav", "b.prcd"] with gone.wav missing
// gives files [a.wav], dataFiles [b.prcd] and missing [gone.wav].
bool LibraryPanel::addChosenFiles(const QString &groupName, const QStringList &chosen)
{
    QStringList files;
    QList<bool> present;
    QStringList missing;
    for (const QString &name : chosen) {
        const QString path = QDir::toNativeSeparators(name);
        // Duplicates are compared after separator conversion, and a repeated missing path is
        // reported once.
        if (files.contains(path) || missing.contains(path))
            continue;
        // A name that no longer exists would only fail later, at play or generation.
        if (!QFileInfo::exists(path)) {
            missing.append(path);
            continue;
        }
        files.append(path);
        // present runs parallel to files, so index i flags whether files[i] is already in the
        // list.
        present.append(holdsFile(path));
    }
    if (!missing.isEmpty()) {
        prompter->warning(tr("Error"),
                          tr("These files were not found and are not added:") + QStringLiteral("\r\n")
                              + missing.join(QStringLiteral("\r\n")),
                          Prompter::Yes);
    }
    if (present.contains(true)) {
        const int answer = prompter->question(
            tr("Information"), tr("Some files already exist. Do you want to add duplicate files?"),
            Prompter::Ok | Prompter::No);
        // Any answer other than Ok removes every file already held; walking backwards keeps the
        // indexes still to visit valid after removeAt.
        if (answer != Prompter::Ok) {
            for (int i = files.size() - 1; i >= 0; --i) {
                if (present.at(i))
                    files.removeAt(i);
            }
        }
    }

    // Data files are taken last to first, so they are read in reverse order.
    QStringList dataFiles;
    for (int i = files.size() - 1; i >= 0; --i) {
        if (isDataFileName(files.at(i)))
            dataFiles.append(files.takeAt(i));
    }
    if (files.isEmpty() && dataFiles.isEmpty())
        return false;

    // A false result ends the action here: the remaining data files and the batch are skipped, yet
    // true is returned.
    for (const QString &path : dataFiles) {
        if (!addDataFile(path))
            return true;
    }
    if (files.isEmpty())
        return true;
    // Each batch item carries an empty name and the path; the workspace adds them into the group
    // with this name.
    strSoundOrMidiGroup batch;
    batch.name = groupName;
    for (const QString &path : files)
        batch.items.append({QString(), path});
    addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    return true;
}

void LibraryPanel::addFiles()
{
    const Workspace::Edit edit(ws, midi ? tr("Add songs") : tr("Add sounds"));
    const QModelIndex current = view->currentIndex();
    QString groupName;
    // An entry row adds into its parent group and a group row into itself; the group is named by
    // its key, not its shown text.
    if (current.isValid()) {
        const QModelIndex groupIndex = current.parent().isValid() ? current.parent()
                                                                  : current.sibling(current.row(), 0);
        groupName = groupIndex.data(LibraryModel::kKeyRole).toString();
    } else if (!hasOwnGroup()) {
        // A first add needs no group: the files go into one made for them.
        groupName = midi ? tr("My songs") : tr("My sounds");
    } else {
        prompter->information(tr("Choose no group"),
                              midi ? tr("Choose a group to add midi") : tr("Choose a group to add sound"),
                              Prompter::Ok);
        return;
    }

    // One filter with every audio extension the converter takes comes first.
    const QString folderKey = midi ? dialogfolders::kAddMidi : dialogfolders::kAddSound;
    // The dialog opens in the folder last used for this kind of file, and the folder of the first
    // chosen file is remembered for next time.
    const QStringList chosen = prompter->getOpenFileNames(
        tr("Select file to add"), dialogfolders::lastFolder(folderKey, dialogfolders::firstFolder(true)),
        midi ? tr("Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)")
             : droppedfiles::audioFilter() + QStringLiteral(";;")
                   + tr("Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 "
                        "*.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)"));
    // A cancelled or empty choice goes to noFileChosen, which may remove an empty current group.
    if (chosen.isEmpty()) {
        noFileChosen();
        return;
    }
    dialogfolders::remember(folderKey, chosen.first());
    addChosenFiles(groupName, chosen);
}

// -------------------------------------------------------------------- removal

// The delete confirmation names what goes: a group with everything in it,
// or the entries (the first three, and how many more).
QString LibraryPanel::removalQuestion(const QVector<libraryremoval::SelectedRow> &rows, const QStringList &names)
{
    // A single group row asks about the group. Otherwise up to three names are quoted, so five
    // names give "Delete "a", "b", "c" and 2 more?".
    if (rows.size() == 1 && rows.first().entryRow < 0)
        return tr("Delete the group \"%1\" and everything in it?").arg(names.value(0));
    QStringList shown;
    for (const QString &name : names.mid(0, 3))
        shown << QStringLiteral("\"%1\"").arg(name);
    const QString list = shown.join(QStringLiteral(", "));
    if (names.size() <= 3)
        return tr("Delete %1?").arg(list);
    return tr("Delete %1 and %2 more?").arg(list).arg(names.size() - 3);
}

void LibraryPanel::removeSelection()
{
    const Workspace::Edit edit(ws, midi ? tr("Remove songs") : tr("Remove sounds"));
    // One row per selected row, in the order the selection model reports them.
    QVector<libraryremoval::SelectedRow> rows;
    QList<QPair<int, int>> seen;
    QStringList names;
    // selectedIndexes returns one index per cell, so the key (group row, entry row or -1) keeps
    // each row once. For example, two cells of entry 2 in group 1 give the key (1, 2) once.
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        const QModelIndex parent = index.parent();
        const QPair<int, int> key(parent.isValid() ? parent.row() : index.row(),
                                  parent.isValid() ? index.row() : -1);
        if (seen.contains(key))
            continue;
        seen.append(key);
        names.append(index.sibling(index.row(), 0).data().toString());
        // The third field carries the entry's column 1 text, and is empty for group rows.
        rows.append({key.first, key.second,
                     parent.isValid() ? index.sibling(index.row(), 1).data().toString() : QString()});
    }
    // Entry counts per group in list order, which planRemoval weighs against the selected rows.
    QVector<int> entryCounts;
    for (const soundfilexml::strSoundGroup &group : ws.libraryList(midi))
        entryCounts.append(group.items.size());

    const libraryremoval::Plan plan = libraryremoval::planRemoval(rows, entryCounts);
    if (plan.outcome == libraryremoval::Plan::NothingSelected) {
        prompter->question(tr("Tip"), tr("Please select the object to delete"), Prompter::Ok);
        return;
    }
    if (plan.outcome == libraryremoval::Plan::DataFileEntry) {
        prompter->information(tr("Tip"), tr("Deleting prcd file is not supported!"), Prompter::Ok);
        return;
    }
    // The confirmation box kind differs between the sound and song lists; only Yes removes
    // anything.
    const Prompter::Box box = midi ? Prompter::Box::Information : Prompter::Box::Warning;
    if (prompter->message(box, tr("Delete"), removalQuestion(rows, names), Prompter::Yes | Prompter::No)
        != Prompter::Yes)
        return;

    // If the player's selected file was among those removed and no remaining entry still holds it,
    // the player forgets its target; a file still held by another group keeps the target.
    const QStringList removedFiles = ws.removeLibraryRows(midi, plan);
    if (player && removedFiles.contains(player->selectedSoundFile())
        && !holdsFile(player->selectedSoundFile()))
        player->forgetTarget();
}

// --------------------------------------------------------------------- export

void LibraryPanel::exportSelection()
{
    // Starts in the last export folder, falling back to the documents folder. An empty result,
    // such as from a cancelled dialog, ends with an error message.
    const QString start = dialogfolders::lastFolder(
        dialogfolders::kExport, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString directory =
        QDir::toNativeSeparators(prompter->getExistingDirectory(tr("Output"), start));
    if (directory.isEmpty()) {
        prompter->information(tr("Error"), tr("The output file path is not set."), Prompter::Ok);
        return;
    }
    dialogfolders::remember(dialogfolders::kExport, directory, true);
    // The selected rows, each once, in selection order.
    QVector<content::ExportRow> rows;
    // Persistent column 0 indexes deduplicate the cells, so each selected row is exported once.
    QSet<QPersistentModelIndex> seen;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        const QModelIndex name = index.sibling(index.row(), 0);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        content::ExportRow row;
        // A top-level row is a group, named by its key; an entry is named by its shown text. entry
        // holds the row within its parent.
        row.isGroup = !name.parent().isValid();
        row.name = row.isGroup ? name.data(LibraryModel::kKeyRole).toString() : name.data().toString();
        row.key = index.sibling(index.row(), 1).data().toString();
        row.entry = name.row();
        rows.append(row);
    }
    ws.exportEntries(rows, midi, directory, prompter);
}

// ------------------------------------------------------------ press and drag

void LibraryPanel::pressed(const QModelIndex &index)
{
    // The player plays sounds; a song is said not to play, not left silent.
    if (midi && index.parent().isValid())
        emit statusMessage(tr("Songs are not previewed: the instrument plays them with its own sounds."));
    // Only the sound panel has a player. With two or more cells selected, the name and second
    // column are passed with the press look.
    if (player) {
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        if (selected.size() >= 2)
            player->chooseEntry(selected.at(0).data().toString().trimmed(),
                                selected.at(1).data().toString().trimmed(),
                                QString::fromLatin1(PreviewPlayer::kPressPlayLook));
    }
    // A drag is attempted on every press; startEntryDrag gives up when fewer than two cells are
    // selected.
    startEntryDrag();
}

// Drags the pressed entry (name and file reference) towards the pad board.
void LibraryPanel::startEntryDrag()
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (selected.size() < 2)
        return;
    // The unique_ptr frees the MIME data on the early returns; release hands it to the QDrag,
    // which owns it from then on.
    std::unique_ptr<QMimeData> data(listModel->mimeData(selected));
    // A right-button press opened the context menu: nothing is dragged.
    if (!data || rBO)
        return;
    auto *drag = new QDrag(view);
    drag->setMimeData(data.release());
    // The QDrag is parented to the view, and exec runs until the drop ends, offering only a copy.
    drag->exec(Qt::CopyAction);
}

// ------------------------------------------------------- files from the desktop

QVector<strSoundOrMidiItem> LibraryPanel::addDroppedFiles(const QStringList &files, const QModelIndex &at)
{
    const Workspace::Edit edit(ws, tr("Add files"));
    QVector<strSoundOrMidiItem> entries;
    // A file of the list's own kind, or a data file, is accepted; any other file is only named in
    // the status message.
    const droppedfiles::Kind wanted = midi ? droppedfiles::Kind::Midi : droppedfiles::Kind::Audio;
    QStringList accepted, refused;
    for (const QString &f : files) {
        const droppedfiles::Kind kind = droppedfiles::kindOf(f);
        (kind == wanted || kind == droppedfiles::Kind::DataFile ? accepted : refused) << f;
    }
    if (!refused.isEmpty())
        emit statusMessage((midi ? tr("Not MIDI files, not added: %1") : tr("Not sound files, not added: %1"))
                               .arg(fileNames(refused).join(QStringLiteral(", "))));
    if (accepted.isEmpty())
        return entries;

    // The group under the drop point, or a new group on empty space.
    QString groupName;
    int newGroup = -1;
    // A drop on a row adds to that row's group. A drop on empty space makes a new group named from
    // the dropped key, suffixed ~1, ~2 and so on until the name is free: if the base and base~1
    // exist, base~2 is used.
    if (at.isValid()) {
        const QModelIndex group = at.parent().isValid() ? at.parent() : at.sibling(at.row(), 0);
        groupName = group.data(LibraryModel::kKeyRole).toString();
    } else {
        const QString base = librarygroup::droppedKey();
        groupName = base;
        for (int n = 1; ws.findGroup(midi, groupName) >= 0; ++n)
            groupName = base + QLatin1Char('~') + QString::number(n);
        newGroup = ws.addLibraryGroup(midi, groupName);
    }
    addChosenFiles(groupName, accepted);
    // A group made for this drop that received no entries is removed again.
    if (newGroup >= 0 && ws.libraryList(midi).value(newGroup).items.isEmpty()) {
        // Nothing went into it (duplicates refused, or only data files).
        libraryremoval::Plan plan;
        plan.outcome = libraryremoval::Plan::Remove;
        plan.groups = {newGroup};
        ws.removeLibraryRows(midi, plan);
    }
    // The group is found again by name because the removal or the data file groups may have moved
    // rows. Each accepted non-data file found in it is returned as its entry name and native path.
    const int groupRow = ws.findGroup(midi, groupName.trimmed());
    if (groupRow >= 0) {
        expandGroup(groupRow);
        for (const QString &f : accepted) {
            if (droppedfiles::kindOf(f) == droppedfiles::Kind::DataFile)
                continue;
            const QString file = QDir::toNativeSeparators(f);
            const QPair<int, int> entry = ws.findEntry(midi, file, groupRow);
            if (entry.first >= 0)
                entries.append({ws.libraryList(midi).at(entry.first).items.at(entry.second).name, file});
        }
    }
    return entries;
}

// The group drops on pads go to: "Dropped", unless that name is taken by a
// group that refers into a data file, whose entries come from that file.
QString LibraryPanel::droppedGroupName() const
{
    const QString base = librarygroup::droppedKey();
    QString name = base;
    // A free name is taken at once. A taken name is reused unless its first entry refers into a
    // data file or it is the preset group. In that case base~1, base~2 and so on are tried; if the
    // base is a data-file group and base~1 is free, base~1 is used.
    for (int n = 1;; ++n) {
        const int row = ws.findGroup(midi, name);
        if (row < 0)
            return name;
        const soundfilexml::strSoundGroup &group = ws.libraryList(midi).at(row);
        const bool dataGroup = !group.items.isEmpty() && libraryname::isDataFileReference(group.items.at(0).file);
        const bool presetGroup = name == ws.presetGroup(midi);
        if (!dataGroup && !presetGroup)
            return name;
        name = base + QLatin1Char('~') + QString::number(n);
    }
}

QStringList LibraryPanel::entriesForPad(const QStringList &files)
{
    // Files the list already holds are taken as they are; the others are
    // added to the "Dropped" group first.
    QStringList toAdd;
    // holdsFile decides which files need adding, so files already held raise no duplicate question
    // in addChosenFiles.
    for (const QString &f : files) {
        if (!holdsFile(f))
            toAdd << f;
    }
    if (!toAdd.isEmpty())
        addChosenFiles(droppedGroupName(), toAdd);
    QStringList names;
    // One name per input file, in the same order; a file still not found anywhere in the list,
    // such as a missing one, gives an empty name.
    for (const QString &f : files) {
        const QPair<int, int> entry = ws.findEntry(midi, f);
        names << (entry.first < 0 ? QString()
                                  : ws.libraryList(midi).at(entry.first).items.at(entry.second).name.trimmed());
    }
    return names;
}

bool LibraryPanel::fileDropEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only the drag enter, drag move and drop stages are handled; everything else falls through to
    // the rest of the filter.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *mime = drop->mimeData();
    // Only local files from outside are taken; a drag carrying the list's own MIME format is left
    // to the view.
    if (!droppedfiles::hasLocalFiles(mime) || (mime && mime->hasFormat(LibraryModel::mimeFormat())))
        return false;
    // Every stage is accepted so the cursor shows a copy; only the drop adds files, at the row
    // under the pointer or, on empty space, into a new group.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        addDroppedFiles(droppedfiles::localFiles(mime), view->indexAt(drop->pos()));
    return true;
}

// ------------------------------------------------------------ keys and tips

bool LibraryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Delete with no modifier removes the selection and is consumed; every other key reaches
        // the view.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelection();
            return true;
        }
        return false;
    }
    if (watched != view->viewport())
        return false;
    if (fileDropEvent(event))
        return true;
    if (event->type() == QEvent::Resize) {
        // No column grows past the view: long names are elided.
        view->header()->setMaximumSectionSize(qMax(80, view->viewport()->width()));
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = view->indexAt(help->pos());
        // Items with a tool tip of their own keep it.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return false;
        // The item's rect is passed so the tip hides once the pointer leaves that item.
        QToolTip::showText(help->globalPos(), text, view->viewport(), view->visualRect(index));
        return true;
    }
    return false;
}
