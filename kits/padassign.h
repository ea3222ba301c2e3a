// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PADASSIGN_H
#define PADASSIGN_H

// Changes to the sounds and songs assigned to a kit's pads: drops from the
// library, "Clear All", and a library rename carried into every kit.

#include "kits/kitselector.h"
#include "kits/soundkit.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace padassign {

constexpr int kPadCount = 15;
constexpr int kMainPads = 9;   // pads 0-8; 9-14 are the external inputs

inline bool isMainPad(int pad) { return pad >= 0 && pad < kMainPads; }

// The drag payload: UTF-8 "display name*file reference", split at the first
// "*"; both parts trimmed, the file reference in native separators. Without a
// "*" the whole text is the name and the file reference stays empty.
struct Payload {
    QString name;
    QString file;
};
Payload parsePayload(const QByteArray &data);

// A sound dropped on pad `pad`. External inputs hold one sound, which is
// replaced; main pads fill the first slot, then the second, and a third drop
// starts again with the new sound alone. Returns false (and changes nothing)
// for an empty file reference or a pad index out of range.
bool dropSound(PAD_SETTING &pad, int padIndex, const Payload &payload);

// A MIDI song dropped on main pad `padIndex`: the kit keeps at most one song,
// so every main pad that holds one is cleared first (their indexes are added
// to `cleared`). Returns false and changes nothing for an external input or
// an empty file reference.
bool dropMidi(soundKit &kit, int padIndex, const Payload &payload, QVector<int> *cleared = nullptr);

// "Clear All": the sounds of every pad, or the songs of every pad.
void clearSounds(soundKit &kit);
void clearMidi(soundKit &kit);

// Gives `name` to every pad slot whose file reference equals `file` (both
// trimmed; isMidi 0 = sound slots, 1 = song slot; other values change
// nothing). Returns true when the kit `shown` selects was touched.
bool replaceName(QVector<soundKit> &presetKits, QVector<soundKit> &userKits, KitSelector shown,
                 unsigned char isMidi, const QString &file, const QString &name);

} // namespace padassign

#endif // PADASSIGN_H
