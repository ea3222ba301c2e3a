// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/padedit.h"
#include "kits/padassign.h"

namespace padedit {

namespace {
constexpr quint16 kNoRef = 0xFFFF;

bool validPad(int pad) { return pad >= 0 && pad < padassign::kPadCount; }

void setLayering(PAD_SETTING &p)
{
    // One sound: 127/0; two layered sounds: 100/2 (as a drop sets them).
    const bool two = hasSoundA(p) && hasSoundB(p);
    p.padParams[0] = two ? 100 : 127;
    p.padParams[1] = two ? 2 : 0;
}

void clearA(PAD_SETTING &p)
{
    p.soundNameA.clear();
    p.soundFileA.clear();
    p.soundRefA = kNoRef;
}
void clearB(PAD_SETTING &p)
{
    p.soundNameB.clear();
    p.soundFileB.clear();
    p.soundRefB = kNoRef;
}
void clearM(PAD_SETTING &p)
{
    p.midiName.clear();
    p.midiFile.clear();
    p.midiRef = kNoRef;
}
} // namespace

bool hasSoundA(const PAD_SETTING &p)
{
    return !p.soundNameA.isEmpty() || !p.soundFileA.isEmpty();
}
bool hasSoundB(const PAD_SETTING &p)
{
    return !p.soundNameB.isEmpty() || !p.soundFileB.isEmpty();
}
bool hasSong(const PAD_SETTING &p)
{
    return !p.midiName.isEmpty() || !p.midiFile.isEmpty();
}
bool isEmpty(const PAD_SETTING &p)
{
    return !hasSoundA(p) && !hasSoundB(p) && !hasSong(p);
}

bool clearSoundA(soundKit &kit, int pad)
{
    if (!validPad(pad) || !hasSoundA(kit.pad[pad]))
        return false;
    PAD_SETTING &p = kit.pad[pad];
    // The pad keeps sounding: its second sound becomes the first.
    if (hasSoundB(p)) {
        p.soundNameA = p.soundNameB;
        p.soundFileA = p.soundFileB;
        p.soundRefA = p.soundRefB;
        p.paramA = p.paramB;
        clearB(p);
    } else {
        clearA(p);
    }
    setLayering(p);
    return true;
}

bool clearSoundB(soundKit &kit, int pad)
{
    if (!validPad(pad) || !hasSoundB(kit.pad[pad]))
        return false;
    clearB(kit.pad[pad]);
    setLayering(kit.pad[pad]);
    return true;
}

bool clearSong(soundKit &kit, int pad)
{
    if (!validPad(pad) || !hasSong(kit.pad[pad]))
        return false;
    clearM(kit.pad[pad]);
    return true;
}

bool clearPad(soundKit &kit, int pad)
{
    if (!validPad(pad) || isEmpty(kit.pad[pad]))
        return false;
    PAD_SETTING &p = kit.pad[pad];
    clearA(p);
    clearB(p);
    clearM(p);
    setLayering(p);
    return true;
}

bool clearPage(soundKit &kit, int pad, bool soundPage)
{
    if (!validPad(pad))
        return false;
    if (!soundPage)
        return clearSong(kit, pad);
    PAD_SETTING &p = kit.pad[pad];
    if (!hasSoundA(p) && !hasSoundB(p))
        return false;
    clearA(p);
    clearB(p);
    setLayering(p);
    return true;
}

PadContent copyPad(const soundKit &kit, int pad)
{
    PadContent c;
    if (!validPad(pad))
        return c;
    const PAD_SETTING &p = kit.pad[pad];
    c.soundNameA = p.soundNameA;
    c.soundFileA = p.soundFileA;
    c.soundRefA = p.soundRefA;
    c.soundNameB = p.soundNameB;
    c.soundFileB = p.soundFileB;
    c.soundRefB = p.soundRefB;
    c.midiName = p.midiName;
    c.midiFile = p.midiFile;
    c.midiRef = p.midiRef;
    c.paramA = p.paramA;
    c.paramB = p.paramB;
    c.layering[0] = p.padParams[0];
    c.layering[1] = p.padParams[1];
    return c;
}

bool pastePad(soundKit &kit, int pad, const PadContent &c)
{
    if (!validPad(pad))
        return false;
    const bool main = padassign::isMainPad(pad);
    const bool cHasA = !c.soundNameA.isEmpty() || !c.soundFileA.isEmpty();
    const bool cHasB = !c.soundNameB.isEmpty() || !c.soundFileB.isEmpty();
    const bool cHasSong = !c.midiName.isEmpty() || !c.midiFile.isEmpty();
    // An external input takes one sound and no song: content without a sound
    // has nothing for it.
    if (!main && !cHasA && !cHasB)
        return false;

    PAD_SETTING &p = kit.pad[pad];
    clearA(p);
    clearB(p);
    clearM(p);
    // An external input holds the first sound, or the second when the
    // content has only that.
    const bool bAsA = !main && !cHasA;
    if (cHasA || bAsA) {
        p.soundNameA = bAsA ? c.soundNameB : c.soundNameA;
        p.soundFileA = bAsA ? c.soundFileB : c.soundFileA;
        p.soundRefA = bAsA ? c.soundRefB : c.soundRefA;
        p.paramA = bAsA ? c.paramB : c.paramA;
    }
    if (main && cHasB) {
        p.soundNameB = c.soundNameB;
        p.soundFileB = c.soundFileB;
        p.soundRefB = c.soundRefB;
        p.paramB = c.paramB;
    }
    setLayering(p);
    if (main && cHasSong) {
        // A kit carries one song.
        for (int o = 0; o < padassign::kMainPads; ++o) {
            if (o != pad)
                clearM(kit.pad[o]);
        }
        p.midiName = c.midiName;
        p.midiFile = c.midiFile;
        p.midiRef = c.midiRef;
    }
    return true;
}

bool transferPad(soundKit &kit, int from, int to, bool copy)
{
    if (!validPad(from) || !validPad(to) || from == to || isEmpty(kit.pad[from]))
        return false;
    const PadContent content = copyPad(kit, from);
    if (!pastePad(kit, to, content))
        return false;
    if (copy)
        return true;
    PAD_SETTING &src = kit.pad[from];
    if (padassign::isMainPad(to)) {
        // pastePad has already taken the song off every other main pad; an
        // external source never holds one the target would not take.
        clearA(src);
        clearB(src);
        clearM(src);
    } else if (hasSoundA(src)) {
        // The external input took the first sound; a second one moves up,
        // and the song stays where it was.
        clearSoundA(kit, from);
        return true;
    } else {
        clearB(src);
    }
    setLayering(src);
    return true;
}

} // namespace padedit
