// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/midinotemap.h"

#include <QSettings>

namespace {

// The settings key under which save() writes and load() reads the note list.
const QString kKey = QStringLiteral("midi/notes");

struct DefaultNote {
    int note;
    int pad;
};

// Each note appears once here and pads are numbered from 0, so several notes can share a pad but
// no note plays two pads.
const DefaultNote kDefault[] = {
    {49, 0}, {57, 0},           // crash
    {51, 1}, {53, 1}, {59, 1},  // ride, bell
    {46, 2},                    // open hi-hat
    {42, 3},                    // closed hi-hat
    {38, 4}, {40, 4},           // snare
    {37, 5}, {39, 5},           // side stick, clap
    {48, 6}, {50, 6},           // high toms
    {45, 7}, {47, 7},           // mid toms
    {41, 8}, {43, 8},           // floor toms
    {54, 9}, {56, 10}, {55, 11}, {52, 12},  // tambourine, cowbell, splash, china
    {35, 13}, {36, 13},         // kick
    {44, 14},                   // pedal hi-hat
};

} // namespace

MidiNoteMap::MidiNoteMap()
{
    resetToDefault();
}

int MidiNoteMap::padOf(int note) const
{
    if (note < 0 || note >= kNotes)
        return -1;
    // Relaxed loads are enough: each note's pad is read alone, with no other data ordered against
    // it.
    return pads[size_t(note)].load(std::memory_order_relaxed);
}

void MidiNoteMap::set(int note, int pad)
{
    if (note < 0 || note >= kNotes)
        return;
    // A pad outside 0-14 stores -1, so set() never leaves an out-of-range pad for padOf() to
    // return.
    pads[size_t(note)].store(pad >= 0 && pad < 15 ? pad : -1, std::memory_order_relaxed);
}

QList<int> MidiNoteMap::notesOf(int pad) const
{
    QList<int> notes;
    // Ascending note order; notesOf(-1) returns every unmapped note.
    for (int n = 0; n < kNotes; ++n)
        if (padOf(n) == pad)
            notes.append(n);
    return notes;
}

void MidiNoteMap::resetToDefault()
{
    // Clearing every note first leaves notes absent from the table unmapped.
    for (auto &p : pads)
        p.store(-1);
    for (const DefaultNote &d : kDefault)
        set(d.note, d.pad);
}

QStringList MidiNoteMap::toStrings() const
{
    QStringList out;
    for (int n = 0; n < kNotes; ++n)
        if (padOf(n) >= 0)
            out.append(QStringLiteral("%1=%2").arg(n).arg(padOf(n) + 1));
    return out;
}

bool MidiNoteMap::fromStrings(const QStringList &entries)
{
    // Built in a local table so the live map is untouched when no entry is usable; a later entry
    // for the same note overrides an earlier one.
    int map[kNotes];
    std::fill(std::begin(map), std::end(map), -1);
    bool any = false;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        bool noteOk = false, padOk = false;
        const int note = parts.size() == 2 ? parts.at(0).trimmed().toInt(&noteOk) : -1;
        const int pad = parts.size() == 2 ? parts.at(1).trimmed().toInt(&padOk) : -1;
        // "38=5" gives note 38, pad 4; "38=16", "x=3" and "1=2=3" are skipped.
        if (!noteOk || !padOk || note < 0 || note >= kNotes || pad < 1 || pad > 15)
            continue;
        map[note] = pad - 1;
        any = true;
    }
    if (!any)
        return false;
    // The whole map is replaced: any note not listed becomes unmapped.
    for (int n = 0; n < kNotes; ++n)
        set(n, map[n]);
    return true;
}

void MidiNoteMap::load(const QSettings &settings)
{
    // Nothing kept (or nothing usable): the General MIDI default.
    if (!fromStrings(settings.value(kKey).toStringList()))
        resetToDefault();
}

void MidiNoteMap::save(QSettings &settings) const
{
    settings.setValue(kKey, toStrings());
}
