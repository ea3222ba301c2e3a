// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SINGLETRACKMIDI_H
#define SINGLETRACKMIDI_H

// Rewrites a format 0 or 1 MIDI file as a format 0 file with one track: the
// song is stepped through the MIDI engine and every event that falls due is
// written with its delta-time. Text-type meta events and all but the last
// end-of-track are left out; the track closes with two end-of-track events.

#include <cstdint>
#include <cstdio>

// Context of MidiSend.
struct MidiOutCtx {
    FILE *out;
    uint32_t delta;   // ticks since the last event written
};

// Status byte of the last event written, for running status. Shared by all
// conversions, which run one at a time.
extern signed char last_status;

// Codes: 0 done; 10 source cannot be opened; 11 source is not a valid
// format 0/1 file; 20 output cannot be created or written (nothing is then
// left under the output name).
unsigned char create_single_track_midi(const char *source, const char *output);

// Send callback of the engine; context is a MidiOutCtx. Always returns 1.
int MidiSend(const unsigned char *bytes, int length, void *context, int start);

// Writes value as a variable-length quantity into buffer (at least 5 bytes)
// and returns the byte count, 1 to 5.
int pack_int_to_meta(unsigned char *buffer, uint32_t value);

#endif // SINGLETRACKMIDI_H
