// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workspacestate.h"

#include <cstring>

namespace workspacestate {

workspacefile::Workspace kitListFile(const State &s)
{
    // Snapshot of the kit state for a workspace file: marks are padded or cut to the user kit
    // count, and userGroup is written true whenever user kits exist, even with the flag off.
    workspacefile::Workspace file;
    file.presetKits = s.kits.presetKits;
    file.userKits = s.kits.userKits;
    file.userMarks = s.kits.userMarks;
    file.userMarks.resize(s.kits.userKits.size());
    file.userGroup = s.kits.userGroup || !s.kits.userKits.isEmpty();
    file.presetKitFile = s.kits.presetKitFile;
    file.maxUserKits = s.kits.maxUserKits;
    file.currentKit = s.current;
    return file;
}

bool samePad(const PAD_SETTING &a, const PAD_SETTING &b)
{
    // Compares every listed field; the fixed arrays are compared byte for byte with memcmp.
    return a.soundNameA == b.soundNameA && a.soundFileA == b.soundFileA
        && a.soundNameB == b.soundNameB && a.soundFileB == b.soundFileB
        && a.midiName == b.midiName && a.midiFile == b.midiFile && a.paramA == b.paramA
        && a.paramB == b.paramB && std::memcmp(a.padParams, b.padParams, sizeof a.padParams) == 0
        && a.padType == b.padType && a.soundRefA == b.soundRefA && a.soundRefB == b.soundRefB
        && a.midiRef == b.midiRef && a.padParam2 == b.padParam2
        && std::memcmp(a.padReserved, b.padReserved, sizeof a.padReserved) == 0
        && std::memcmp(a.padExtra, b.padExtra, sizeof a.padExtra) == 0;
}

bool sameKit(const soundKit &a, const soundKit &b)
{
    if (a.name != b.name || a.kitValue1 != b.kitValue1 || a.kitValue2 != b.kitValue2
        || std::memcmp(a.kitParams, b.kitParams, sizeof a.kitParams) != 0
        || std::memcmp(a.kitExtra, b.kitExtra, sizeof a.kitExtra) != 0)
        return false;
    // Kits hold 15 pads here, each compared with samePad.
    for (int p = 0; p < 15; ++p) {
        if (!samePad(a.pad[p], b.pad[p]))
            return false;
    }
    return true;
}

namespace {

bool sameKits(const QVector<soundKit> &a, const QVector<soundKit> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameKit(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

qint64 stringBytes(const QString &s)
{
    // Counts two bytes per UTF-16 code unit and no allocation overhead, so "Kick" counts 8; the
    // byte figures below are estimates.
    return qint64(s.size()) * 2;
}

qint64 kitBytes(const soundKit &kit)
{
    // The fixed kit size plus the text of the name and of the six strings on every pad.
    qint64 n = sizeof(soundKit) + stringBytes(kit.name);
    for (const PAD_SETTING &p : kit.pad)
        n += stringBytes(p.soundNameA) + stringBytes(p.soundFileA) + stringBytes(p.soundNameB)
             + stringBytes(p.soundFileB) + stringBytes(p.midiName) + stringBytes(p.midiFile);
    return n;
}

qint64 libraryBytes(const LibraryList &list)
{
    qint64 n = sizeof(LibraryList) + stringBytes(list.presetGroup);
    for (const soundfilexml::strSoundGroup &g : list.groups) {
        n += sizeof(g) + stringBytes(g.name);
        for (const soundfilexml::strSoundItem &item : g.items)
            n += sizeof(item) + stringBytes(item.name) + stringBytes(item.file);
    }
    return n;
}

qint64 sideBytes(const Side &s)
{
    // Only the parts a side holds are counted; data file records count by their fixed size alone.
    qint64 n = 0;
    if (s.kit)
        n += kitBytes(s.kit->second);
    if (s.kitList) {
        for (const soundKit &k : s.kitList->presetKits)
            n += kitBytes(k);
        for (const soundKit &k : s.kitList->userKits)
            n += kitBytes(k);
    }
    if (s.sounds)
        n += libraryBytes(*s.sounds);
    if (s.midis)
        n += libraryBytes(*s.midis);
    if (s.files)
        n += qint64(s.files->size()) * qint64(sizeof(READ_PRCD_FILE));
    return n;
}

} // namespace

bool sameKitList(const KitList &a, const KitList &b)
{
    // userMarks are compared as lists, so mark lists of different length differ even when the
    // extra marks are empty.
    return a.userGroup == b.userGroup && a.presetKitFile == b.presetKitFile
        && a.maxUserKits == b.maxUserKits && a.userMarks == b.userMarks
        && sameKits(a.presetKits, b.presetKits) && sameKits(a.userKits, b.userKits);
}

bool sameLibrary(const LibraryList &a, const LibraryList &b)
{
    if (a.presetGroup != b.presetGroup || a.groups.size() != b.groups.size())
        return false;
    for (int g = 0; g < a.groups.size(); ++g) {
        const soundfilexml::strSoundGroup &x = a.groups.at(g);
        const soundfilexml::strSoundGroup &y = b.groups.at(g);
        if (x.name != y.name || x.items.size() != y.items.size())
            return false;
        for (int i = 0; i < x.items.size(); ++i) {
            // Entries are equal only when name, file and shape all match, position by position.
            if (x.items.at(i).name != y.items.at(i).name || x.items.at(i).file != y.items.at(i).file
                || x.items.at(i).shape != y.items.at(i).shape)
                return false;
        }
    }
    return true;
}

bool sameFiles(const QVector<READ_PRCD_FILE> &a, const QVector<READ_PRCD_FILE> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // Data file records match on name and kind alone; their content is not compared.
        if (a.at(i).fileName != b.at(i).fileName || a.at(i).kind != b.at(i).kind)
            return false;
    }
    return true;
}

qint64 Step::bytes() const
{
    // Size of the step plus the estimated size of both sides.
    return qint64(sizeof(Step)) + sideBytes(before) + sideBytes(after);
}

} // namespace workspacestate
