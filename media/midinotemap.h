// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDINOTEMAP_H
#define MIDINOTEMAP_H

// Which pad a MIDI note plays. Read on the MIDI thread for every note while
// the window may change it, so each note's pad is an atomic.
//
// The default follows the General MIDI drum notes:
//   PAD1 49 57 crash    PAD2 51 53 59 ride     PAD3 46 open hi-hat
//   PAD4 42 closed hh   PAD5 38 40 snare       PAD6 37 39 side stick, clap
//   PAD7 48 50 high tom PAD8 45 47 mid tom     PAD9 41 43 floor tom
//   EXT TRIG1-4 54 tambourine, 56 cowbell, 55 splash, 52 china
//   FOOT SW1 35 36 kick FOOT SW2 44 pedal hi-hat
// In the settings the map is "midi/notes", a list of "note=pad" with pads
// numbered 1-15 (10-13 EXT TRIG1-4, 14-15 FOOT SW1-2).

#include <QStringList>

#include <array>
#include <atomic>

class QSettings;

class MidiNoteMap
{
public:
    static constexpr int kNotes = 128;

    MidiNoteMap();

    // The pad (0-14) of note, or -1.
    int padOf(int note) const;
    // Maps note to pad; pad -1 unmaps it.
    void set(int note, int pad);
    // The notes that play pad.
    QList<int> notesOf(int pad) const;
    void resetToDefault();

    // "note=pad" entries, pads numbered from 1.
    QStringList toStrings() const;
    // False (and the map unchanged) when the list holds no valid entry.
    bool fromStrings(const QStringList &entries);

    void load(const QSettings &settings);
    void save(QSettings &settings) const;

private:
    std::array<std::atomic_int, kNotes> pads;
};

#endif // MIDINOTEMAP_H
