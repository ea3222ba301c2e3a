/*
 * Builds a soundKit from one kit of a loaded data file. sel picks the kit and soundKitInit clears
 * it first. Each pad's sound A, sound B and MIDI references then pass through resolve, which
 * yields the stored reference, a display name and, for user entries, a file reference.
 */
#include "pendingcore.h"

namespace {
// Bit 15 marks a user entry: 0x8003 is user entry 3, named from its table, with file reference
// path:U00003. Other values index builtin. Out of range, the slot stays kNoRef with empty strings.
void resolve(quint16 r, int tableCount, const QStringList &builtin, const percussionpadfile &file,
             bool midi, quint16 *ref, QString *name, QString *fileRef)
{
    *ref = prcd::kNoRef;
    name->clear();
    fileRef->clear();
    if (r & 0x8000) {
        const int i = r & 0x7FFF;
        if (i >= tableCount)
            return;
        *ref = quint16(i | 0x8000);
        *name = percussionpadfile::charArray2String(
            midi ? file.midiEntries()[i].name : file.soundEntries()[i].name, prcd::kEntryNameLen);
        *fileRef = file.filePath + QStringLiteral(":U%1").arg(i, 5, 10, QLatin1Char('0'));
    } else if (r < builtin.size()) {
        *ref = r;
        *name = builtin.at(r);
    }
}
}

void pendingKitFromFile(soundKit *kit, const percussionpadfile &file, int sel)
{
    soundKitInit(kit);
    // Bit 7 picks a user kit, stored after the presets: with 10 preset kits, sel 0x82 reads kit
    // 12.
    const int k = (sel & 0x80) ? file.presetKitCount + (sel & 0x7F) : sel;
    const kitRecord &rec = file.kits()[k];
    kit->name = percussionpadfile::charArray2String(rec.name, prcd::kKitNameLen);
    const padRecord *pads = file.padsOfKit(k);
    for (int p = 0; p < prcd::kPadsPerKit; ++p) {
        PAD_SETTING &s = kit->pad[p];
        resolve(pads[p].soundRefA, file.soundCount, file.internalSoundNames, file, false,
                &s.soundRefA, &s.soundNameA, &s.soundFileA);
        resolve(pads[p].soundRefB, file.soundCount, file.internalSoundNames, file, false,
                &s.soundRefB, &s.soundNameB, &s.soundFileB);
        resolve(pads[p].midiRef, file.midiCount, file.internalMidiNames, file, true,
                &s.midiRef, &s.midiName, &s.midiFile);
    }
}
