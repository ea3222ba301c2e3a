// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of the sound and MIDI library lists.
#include "app/workspace.h"

#include "content/exportentries.h"
#include "content/importfile.h"
#include "content/filereference.h"
#include "content/shapedsound.h"
#include "app/windowtext.h"
#include "kits/displayname.h"
#include "kits/padassign.h"
#include "library/librarynaming.h"

// Returns a default LibraryAddition and opens no Edit when the batch has no items or a blank name.
// The three creating modes make a uniquely named new group: AsPresetGroup puts it at row 0 and
// makes it the preset group, AsDataFileGroup takes the row userGroupRow gives, and AsNewGroup
// appends it.
Workspace::LibraryAddition Workspace::addEntries(bool midi, const strSoundOrMidiGroup &batch,
                                                 AddEntries mode)
{
    LibraryAddition added;
    if (batch.items.isEmpty() || batch.name.trimmed().isEmpty())
        return added;
    const Edit edit(*this);
    touchLibrary(midi);
    QVector<soundfilexml::strSoundGroup> &list = groupsOf(midi);
    QStringList groupNames;
    for (const soundfilexml::strSoundGroup &group : list)
        groupNames.append(group.name);

    switch (mode) {
    case AddEntries::AsPresetGroup:
    case AddEntries::AsDataFileGroup:
    case AddEntries::AsNewGroup: {
        // Only the preset mode names its kind Preset; both other creating modes use User.
        const QString kind = mode == AddEntries::AsPresetGroup ? QStringLiteral("Preset")
                                                               : QStringLiteral("User");
        added.groupKey = libraryname::uniqueGroupName(libraryname::nameFromFile(batch.name), kind,
                                                      midi, groupNames);
        added.newGroup = true;
        if (mode == AddEntries::AsPresetGroup) {
            added.groupRow = 0;
            presetGroupOf(midi) = added.groupKey;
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
        // The loop runs only while groupRow is negative, so it stops at the first group whose
        // trimmed name matches.
        for (int row = 0; row < list.size() && added.groupRow < 0; ++row) {
            if (list.at(row).name.trimmed() == wanted)
                added.groupRow = row;
        }
        if (added.groupRow >= 0) {
            added.groupKey = list.at(added.groupRow).name;
        } else {
            // With no match, the group is made at the end under the batch name as given, blanks
            // included.
            added.newGroup = true;
            added.groupRow = list.size();
            added.groupKey = batch.name;
        }
        break;
    }
    }

    // Entries join a locked group when it is the preset group, which the preset mode has just set
    // it to.
    added.locked = added.groupKey == presetGroup(midi);
    for (int i = 0; i < batch.items.size(); ++i) {
        const strSoundOrMidiItem &entry = batch.items.at(i);
        // A blank file is skipped but its index i still counts, so references keep the batch
        // position: with item 1 blank, item 2 still gets reference 2.
        if (entry.file.trimmed().isEmpty())
            continue;
        QString reference = entry.file;
        if (mode == AddEntries::AsPresetGroup)
            reference = libraryname::presetReference(batch.name, i);
        else if (mode == AddEntries::AsDataFileGroup)
            reference = libraryname::userReference(batch.name, i);
        // A blank name falls back to one made from the reference.
        const QString name = entry.name.trimmed().isEmpty() ? libraryname::nameFromFile(reference)
                                                            : entry.name;
        added.entries.append({name, reference});
        // Only sound entries that point at a file on disk, not into a data file, are queued for
        // conversion; MIDI entries never are.
        if (!midi && !fileref::isDataFileRef(reference.trimmed()))
            added.filesOnDisk.append(reference.trimmed());
    }

    // The group is inserted even when every entry was skipped, so a new group can end up empty.
    if (added.newGroup)
        list.insert(added.groupRow, soundfilexml::strSoundGroup{added.groupKey, {}});
    list[added.groupRow].items += added.entries;
    emit libraryChanged(midi);
    // Converted ahead of time, so a file the converter cannot read is marked now.
    preconvertSounds(added.filesOnDisk);
    return added;
}

QStringList Workspace::removeLibraryRows(bool midi, const libraryremoval::Plan &plan)
{
    // The Edit opens and the library is touched before the plan's outcome is checked, so a plan
    // that is not Remove still opens an Edit and returns an empty list.
    const Edit edit(*this);
    touchLibrary(midi);
    QVector<soundfilexml::strSoundGroup> &list = groupsOf(midi);
    const auto valid = [&list](int group, int entry) {
        return group >= 0 && group < list.size() && entry >= -1 && entry < list.at(group).items.size();
    };
    QStringList removed;
    if (plan.outcome != libraryremoval::Plan::Remove)
        return removed;
    // Entries are taken out one by one in plan order, so each index counts positions after the
    // earlier removals: (0,1) followed by (0,1) removes the original items 1 and 2.
    for (const QPair<int, int> &entry : plan.entries) {
        // Only real entry indices are used here; -1, which valid allows for group checks, is
        // skipped.
        if (!valid(entry.first, entry.second) || entry.second < 0)
            continue;
        removed << list[entry.first].items.takeAt(entry.second).file.trimmed();
    }
    QString &preset = presetGroupOf(midi);
    // Groups go after the entries, again in plan order with indices shifting as rows go. Each
    // group's files join the returned list before the group is removed.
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
    // The name check runs on every call; the group is renamed only when the name is accepted, the
    // row exists and the stored name differs. The check is returned either way, and the -1 entry
    // in libraryRenamed marks a group rename.
    const QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    QStringList names;
    for (const soundfilexml::strSoundGroup &group : list)
        names.append(group.name);
    const libraryname::GroupRename check = libraryname::checkGroupRename(typed, row, names, midi);
    if (check.outcome == libraryname::GroupRename::Accepted && row >= 0 && row < list.size()
        && list.at(row).name != check.storedName) {
        const Edit edit(*this);
        touchLibrary(midi);
        groupsOf(midi)[row].name = check.storedName;
        emit libraryRenamed(midi, row, -1);
    }
    return check;
}

libraryname::EntryNameProblem Workspace::renameLibraryEntry(bool midi, int group, int entry,
                                                            const QString &name)
{
    // The same pattern applies to an entry: the name is stored as typed when checkEntryName finds
    // no problem, the indices are valid and the name is new.
    const libraryname::EntryNameProblem problem =
        libraryname::checkEntryName(name, midi, isValidDisplayName(name));
    const QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    if (problem == libraryname::EntryNameProblem::None && group >= 0 && group < list.size()
        && entry >= 0 && entry < list.at(group).items.size()
        && list.at(group).items.at(entry).name != name) {
        const Edit edit(*this);
        touchLibrary(midi);
        groupsOf(midi)[group].items[entry].name = name;
        emit libraryRenamed(midi, group, entry);
        // The pads that play the entry show its new name.
        renameOnPads(midi, list.at(group).items.at(entry).file, name);
    }
    return problem;
}

bool Workspace::renameOnPads(bool midi, const QString &file, const QString &name)
{
    // Both file and name are trimmed for the scan, while replaceName gets them as passed.
    const QString f = file.trimmed();
    const QString n = name.trimmed();
    // Only the kits that use the file are touched.
    QVector<KitSelector> using_;
    auto scan = [&](const QVector<soundKit> &kits, bool user) {
        // A kit is listed once: the pad loop breaks at the first pad that needs the new name.
        for (int k = 0; k < kits.size(); ++k) {
            for (const PAD_SETTING &pad : kits.at(k).pad) {
                const bool uses = midi ? (pad.midiFile == f && pad.midiName != n)
                                       : ((pad.soundFileA == f && pad.soundNameA != n)
                                          || (pad.soundFileB == f && pad.soundNameB != n));
                if (uses) {
                    using_.append(KitSelector::of(user, k));
                    break;
                }
            }
        }
    };
    // A blank file matches no pad and returns false.
    if (f.isEmpty())
        return false;
    scan(s.kits.presetKits, false);
    scan(s.kits.userKits, true);
    if (using_.isEmpty())
        return false;
    const Edit edit(*this);
    for (KitSelector sel : using_)
        touchKit(sel);
    const bool shownKitChanged =
        padassign::replaceName(s.kits.presetKits, s.kits.userKits, s.current, midi ? 1 : 0, file, name);
    for (KitSelector sel : using_)
        emit kitChanged(sel);
    return shownKitChanged;
}

QStringList Workspace::exportEntries(const QVector<content::ExportRow> &rows, bool midi,
                                     const QString &outDir, Prompter *prompter) const
{
    // The imported data file records go along with the rows.
    return content::exportEntries(rows, midi, outDir, s.files, prompter);
}

bool Workspace::removePresetGroup(bool midi)
{
    const Edit edit(*this);
    touchLibrary(midi);
    QString &preset = presetGroupOf(midi);
    QVector<soundfilexml::strSoundGroup> &list = groupsOf(midi);
    // The first group is removed only when its trimmed name is the preset name; the preset name is
    // cleared and libraryChanged is sent in every case.
    const bool removed = !preset.isEmpty() && !list.isEmpty()
                         && list.at(0).name.trimmed() == preset.trimmed();
    if (removed)
        list.removeFirst();
    preset.clear();
    emit libraryChanged(midi);
    return removed;
}

QVector<int> Workspace::forgetDataFile(bool midi, const QString &path)
{
    QVector<int> removed;
    const Edit edit(*this);
    touchLibrary(midi);
    touchFiles();
    QVector<soundfilexml::strSoundGroup> &list = groupsOf(midi);
    // A group belongs to the file when its first entry points into it or is that path itself. The
    // walk runs backwards so removals don't shift groups still to check; the returned indices are
    // descending and count positions before any removal.
    for (int g = list.size() - 1; g >= 0; --g) {
        if (list.at(g).items.isEmpty())
            continue;
        const QString ref = list.at(g).items.at(0).file.trimmed();
        const QString dataFile = fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
        if (dataFile != path)
            continue;
        if (list.at(g).name == presetGroup(midi))
            presetGroupOf(midi).clear();
        list.removeAt(g);
        removed.append(g);
    }
    bool filesChanged = false;
    // Every data file record with this path is dropped too; each signal is sent only when its part
    // changed.
    for (int i = s.files.size() - 1; i >= 0; --i) {
        if (s.files.at(i).fileName == path) {
            s.files.remove(i);
            filesChanged = true;
        }
    }
    if (!removed.isEmpty())
        emit libraryChanged(midi);
    if (filesChanged)
        emit dataFilesChanged();
    return removed;
}

int Workspace::addLibraryGroup(bool midi, const QString &name)
{
    // A group whose trimmed name already exists yields -1; otherwise the name is appended as given
    // and its row is returned.
    if (findGroup(midi, name.trimmed()) >= 0)
        return -1;
    const Edit edit(*this);
    touchLibrary(midi);
    groupsOf(midi).append(soundfilexml::strSoundGroup{name, {}});
    emit libraryChanged(midi);
    return groupsOf(midi).size() - 1;
}

int Workspace::findGroup(bool midi, const QString &key) const
{
    const QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    for (int g = 0; g < list.size(); ++g) {
        // Only the group names are trimmed; key is compared as passed, so callers must trim it.
        if (list.at(g).name.trimmed() == key)
            return g;
    }
    return -1;
}

// A match in the given group wins; otherwise the first match in list order is returned, or
// (-1,-1). With the file in groups 1 and 3, group 3 gives its entry there, while group 5 gives the
// one in group 1.
QPair<int, int> Workspace::findEntry(bool midi, const QString &file, int group) const
{
    const QVector<soundfilexml::strSoundGroup> &list = libraryList(midi);
    QPair<int, int> found(-1, -1);
    for (int g = 0; g < list.size(); ++g) {
        for (int e = 0; e < list.at(g).items.size(); ++e) {
            if (list.at(g).items.at(e).file.trimmed() != file)
                continue;
            if (g == group)
                return qMakePair(g, e);
            if (found.first < 0)
                found = qMakePair(g, e);
        }
    }
    return found;
}

void Workspace::addDataFileSource(bool midi, const READ_PRCD_FILE &record)
{
    const Edit edit(*this);
    const percussionpadfile &content = record.content;
    strSoundOrMidiGroup batch;
    batch.name = record.fileName;
    if (midi) {
        // Entry counts are capped at the format's maximum; names come from fixed-length arrays,
        // and references from the data file name and index.
        const int count = qMin<int>(content.midiCount, prcd::kMaxMidiEntries);
        for (int i = 0; i < count; ++i)
            batch.items.append({percussionpadfile::charArray2String(content.midiEntries()[i].name,
                                                                    prcd::kEntryNameLen),
                                libraryname::userReference(record.fileName, i)});
    } else {
        const int count = qMin<int>(content.soundCount, prcd::kMaxSoundEntries);
        for (int i = 0; i < count; ++i)
            batch.items.append({percussionpadfile::charArray2String(content.soundEntries()[i].name,
                                                                    prcd::kEntryNameLen),
                                libraryname::userReference(record.fileName, i)});
    }
    // A batch with no entries adds no group, yet the record below is still stored.
    addEntries(midi, batch, AddEntries::AsNewGroup);
    touchFiles();
    s.files.append(record);
    emit dataFilesChanged();
}

bool Workspace::importDataFile(const QString &path, bool takePresetKits, bool takeUserKits,
                               Prompter *prompter)
{
    const Edit edit(*this);
    // The file is read before anything is added; a null record returns false with no changes made
    // inside the Edit.
    std::unique_ptr<READ_PRCD_FILE> record =
        content::readDataFileForImport(path, content::reservedOutputPath(), padTable(), prompter);
    if (!record)
        return false;
    // file refers into *record, which stays alive until the method returns.
    const percussionpadfile &file = record->content;
    addImportedFile(*record);
    // The previous preset import's groups go.
    if (takePresetKits) {
        for (bool midi : {false, true})
            removePresetGroup(midi);
    }
    content::ImportGroups groups = content::libraryGroupsOf(file, path);
    // Built-in entries become the preset groups, and user entries become groups placed by
    // userGroupRow.
    addEntries(false, groups.builtinSounds, AddEntries::AsPresetGroup);
    addEntries(true, groups.builtinMidis, AddEntries::AsPresetGroup);
    addEntries(false, groups.userSounds, AddEntries::AsDataFileGroup);
    addEntries(true, groups.userMidis, AddEntries::AsDataFileGroup);

    kitlist::KitSources sources;
    if (takePresetKits)
        sources |= kitlist::KitSource::PresetKits;
    if (takeUserKits)
        sources |= kitlist::KitSource::UserKitsMarked;
    takeKits(file, sources);
    return true;
}

SoundShape Workspace::soundShape(const QString &file) const
{
    // The first entry with this trimmed file supplies the shape; an unknown file gets a default
    // SoundShape.
    const QString f = file.trimmed();
    for (const soundfilexml::strSoundGroup &group : s.sounds.groups) {
        for (const soundfilexml::strSoundItem &item : group.items) {
            if (item.file.trimmed() == f)
                return item.shape;
        }
    }
    return SoundShape();
}

QHash<QString, SoundShape> Workspace::soundShapes() const
{
    QHash<QString, SoundShape> out;
    for (const soundfilexml::strSoundGroup &group : s.sounds.groups) {
        for (const soundfilexml::strSoundItem &item : group.items) {
            // Only non-neutral shapes are kept, and the first entry for a file wins.
            if (!item.shape.isNeutral() && !out.contains(item.file.trimmed()))
                out.insert(item.file.trimmed(), item.shape);
        }
    }
    return out;
}

void Workspace::setSoundShapes(const QHash<QString, SoundShape> &shapes)
{
    QHash<QString, SoundShape> wanted;
    // Keys are trimmed to match the trimmed entry files.
    for (auto it = shapes.begin(); it != shapes.end(); ++it)
        wanted.insert(it.key().trimmed(), it.value());
    // Only the files whose entries change are announced.
    QStringList changed;
    for (const soundfilexml::strSoundGroup &group : s.sounds.groups) {
        for (const soundfilexml::strSoundItem &item : group.items) {
            const QString f = item.file.trimmed();
            const auto it = wanted.constFind(f);
            // A first pass collects the files whose shape differs; with none, no Edit opens.
            if (it != wanted.constEnd() && item.shape != *it && !changed.contains(f))
                changed.append(f);
        }
    }
    if (changed.isEmpty())
        return;
    const Edit edit(*this);
    touchLibrary(false);
    for (soundfilexml::strSoundGroup &group : s.sounds.groups) {
        for (soundfilexml::strSoundItem &item : group.items) {
            const auto it = wanted.constFind(item.file.trimmed());
            // Every entry for a changed file gets the wanted shape, not only the first.
            if (it != wanted.constEnd())
                item.shape = *it;
        }
    }
    emit libraryChanged(false);
    for (const QString &f : changed)
        emit soundShapeChanged(f);
    // The new shapes are converted ahead of time, as new entries are.
    QStringList onDisk;
    for (const QString &f : changed) {
        if (!fileref::isDataFileRef(f))
            onDisk.append(f);
    }
    preconvertSounds(onDisk);
}

std::optional<QByteArray> Workspace::shapedSound(const QString &file, QString *error,
                                                 const std::atomic_bool *cancel)
{
    // Without a converter program there is nothing to shape with: the error text is set when asked
    // for and nullopt is returned.
    if (!generationMedia.converterProgram) {
        if (error)
            *error = windowtext::tr("Missing some files for the program!");
        return std::nullopt;
    }
    // The library's shape for the file decides the output; the cache and cancel flag go to
    // shapedPcm.
    return content::shapedPcm(file.trimmed(), soundShape(file),
                              {generationMedia.converterProgram(), cache(), cancel}, error);
}

std::optional<qint64> Workspace::convertedSoundBytes(const QString &file)
{
    ConversionCache *c = cache();
    // Answers only from what the cache already knows: no cache, no converter, or unknown options,
    // version or input digest each give nullopt.
    if (!c || !generationMedia.converterProgram)
        return std::nullopt;
    const QString program = generationMedia.converterProgram();
    const auto options = content::knownShapedOptions(file.trimmed(), soundShape(file), program, *c);
    const QString version = c->knownConverterVersion(program);
    const QByteArray digest = c->inputDigest(file.trimmed(), true);
    if (!options || version.isEmpty() || digest.isEmpty())
        return std::nullopt;
    // The stored length is looked up by the key built from digest, converter version and options.
    return c->storedLength(ConversionCache::keyFromDigest(digest, version, *options));
}
