// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDIENGINE_H
#define MIDIENGINE_H

// The MIDI engine: free functions over one plain record, TMidi. A song is
// loaded whole into memory, its track chunks are located, and the playback
// step walks all tracks in time order, handing every due event to a send
// callback. Plain C++ with stdio; no Qt.
//
// Return codes: 0 success, 10 file cannot be opened or read, 11 format
// error (Midi_Analyze), 13 format error (Midi_Analyze_Without_0_tick).

#include <cstdint>
#include <cstdio>

constexpr int kMidiMaxTracks = 32;

struct TMidi;

// Receives the bytes of one event or part of one. start = 1: the bytes begin
// a new event (a delta-time belongs in front of them); 0: they continue it.
// The result is ignored.
typedef int (*MidiSendFunc)(const unsigned char *bytes, int length, void *context, int start);

// The operation table, filled by TMidiSetting.
struct TMidiOperations {
    int (*MidiFileOpen)(const char *path, TMidi *m);
    int (*Midi_Analyze)(TMidi *m);
    int (*Midi_Destroy)(TMidi *m);
    int (*Midi_play_back)(TMidi *m, int ticks, MidiSendFunc send, void *context, int reserved);
    void (*set_mute_track)(TMidi *m, int track);
    int (*is_play_back_finish)(TMidi *m);
    void (*set_solo_track)(TMidi *m, int track);
    void (*pause)(TMidi *m);
    void (*resume)(TMidi *m);
    int64_t (*Midi_Get_Reverse_Ticks)(TMidi *m);
    int64_t (*Midi_Get_Reverse_Time)(TMidi *m);
    int (*stop)(TMidi *m);
};

// Trivially copyable on purpose: the length queries and the bar seek work on
// whole copies of it (the copies share `data` and `file`).
struct TMidi {
    TMidiOperations op;
    void (*on_beat)(int);
    void (*on_time_signature)(int numerator, int denominatorExponent, int thirtySecondsPerQuarter);
    void (*on_tempo)(int tempo);
    FILE *file;
    uint64_t file_size;
    unsigned char *data;
    uint32_t track_pos[kMidiMaxTracks];   // next byte of each track in data
    uint32_t track_len[kMidiMaxTracks];   // chunk length as stored
    int16_t track_count;
    int64_t tempo;                        // microseconds per quarter, x tempo_rate
    float tempo_rate;
    float timer_rate;
    int64_t division;
    int64_t track_wait[kMidiMaxTracks];   // ticks until the next event is due
    uint8_t running_status[kMidiMaxTracks];
    uint8_t track_done[kMidiMaxTracks];
    int32_t ts_numerator;
    int32_t ts_denominator;
    int32_t ts_clocks;
    int32_t ts_32nds;
    int64_t tick_pos;
    int32_t key_sf;
    int32_t key_mi;
    uint8_t track_mute[kMidiMaxTracks];
    uint8_t flags;                        // bit 0: paused
    int32_t playing;
    int32_t beat;
    int32_t bar;
    int32_t beat_ticks;
    uint8_t pending[kMidiMaxTracks];      // byte pushed back, 0xFF = none
    // Index in data just past each track: the end of its chunk, or of the
    // file when the chunk claims more. Reads never go beyond it.
    uint32_t track_end[kMidiMaxTracks];
};

constexpr uint8_t kMidiPaused = 0x01;

// Record set-up and release. TMidiNew returns a zero-filled heap record
// (release it with free() after Midi_Destroy).
TMidi *TMidiNew();
TMidi *TMidiSetting(TMidi *m);
int MidiFileOpen(const char *path, TMidi *m);
int Midi_Analyze(TMidi *m);
int Midi_Analyze_Without_0_tick(TMidi *m);
int Midi_Destroy(TMidi *m);
int stop(TMidi *m);
int is_midi_file(TMidi *m);
int is_all_track_finished(TMidi *m);

// Tempo and tick arithmetic.
int get_midi_tempo(TMidi *m);
int set_midi_tempo(TMidi *m, int beats);
void set_midi_tempo_by_timer(TMidi *m, int period);
void Resume_tempo_rate(TMidi *m);
int ms_to_tick(TMidi *m, unsigned int ms);
int tick_to_ms(TMidi *m, unsigned int ticks);
int next_tick_bar(TMidi *m);
// Ticks in one beat: (division x 4) / ts_denominator (0 without a valid
// time signature).
int64_t Midi_Ticks_Per_Beat(const TMidi *m);

// Playback.
int Midi_play_back(TMidi *m, int ticks, MidiSendFunc send, void *context, int reserved);
int is_play_back_finish(TMidi *m);
void set_mute_track(TMidi *m, int track);
void set_solo_track(TMidi *m, int track);
void pause(TMidi *m);
void resume(TMidi *m);
int get_0_tick_event(TMidi *m);
int64_t Midi_Get_Reverse_Ticks(TMidi *m);
int64_t Midi_Get_Reverse_Time(TMidi *m);
int goto_bar(TMidi *m, int bar, MidiSendFunc send, void *context);

// Ticks until the next event of a track that has not ended (at least 1; 1
// when every track has ended). Stepping by this many ticks at once passes on
// exactly the events that stepping one tick at a time would, so offline walks
// take time in proportion to the events rather than to the ticks. Only the
// beat and bar counters differ, since a step counts at most one beat.
int64_t Midi_Ticks_To_Next_Event(const TMidi *m);

#endif // MIDIENGINE_H
