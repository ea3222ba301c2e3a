// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/kitsetting.h"

#include "library/latinname.h"

#include <cstring>

namespace kitsetting {

namespace {
QString entryName(const quint8 *name)
{
    return percussionpadfile::charArray2String(name, prcd::kEntryNameLen);
}
} // namespace

ResolvedRef resolveReference(quint16 ref, const percussionpadfile &file, Content content)
{
    ResolvedRef out;
    const bool midi = content == Content::Midi;
    // Bit 15 marks an entry in the file's own table, indexed by the low 15 bits. Without it, the
    // reference indexes the internal name list and no file string is set.
    if (ref & 0x8000) {
        const int i = ref & 0x7FFF;
        // The stored count, bounded by the table the object really has.
        const int count = midi ? qMin<int>(file.midiCount, prcd::kMaxMidiEntries)
                               : qMin<int>(file.soundCount, prcd::kMaxSoundEntries);
        // An index past the bounded count returns the default ResolvedRef.
        if (i >= count)
            return out;
        out.ref = quint16(i | 0x8000);
        out.name = midi ? entryName(file.midiEntries()[i].name)
                        : entryName(file.soundEntries()[i].name);
        // Reference 0x8003 gives index 3 and the file string filePath followed by ":U00003".
        out.file = file.filePath + QStringLiteral(":U%1").arg(i, 5, 10, QLatin1Char('0'));
        return out;
    }
    const QStringList &names = midi ? file.internalMidiNames : file.internalSoundNames;
    if (ref >= names.size())
        return out;
    out.ref = ref;
    out.name = names.at(ref);
    return out;
}

// Preset records come first, then user records. With 10 presets and 5 user kits, user(2) is record
// 12. The total is capped at kMaxKits, and -1 means none or out of range.
int kitRecordIndex(const percussionpadfile &file, KitSelector sel)
{
    if (sel.isNone())
        return -1;
    const int presets = file.presetKitCount;
    const int total = qMin(presets + int(file.userKitCount), prcd::kMaxKits);
    const int k = sel.isUser() ? presets + sel.index() : sel.index();
    return (k >= 0 && k < total) ? k : -1;
}

void readKitSetting(soundKit *kit, const percussionpadfile &file, KitSelector sel)
{
    // The kit is initialised first, so a selector that does not resolve, or a file without kit
    // records, still leaves an initialised kit.
    soundKitInit(kit);
    const int k = kitRecordIndex(file, sel);
    if (k < 0 || !file.kits())
        return;
    const kitRecord &rec = file.kits()[k];
    kit->name = percussionpadfile::charArray2String(rec.name, prcd::kKitNameLen);
    std::memcpy(kit->kitParams, rec.kitParams, sizeof kit->kitParams);
    kit->kitValue1 = rec.kitValue1;
    kit->kitValue2 = rec.kitValue2;
    std::memcpy(kit->kitExtra, rec.kitExtra, sizeof kit->kitExtra);
    // Without a pad table, the kit's name and values are filled in but its pads keep their initial
    // values.
    if (!file.getPadTable())
        return;

    const padRecord *pads = file.padsOfKit(k);
    for (int p = 0; p < prcd::kPadsPerKit; ++p) {
        const padRecord &src = pads[p];
        PAD_SETTING &pad = kit->pad[p];
        pad.paramA = src.paramA;
        pad.paramB = src.paramB;
        pad.padParam2 = src.padParam2;
        pad.padType = src.padType;
        std::memcpy(pad.padExtra, src.padExtra, sizeof pad.padExtra);
        std::memcpy(pad.padParams, src.padParams, sizeof src.padParams);
        // Cleared after the copy, whatever the file holds there.
        pad.padParams[5] = 0;

        // The sound A, sound B and MIDI references each store the resolved reference, name and
        // file. A reference that does not resolve leaves the default values.
        const ResolvedRef a = resolveReference(src.soundRefA, file, Content::Sound);
        pad.soundRefA = a.ref;
        pad.soundNameA = a.name;
        pad.soundFileA = a.file;
        const ResolvedRef b = resolveReference(src.soundRefB, file, Content::Sound);
        pad.soundRefB = b.ref;
        pad.soundNameB = b.name;
        pad.soundFileB = b.file;
        const ResolvedRef m = resolveReference(src.midiRef, file, Content::Midi);
        pad.midiRef = m.ref;
        pad.midiName = m.name;
        pad.midiFile = m.file;
    }
}

// Writes the kit's stored references and values back into a kit record and its pads. Pad names and
// file strings are not written, and the kit name goes through latinname::writtenName before the
// fixed-length copy.
void writeKitRecords(const soundKit &kit, kitRecord *record, padRecord *pads)
{
    // The Latin form the set check announces, for a name the file cannot hold.
    percussionpadfile::str2CharArray(latinname::writtenName(kit.name, latinname::Field::Kit), record->name,
                                     prcd::kKitNameLen);
    std::memcpy(record->kitParams, kit.kitParams, sizeof record->kitParams);
    record->kitValue1 = kit.kitValue1;
    record->kitValue2 = kit.kitValue2;
    std::memcpy(record->kitExtra, kit.kitExtra, sizeof record->kitExtra);
    for (int p = 0; p < prcd::kPadsPerKit; ++p) {
        const PAD_SETTING &src = kit.pad[p];
        padRecord &pad = pads[p];
        pad.soundRefA = src.soundRefA;
        pad.paramA = src.paramA;
        pad.soundRefB = src.soundRefB;
        pad.paramB = src.paramB;
        pad.midiRef = src.midiRef;
        std::memcpy(pad.padParams, src.padParams, sizeof pad.padParams);
        pad.padType = src.padType;
        pad.padParam2 = src.padParam2;
        std::memcpy(pad.padExtra, src.padExtra, sizeof pad.padExtra);
    }
}

} // namespace kitsetting
