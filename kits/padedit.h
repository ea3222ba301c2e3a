// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PADEDIT_H
#define PADEDIT_H

// Edits of a single pad: clearing one slot or the whole pad, copy and paste,
// and moving or copying one pad's content onto another. Each is one function
// on the kit, so that an undo step can wrap it.
//
// External inputs (pads 9-14) keep their rules: one sound, no song. Content
// that an external input cannot hold is left out when it is copied there, and
// a move leaves it on the source pad.

#include "kits/soundkit.h"

namespace padedit {

// What a pad carries: the two sounds and the song, with the settings that go
// with them (padParams[0..1] follow the number of sounds).
struct PadContent {
    QString soundNameA, soundFileA, soundNameB, soundFileB, midiName, midiFile;
    quint16 soundRefA = 0xFFFF, soundRefB = 0xFFFF, midiRef = 0xFFFF;
    quint8 paramA = 100, paramB = 100;
    quint8 layering[2] = {127, 0};
};

bool hasSoundA(const PAD_SETTING &pad);
bool hasSoundB(const PAD_SETTING &pad);
bool hasSong(const PAD_SETTING &pad);
bool isEmpty(const PAD_SETTING &pad);

// Each returns true when the pad changed.
bool clearSoundA(soundKit &kit, int pad);   // B, if any, moves up to A
bool clearSoundB(soundKit &kit, int pad);
bool clearSong(soundKit &kit, int pad);
bool clearPad(soundKit &kit, int pad);
// Clears what the shown page lists: the sounds (soundPage) or the song.
bool clearPage(soundKit &kit, int pad, bool soundPage);

PadContent copyPad(const soundKit &kit, int pad);
// Puts `content` on pad `pad`, replacing what it held. A song on a main pad
// takes the kit's one song slot: the song of every other main pad is cleared.
bool pastePad(soundKit &kit, int pad, const PadContent &content);

// Moves (copy false) or copies pad `from` onto pad `to` of the same kit.
bool transferPad(soundKit &kit, int from, int to, bool copy);

} // namespace padedit

#endif // PADEDIT_H
