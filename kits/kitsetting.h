// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITSETTING_H
#define KITSETTING_H

// Conversion between the editor's kit records (soundKit / PAD_SETTING) and the
// kit and pad records of a data-file object.

#include "datafile/percussionpadfile.h"
#include "kits/kitselector.h"
#include "kits/soundkit.h"

#include <QString>

namespace kitsetting {

// A 16-bit content reference of a pad record, resolved against one data file.
struct ResolvedRef {
    quint16 ref = prcd::kNoRef;
    QString name;
    QString file;
};

enum class Content { Sound, Midi };

// Bit 15 set: user entry (low 15 bits) of the file's sound or MIDI table, with
// file reference filePath + ":U" + five digits. Bit 15 clear: a built-in name,
// no file reference. Anything out of range (0xFFFF included) resolves to none.
ResolvedRef resolveReference(quint16 ref, const percussionpadfile &file, Content content);

// Kit record index of `sel`: a user kit counts after the preset kits. -1 when
// the file has no such kit (or `sel` is none).
int kitRecordIndex(const percussionpadfile &file, KitSelector sel);

// Fills `kit` from kit `sel` of `file` (defaults first; a kit the file does not
// hold, or a file without pad table, leaves the defaults).
void readKitSetting(soundKit *kit, const percussionpadfile &file, KitSelector sel);

// Writes the kit's name and settings into a kit record and its fifteen pads
// into pad records (references as they stand in the kit; padOffset untouched).
void writeKitRecords(const soundKit &kit, kitRecord *record, padRecord *pads);

} // namespace kitsetting

#endif // KITSETTING_H
