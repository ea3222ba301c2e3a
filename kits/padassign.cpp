// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/padassign.h"

#include <QDir>

namespace padassign {

namespace {
// Marks a ref field that points at no file.
constexpr quint16 kNoRef = 0xFFFF;

bool hasMidi(const PAD_SETTING &pad)
{
    // A name, a file or a ref counts as a song on the pad.
    return !pad.midiName.isEmpty() || !pad.midiFile.isEmpty() || pad.midiRef != kNoRef;
}

void clearMidiSlot(PAD_SETTING &pad)
{
    pad.midiName.clear();
    pad.midiFile.clear();
    pad.midiRef = kNoRef;
}

// padParams[0..1] follow the number of sounds on a pad.
void setOneSound(PAD_SETTING &pad)
{
    // These are the values for a pad with one sound; dropSound sets others when a second sound
    // joins.
    pad.padParams[0] = 127;
    pad.padParams[1] = 0;
}
} // namespace

// The text before the first '*' is the name and the rest is the file. With no '*', only the name
// is set, and dropSound and dropMidi refuse the empty file.
Payload parsePayload(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    const int star = text.indexOf(QLatin1Char('*'));
    Payload out;
    if (star < 0) {
        out.name = text.trimmed();
        return out;
    }
    out.name = text.left(star).trimmed();
    out.file = QDir::toNativeSeparators(text.mid(star + 1).trimmed());
    return out;
}

// Other pads only ever replace sound A. A main pad fills A, then B, and when both are taken it
// replaces A and drops B.
bool dropSound(PAD_SETTING &pad, int padIndex, const Payload &payload)
{
    if (payload.file.isEmpty() || padIndex < 0 || padIndex >= kPadCount)
        return false;
    if (!isMainPad(padIndex)) {
        pad.soundNameA = payload.name;
        pad.soundFileA = payload.file;
    } else if (pad.soundNameA.isEmpty()) {
        pad.soundNameA = payload.name;
        pad.soundFileA = payload.file;
        setOneSound(pad);
    } else if (pad.soundNameB.isEmpty()) {
        pad.soundNameB = payload.name;
        pad.soundFileB = payload.file;
        pad.padParams[0] = 100;
        pad.padParams[1] = 2;
    } else {
        pad.soundNameA = payload.name;
        pad.soundFileA = payload.file;
        pad.soundNameB.clear();
        pad.soundFileB.clear();
        pad.soundRefB = kNoRef;
        setOneSound(pad);
    }
    return true;
}

// A kit holds at most one song among its main pads. Every main pad with a song is cleared and
// listed in cleared, the target included, before the target gets the new one.
bool dropMidi(soundKit &kit, int padIndex, const Payload &payload, QVector<int> *cleared)
{
    if (payload.file.isEmpty() || !isMainPad(padIndex))
        return false;
    for (int p = 0; p < kMainPads; ++p) {
        if (!hasMidi(kit.pad[p]))
            continue;
        clearMidiSlot(kit.pad[p]);
        if (cleared)
            cleared->append(p);
    }
    kit.pad[padIndex].midiName = payload.name;
    kit.pad[padIndex].midiFile = payload.file;
    return true;
}

void clearSounds(soundKit &kit)
{
    // Every pad loses both sounds and their refs and is set back to single-sound parameters.
    for (PAD_SETTING &pad : kit.pad) {
        pad.soundNameA.clear();
        pad.soundFileA.clear();
        pad.soundNameB.clear();
        pad.soundFileB.clear();
        pad.soundRefA = kNoRef;
        pad.soundRefB = kNoRef;
        setOneSound(pad);
    }
}

void clearMidi(soundKit &kit)
{
    for (PAD_SETTING &pad : kit.pad)
        clearMidiSlot(pad);
}

// isMidi 0 renames sounds, 1 renames songs, and higher values are refused. Every pad in both lists
// whose file equals the trimmed file gets the trimmed name. The result is true only if the shown
// kit was among those changed.
bool replaceName(QVector<soundKit> &presetKits, QVector<soundKit> &userKits, KitSelector shown,
                 unsigned char isMidi, const QString &file, const QString &name)
{
    if (isMidi > 1)
        return false;
    const QString f = file.trimmed();
    const QString n = name.trimmed();
    // Built-in sounds and empty slots have no file reference: an empty one
    // must not match them.
    if (f.isEmpty())
        return false;
    bool shownTouched = false;
    auto renameIn = [&](QVector<soundKit> &kits, bool userGroup) {
        for (int k = 0; k < kits.size(); ++k) {
            bool touched = false;
            for (PAD_SETTING &pad : kits[k].pad) {
                if (isMidi) {
                    if (pad.midiFile == f) {
                        pad.midiName = n;
                        touched = true;
                    }
                    continue;
                }
                if (pad.soundFileA == f) {
                    pad.soundNameA = n;
                    touched = true;
                }
                if (pad.soundFileB == f) {
                    pad.soundNameB = n;
                    touched = true;
                }
            }
            // For example, a match in userKits[2] sets shownTouched only when shown is
            // KitSelector::of(true, 2).
            if (touched && shown == KitSelector::of(userGroup, k))
                shownTouched = true;
        }
    };
    renameIn(presetKits, false);
    renameIn(userKits, true);
    return shownTouched;
}

} // namespace padassign
