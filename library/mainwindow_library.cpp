// The library lists: models and their mirrors, the one routine that adds
// entries, lookups, renames, the "new group" actions and the list files.
#include "app/mainwindow.h"
#include "app/datalocation.h"
#include "content/filereference.h"
#include "library/librarygroupitem.h"
#include "library/librarynaming.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Resource path of the icon set on every entry name.
const char *const kEntryIcon = ":/new/prefix1/res/song16x16.png";

// Empty when the group is null or has no cell at that position.
QString childText(const QStandardItem *group, int row, int column)
{
    const QStandardItem *item = group ? group->child(row, column) : nullptr;
    return item ? item->text() : QString();
}

} // namespace

void MainWindow::addFileToGroupList(unsigned char isMidi, strSoundOrMidiGroup *group,
                                    QStandardItemModel *model, AddEntries mode)
{
    // Only the two library models are accepted; any other model is ignored.
    if (!group || (model != soundItemModel && model != midiItemModel))
        return;
    // The workspace decides where the entries go; the tree shows it. (The
    // trees may have been edited in place since the last change.)
    syncLibrary();
    // Only a value of 1 selects the MIDI list. A negative groupRow means the workspace added
    // nothing, and the tree is then left as it is.
    const Workspace::LibraryAddition added = ws->addEntries(isMidi == 1, *group, mode);
    if (added.groupRow < 0)
        return;
    // A new group is inserted at the workspace's row, so the tree order matches the workspace's
    // list.
    QStandardItem *target = added.newGroup ? librarygroup::make(added.groupKey)
                                           : model->item(added.groupRow);
    if (added.newGroup)
        model->insertRow(added.groupRow, target);
    const QIcon icon(QString::fromLatin1(kEntryIcon));
    for (const soundfilexml::strSoundItem &entry : added.entries) {
        // Everything is set before the row enters the model, so no itemChanged fires.
        auto *nameItem = new QStandardItem(icon, entry.name);
        // Names of locked entries cannot be edited in place; listItemChanged also skips them.
        if (added.locked)
            nameItem->setEditable(false);
        auto *fileItem = new QStandardItem(entry.file);
        fileItem->setEditable(false);
        target->appendRow({nameItem, fileItem});
    }
    // Converted ahead of time, so a file the converter cannot read is marked now.
    ws->preconvertSounds(added.filesOnDisk);

    libraryChanged();
    // The group that received entries is opened, so they can be seen.
    QTreeView *view = model == soundItemModel ? static_cast<QTreeView *>(ui->treeViewSoundList)
                                              : static_cast<QTreeView *>(ui->treeViewMidiList);
    // Expanding an empty group would show nothing, so it is skipped.
    if (target->rowCount() > 0)
        view->expand(target->index());
}

// The two library lists of the last run, from the data directory.
void MainWindow::loadLibraryLists()
{
    // Both lists live in the data directory. Each file fills the workspace's list and its model.
    soundListFile = datalocation::filePath(QStringLiteral("soundlist.xml"));
    midiListFile = datalocation::filePath(QStringLiteral("midilist.xml"));
    importSoundList(ws->soundGroups, soundItemModel, soundListFile);
    importSoundList(ws->midiGroups, midiItemModel, midiListFile);
}

QString MainWindow::getNameFromFile(QString path)
{
    return libraryname::nameFromFile(path);
}

// Keys are trimmed but `name` is not, so callers pass a trimmed name. Not found returns
// rowCount(): with 3 groups and no match the result is 3.
int MainWindow::getGroupIndexFromModel(QString name, QStandardItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *group = model->item(r);
        if (group && librarygroup::key(group).trimmed() == name)
            return r;
    }
    return model->rowCount();
}

// Compares the trimmed text in `column` of every entry of every group. Group rows themselves are
// not checked.
bool MainWindow::findItemFromModel(QString text, QStandardItemModel *model, unsigned char column)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *group = model->item(r);
        if (!group)
            continue;
        for (int e = 0; e < group->rowCount(); ++e) {
            const QStandardItem *item = group->child(e, column);
            if (item && item->text().trimmed() == text)
                return true;
        }
    }
    return false;
}

// The mirror is rebuilt from the model as a whole, data-file groups included, which saveSoundList
// leaves out.
void MainWindow::updateSoundGroupList(QStandardItemModel *model,
                                      QVector<soundfilexml::strSoundGroup> &list)
{
    list.clear();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *group = model->item(r);
        soundfilexml::strSoundGroup record;
        record.name = librarygroup::key(group);
        for (int e = 0; group && e < group->rowCount(); ++e)
            record.items.append({childText(group, e, 0), childText(group, e, 1)});
        list.append(record);
    }
}

// ---------------------------------------------------------------------- renames

namespace {

// A group name edited in place (a top-level row).
void renameGroup(MainWindow *w, QStandardItem *item, bool isMidi)
{
    QStandardItemModel *model = isMidi ? w->midiModel() : w->soundModel();
    QVector<soundfilexml::strSoundGroup> &mirror = isMidi ? w->workspace()->midiGroups : w->workspace()->soundGroups;
    // A row past the mirror's end is a group that is in the tree but not yet in the mirror. The
    // mirror is rebuilt first so that mirror.at(row) below is valid.
    const int row = item->row();
    if (row >= mirror.size())
        w->updateSoundGroupList(model, mirror);
    // The text shown for the stored name is no rename.
    const QVariant stored = item->data(librarygroup::kKeyRole);
    // Storing a key also fires itemChanged. Text that equals the display form of the stored key
    // means nothing was renamed.
    if (stored.isValid() && item->text() == librarygroup::display(stored.toString()))
        return;

    // The MIDI list keeps group names trimmed; the trimmed text comes back
    // through this handler as an edit of its own.
    if (isMidi && item->text() != item->text().trimmed()) {
        item->setText(item->text().trimmed());
        return;
    }

    // The stored name changes without another round through this handler.
    const auto storeQuietly = [model, item](const QString &name) {
        const QSignalBlocker quiet(model);
        librarygroup::setKey(item, name);
    };
    // The workspace checks the name. If it is refused, a warning is shown and the key is reset to
    // the mirror's name for this row.
    const libraryname::GroupRename check = w->workspace()->renameLibraryGroup(isMidi, row, item->text());
    if (check.outcome != libraryname::GroupRename::Accepted) {
        w->currentPrompter()->question(MainWindow::tr("warning"), check.message, Prompter::Ok);
        storeQuietly(mirror.at(row).name);
        return;
    }
    storeQuietly(check.storedName);
    w->libraryChanged();
}

// An entry name edited in place (column 0 of a child row).
void renameEntry(MainWindow *w, QStandardItem *item, bool isMidi)
{
    QStandardItemModel *model = isMidi ? w->midiModel() : w->soundModel();
    QVector<soundfilexml::strSoundGroup> &mirror = isMidi ? w->workspace()->midiGroups : w->workspace()->soundGroups;
    QStandardItem *group = item->parent();
    // listItemChanged sends only child rows here, so `group` is never null.
    const int groupRow = group->row();
    const int entryRow = item->row();
    const QString newName = item->text();

    QString oldName;
    // If the mirror lacks this entry, it is padded with empty groups and items until both indices
    // exist. The old name is then made by getDisplayName from the new text, with this list's
    // fallback and length limit.
    if (groupRow < mirror.size() && entryRow < mirror.at(groupRow).items.size()) {
        oldName = mirror.at(groupRow).items.at(entryRow).name;
    } else {
        while (mirror.size() <= groupRow)
            mirror.append(soundfilexml::strSoundGroup());
        while (mirror[groupRow].items.size() <= entryRow)
            mirror[groupRow].items.append(soundfilexml::strSoundItem());
        oldName = w->getDisplayName(newName, model, libraryname::entryNameFallback(isMidi),
                                    static_cast<unsigned char>(libraryname::entryNameLimit(isMidi)));
    }

    const libraryname::EntryNameProblem problem =
        w->workspace()->renameLibraryEntry(isMidi, groupRow, entryRow, newName);
    // On a refused name, the message for the problem is shown and the old name is put back in the
    // tree.
    if (problem != libraryname::EntryNameProblem::None) {
        w->currentPrompter()->information(MainWindow::tr("Error"),
                                          libraryname::entryNameMessage(problem, isMidi),
                                          Prompter::Ok);
        item->setText(oldName);
        return;
    }
    w->libraryChanged();

    const QString file = childText(group, entryRow, 1);
    // Pads that refer to this entry's file take the new name. When any did, the pad list is
    // redrawn for the current kit's set, user or preset, and the kit list is told.
    if (!file.isEmpty() && w->replaceNameToPadSetting(isMidi ? 1 : 0, file, newName)) {
        w->dispPadList(w->workspace()->curKit.isUser() ? w->workspace()->userKits : w->workspace()->presetKits, w->workspace()->curKit);
        w->kitListChanged();
    }
}

void listItemChanged(MainWindow *w, QStandardItem *item, bool isMidi)
{
    // Non-editable items are ignored. File cells and locked names are never treated as renames.
    if (!item || !(item->flags() & Qt::ItemIsEditable))
        return;
    // Every top-level row is a group, whether it has entries or not.
    if (!item->parent())
        renameGroup(w, item, isMidi);
    else if (item->column() == 0)
        renameEntry(w, item, isMidi);
}

} // namespace

void MainWindow::soundListItemModelChanged(QStandardItem *item)
{
    const Edit edit(this, tr("Rename"));
    listItemChanged(this, item, false);
}

void MainWindow::midiListItemModelChanged(QStandardItem *item)
{
    const Edit edit(this, tr("Rename"));
    listItemChanged(this, item, true);
}

// -------------------------------------------------------------------- new group

namespace {

// Asks for a name, appends the group and goes on to add files to it.
void addNewGroup(MainWindow *w, bool isMidi, const QString &title, const QString &label)
{
    QStandardItemModel *model = isMidi ? w->midiModel() : w->soundModel();
    QTreeView *tree = isMidi ? static_cast<QTreeView *>(w->widgets()->treeViewMidiList)
                             : static_cast<QTreeView *>(w->widgets()->treeViewSoundList);
    Prompter *prompter = w->currentPrompter();

    bool ok = false;
    // The dialog's `ok` flag is not consulted; whatever text is returned goes through
    // newGroupName, and an empty result is refused.
    const QString name = libraryname::newGroupName(prompter->getText(title, label, QString(), &ok));
    if (name.isEmpty()) {
        prompter->information(MainWindow::tr("Error"), MainWindow::tr("New group name can't be blank"),
                              Prompter::Ok);
        return;
    }

    QStandardItem *group = librarygroup::make(name);
    model->appendRow(group);
    // The group is appended before the lookup, which returns the first row with that key. With "A"
    // and "B" present, a new "A" at row 2 finds row 0; since 0 ≠ 2 it is a duplicate and is
    // removed.
    if (w->getGroupIndexFromModel(name, model) != group->row()) {
        prompter->information(MainWindow::tr("Tip"),
                              MainWindow::tr("The group already exists,please recreate a new group."),
                              Prompter::Ok);
        model->removeRow(group->row());
        return;
    }
    tree->setCurrentIndex(group->index());
    w->libraryChanged();

    // The new group is current, so the add-files dialog that follows puts its files into it.
    if (isMidi)
        w->on_btMidiImport_clicked();
    else
        w->on_btSoundImport_clicked();
}

} // namespace

void MainWindow::on_btSoundAdd_clicked()
{
    const Edit edit(this, tr("New group"));
    addNewGroup(this, false, tr("Create a new group"), tr("Please enter name for the group"));
}

void MainWindow::on_btMidiAdd_clicked()
{
    const Edit edit(this, tr("New group"));
    addNewGroup(this, true, tr("Create new group"), tr("Please enter name for new group."));
}

// ------------------------------------------------------------------- list files

void MainWindow::importSoundList(QVector<soundfilexml::strSoundGroup> &list,
                                 QStandardItemModel *model, QString path)
{
    // A list file that cannot be read is kept aside, never written over.
    if (soundfilexml().readListFile(path, list) == soundfilexml::ListRead::Damaged)
        keepDamagedFileAside(path);
    // The model is filled from `list` as it stands after reading, whether or not the file was
    // damaged.
    soundListToItemModel(list, model);
}

// Headers are set on every call, and the groups are appended after any rows the model already
// holds.
void MainWindow::soundListToItemModel(QVector<soundfilexml::strSoundGroup> list,
                                      QStandardItemModel *model)
{
    model->setHorizontalHeaderLabels({tr("Name"), tr("File")});
    const QIcon icon(QString::fromLatin1(kEntryIcon));
    for (const soundfilexml::strSoundGroup &record : list) {
        QStandardItem *group = librarygroup::make(record.name);
        for (int i = 0; i < record.items.size(); ++i) {
            auto *nameItem = new QStandardItem(icon, record.items.at(i).name);
            auto *fileItem = new QStandardItem(record.items.at(i).file);
            fileItem->setEditable(false);
            for (QStandardItem *item : {nameItem, fileItem})
                item->setFlags((item->flags() & ~Qt::ItemIsDropEnabled) | Qt::ItemNeverHasChildren);
            group->setChild(i, 0, nameItem);
            group->setChild(i, 1, fileItem);
        }
        model->appendRow(group);
    }
}

void MainWindow::saveSoundList(QString path, QStandardItemModel *model)
{
    QVector<soundfilexml::strSoundGroup> list;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *group = model->item(r);
        if (!group)
            continue;
        // Groups that refer into data files come back by adding the data file again.
        if (libraryname::isDataFileReference(childText(group, 0, 1)))
            continue;
        soundfilexml::strSoundGroup record;
        record.name = librarygroup::key(group);
        for (int e = 0; e < group->rowCount(); ++e)
            record.items.append({childText(group, e, 0), childText(group, e, 1)});
        list.append(record);
    }
    // A failed write is only logged; the in-memory lists stay as they are.
    if (!soundfilexml().writeSoundFileListXml(path, list))
        qWarning("Could not write the library list %s", qPrintable(path));
}
