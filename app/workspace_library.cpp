// The edits of the sound and MIDI library lists.
#include "app/workspace.h"

#include "content/exportentries.h"
#include "content/filereference.h"
#include "kits/displayname.h"
#include "kits/padassign.h"
#include "library/librarynaming.h"

Workspace::LibraryAddition Workspace::addEntries(bool midi, const strSoundOrMidiGroup &batch,
                                                 AddEntries mode)
{
    LibraryAddition added;
    if (batch.items.isEmpty() || batch.name.trimmed().isEmpty())
        return added;
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    QStringList groupNames;
    for (const soundfilexml::strSoundGroup &group : list)
        groupNames.append(group.name);

    switch (mode) {
    case AddEntries::AsPresetGroup:
    case AddEntries::AsDataFileGroup:
    case AddEntries::AsNewGroup: {
        const QString kind = mode == AddEntries::AsPresetGroup ? QStringLiteral("Preset")
                                                               : QStringLiteral("User");
        added.groupKey = libraryname::uniqueGroupName(libraryname::nameFromFile(batch.name), kind,
                                                      midi, groupNames);
        added.newGroup = true;
        if (mode == AddEntries::AsPresetGroup) {
            added.groupRow = 0;
            presetGroup(midi) = added.groupKey;
        } else if (mode == AddEntries::AsDataFileGroup) {
            added.groupRow = libraryname::userGroupRow(list.size(), groupNames.value(0), midi);
        } else {
            added.groupRow = list.size();
        }
        break;
    }
    case AddEntries::IntoNamedGroup: {
        // Both sides trimmed: a group whose name carries blanks is still found.
        const QString wanted = batch.name.trimmed();
        for (int row = 0; row < list.size() && added.groupRow < 0; ++row) {
            if (list.at(row).name.trimmed() == wanted)
                added.groupRow = row;
        }
        if (added.groupRow >= 0) {
            added.groupKey = list.at(added.groupRow).name;
        } else {
            added.newGroup = true;
            added.groupRow = list.size();
            added.groupKey = batch.name;
        }
        break;
    }
    }

    added.locked = added.groupKey == presetGroup(midi);
    for (int i = 0; i < batch.items.size(); ++i) {
        const strSoundOrMidiItem &entry = batch.items.at(i);
        if (entry.file.trimmed().isEmpty())
            continue;
        QString reference = entry.file;
        if (mode == AddEntries::AsPresetGroup)
            reference = libraryname::presetReference(batch.name, i);
        else if (mode == AddEntries::AsDataFileGroup)
            reference = libraryname::userReference(batch.name, i);
        const QString name = entry.name.trimmed().isEmpty() ? libraryname::nameFromFile(reference)
                                                            : entry.name;
        added.entries.append({name, reference});
        if (!midi && !fileref::isDataFileRef(reference.trimmed()))
            added.filesOnDisk.append(reference.trimmed());
    }

    if (added.newGroup)
        list.insert(added.groupRow, soundfilexml::strSoundGroup{added.groupKey, {}});
    list[added.groupRow].items += added.entries;
    emit libraryChanged(midi);
    return added;
}

QStringList Workspace::removeLibraryRows(bool midi, const libraryremoval::Plan &plan)
{
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    const auto valid = [&list](int group, int entry) {
        return group >= 0 && group < list.size() && entry >= -1 && entry < list.at(group).items.size();
    };
    QStringList removed;
    if (plan.outcome != libraryremoval::Plan::Remove)
        return removed;
    for (const QPair<int, int> &entry : plan.entries) {
        if (!valid(entry.first, entry.second) || entry.second < 0)
            continue;
        removed << list[entry.first].items.takeAt(entry.second).file.trimmed();
    }
    QString &preset = presetGroup(midi);
    for (int row : plan.groups) {
        if (!valid(row, -1))
            continue;
        for (const soundfilexml::strSoundItem &item : list.at(row).items)
            removed << item.file.trimmed();
        // Without its group the preset name would lock entries of a later group.
        if (!preset.isEmpty() && list.at(row).name == preset)
            preset.clear();
        list.removeAt(row);
    }
    emit libraryChanged(midi);
    return removed;
}

libraryname::GroupRename Workspace::renameLibraryGroup(bool midi, int row, const QString &typed)
{
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    QStringList names;
    for (const soundfilexml::strSoundGroup &group : list)
        names.append(group.name);
    const libraryname::GroupRename check = libraryname::checkGroupRename(typed, row, names, midi);
    if (check.outcome == libraryname::GroupRename::Accepted && row >= 0 && row < list.size()) {
        list[row].name = check.storedName;
        emit libraryChanged(midi);
    }
    return check;
}

libraryname::EntryNameProblem Workspace::renameLibraryEntry(bool midi, int group, int entry,
                                                            const QString &name)
{
    const libraryname::EntryNameProblem problem =
        libraryname::checkEntryName(name, midi, isValidDisplayName(name));
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    if (problem == libraryname::EntryNameProblem::None && group >= 0 && group < list.size()
        && entry >= 0 && entry < list.at(group).items.size()) {
        list[group].items[entry].name = name;
        emit libraryChanged(midi);
    }
    return problem;
}

bool Workspace::renameOnPads(bool midi, const QString &file, const QString &name)
{
    const bool shownKitChanged = padassign::replaceName(presetKits, userKits, curKit, midi ? 1 : 0, file, name);
    emit kitsChanged();
    return shownKitChanged;
}

QStringList Workspace::exportEntries(const QVector<content::ExportRow> &rows, bool midi,
                                     const QString &outDir, Prompter *prompter) const
{
    return content::exportEntries(rows, midi, outDir, prcdFileList, prompter);
}

bool Workspace::removePresetGroup(bool midi)
{
    QString &preset = presetGroup(midi);
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    const bool removed = !preset.isEmpty() && !list.isEmpty()
                         && list.at(0).name.trimmed() == preset.trimmed();
    if (removed) {
        list.removeFirst();
        emit libraryChanged(midi);
    }
    preset.clear();
    return removed;
}

QVector<int> Workspace::forgetDataFile(bool midi, const QString &path)
{
    QVector<int> removed;
    QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    for (int g = list.size() - 1; g >= 0; --g) {
        if (list.at(g).items.isEmpty())
            continue;
        const QString ref = list.at(g).items.at(0).file.trimmed();
        const QString dataFile = fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
        if (dataFile != path)
            continue;
        if (list.at(g).name == presetGroup(midi))
            presetGroup(midi).clear();
        list.removeAt(g);
        removed.append(g);
    }
    for (int i = prcdFileList.size() - 1; i >= 0; --i) {
        if (prcdFileList.at(i).fileName == path)
            prcdFileList.remove(i);
    }
    if (!removed.isEmpty())
        emit libraryChanged(midi);
    return removed;
}
