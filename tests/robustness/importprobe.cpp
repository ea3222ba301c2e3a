// SPDX-License-Identifier: GPL-3.0-or-later
#include "importprobe.h"

#include "datafile/prcdread.h"

#include <QFile>

// Compared with ImportProbe::message by the tests, so any change to these texts must match the
// import's own messages.
const QString kInvalidDataFile = QStringLiteral("Invalid data file!");
const QString kFileDataError = QStringLiteral("File data error!");

namespace {

// Boxing the table lets a plain new allocate exactly one padTableType, and &pads->table is a
// pointer to that whole table.
struct PadTableBox {
    padTableType table;
};

// The MIDI and SOUN headers sit right behind the SKIT tables in the object,
// so a SKIT read that overran its tables would change them.
QString checkSkitKeptInside(const percussionpadfile &f)
{
    // Nonzero here means the SKIT read spilled; this holds only because it runs right after
    // readSkitChunk, before the MIDI and SOUN reads set these fields.
    if (f.midiTag || f.midiSize || f.midiCount || f.soundTag || f.soundSize || f.soundCount)
        return QStringLiteral("SKIT read changed fields behind its tables");
    return QString();
}

// Each check runs only when its chunk read reported success, so counts left by a failed read are
// not judged.
QString checkTables(const percussionpadfile &f, bool inte, bool skit, bool midi, bool sound)
{
    // Callers index the name lists up to the counts, so a shorter list would send them out of
    // range.
    if (inte && (f.internalMidiNames.size() < f.internalMidiCount
                 || f.internalSoundNames.size() < f.internalSoundCount))
        return QStringLiteral("fewer built-in names than counted");
    if (skit && f.presetKitCount + f.userKitCount > prcd::kMaxKits)
        return QStringLiteral("more kits than storage");
    if (midi && f.midiCount > prcd::kMaxMidiEntries)
        return QStringLiteral("more MIDI entries than storage");
    if (sound && f.soundCount > prcd::kMaxSoundEntries)
        return QStringLiteral("more sound entries than storage");
    return QString();
}

} // namespace

// Steps run in the import's order and stop at the first refusal with its message; broken is filled
// independently, so it is reported even for a refused file.
ImportProbe probeImport(const QString &path)
{
    ImportProbe probe;
    if (!percussionpadfile::isValidFile(path)) {
        probe.message = kInvalidDataFile;
        return probe;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        probe.message = QStringLiteral("Failed to open file!");
        return probe;
    }
    // One pad table for the probe's whole life, as the window's is.
    static PadTableBox *pads = new PadTableBox;
    probe.file = std::make_unique<percussionpadfile>();
    percussionpadfile &pf = *probe.file;
    pf.setPadTable(&pads->table);
    if (!pf.getChunkIndex(f)) {
        probe.message = kFileDataError;
        return probe;
    }
    // SKIT is read and checked before the later reads fill the headers that checkSkitKeptInside
    // expects to be zero.
    const bool skit = pf.readSkitChunk(f);
    probe.broken = checkSkitKeptInside(pf);
    const bool inte = pf.readInteChunk(f);
    const bool midi = pf.readMidiChunk(f);
    const bool sound = pf.readSoundChunk(f);
    // The first broken promise wins; the table checks run only if the SKIT check passed.
    if (probe.broken.isEmpty())
        probe.broken = checkTables(pf, inte, skit, midi, sound);
    if (!(inte && skit && midi && sound)) {
        probe.message = kInvalidDataFile;
        return probe;
    }
    // Entries whose data runs past the end of the file are refused.
    for (const prcdread::EntryBounds &b : prcdread::strayEntries(pf, f.size())) {
        if (b.outsideFile) {
            probe.message = kFileDataError;
            return probe;
        }
    }
    // What the import turns into names.
    for (int k = 0; k < pf.presetKitCount + pf.userKitCount && k < prcd::kMaxKits; ++k)
        percussionpadfile::charArray2String(pf.kits()[k].name, prcd::kKitNameLen);
    for (int i = 0; i < pf.midiCount && i < prcd::kMaxMidiEntries; ++i)
        percussionpadfile::charArray2String(pf.midiEntries()[i].name, prcd::kEntryNameLen);
    for (int i = 0; i < pf.soundCount && i < prcd::kMaxSoundEntries; ++i)
        percussionpadfile::charArray2String(pf.soundEntries()[i].name, prcd::kEntryNameLen);
    return probe;
}
