// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a MIDI file, checking its chunks and rewinding it; the tempo and
// tick arithmetic.

#include "media/midiengine.h"
#include "media/miditrackcursor.h"

#include "app/regularfile.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// The header is "MThd", a 32-bit length that must be 6, then 16-bit format, track count and
// division.
constexpr int kHeaderSize = 14;
constexpr int kChunkHeaderSize = 8;

uint32_t be32(const unsigned char *p)
{
    // Big-endian: bytes 00 00 01 E0 give 480.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint16_t be16(const unsigned char *p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

bool headerValid(const TMidi *m)
{
    if (!m->data || m->file_size < uint64_t(kHeaderSize))
        return false;
    if (std::memcmp(m->data, "MThd", 4) != 0 || be32(m->data + 4) != 6)
        return false;
    const uint16_t format = be16(m->data + 8);
    // Only formats 0 and 1 are accepted.
    return format == 0 || format == 1;
}

int cappedTrackCount(const TMidi *m)
{
    const int count = be16(m->data + 10);
    // Tracks past kMidiMaxTracks are never located or played.
    return count > kMidiMaxTracks ? kMidiMaxTracks : count;
}

// Locates the track chunks one after the other from the end of the header.
// Each track's reads are bounded by its chunk and by the end of the file.
bool locateTracks(TMidi *m, int count)
{
    uint64_t start = kHeaderSize;
    for (int i = 0; i < count; ++i) {
        // Each chunk header must lie wholly inside the file.
        if (start + kChunkHeaderSize > m->file_size)
            return false;
        const unsigned char *chunk = m->data + start;
        const uint32_t length = be32(chunk + 4);
        m->track_pos[i] = uint32_t(start + kChunkHeaderSize);
        m->track_len[i] = length;
        if (std::memcmp(chunk, "MTrk", 4) != 0)
            return false;
        const uint64_t end = start + kChunkHeaderSize + length;
        // The read end is clamped to the file while start moves by the declared length: a
        // 1000-byte file whose chunk at 900 claims 500 bytes reads to 1000, and any next track
        // then starts past the end and fails the check above.
        m->track_end[i] = uint32_t(end < m->file_size ? end : m->file_size);
        start = end;
    }
    return true;
}

void releaseSong(TMidi *m)
{
    // With track_count 0 every per-track loop does nothing after a failed load.
    std::free(m->data);
    m->data = nullptr;
    if (m->file)
        std::fclose(m->file);
    m->file = nullptr;
    m->track_count = 0;
}

int analyze(TMidi *m, bool keepFirstDelta)
{
    // The two analyze variants report a bad file with different codes.
    const int formatError = keepFirstDelta ? 13 : 11;
    if (!m)
        return formatError;
    std::memset(m->pending, 0xFF, sizeof m->pending);
    if (!headerValid(m)) {
        releaseSong(m);
        return formatError;
    }
    m->tick_pos = 0;
    m->track_count = int16_t(cappedTrackCount(m));
    m->division = be16(m->data + 12);
    // The starting tempo until a tempo event; get_midi_tempo gives 60000000 / 600000 = 100.
    m->tempo = 600000;
    m->tempo_rate = 1.0f;
    // A zero rate, as left by TMidiNew's calloc, is made 1.
    if (keepFirstDelta || m->timer_rate == 0.0f)
        m->timer_rate = 1.0f;
    m->ts_numerator = 4;
    m->ts_denominator = 4;
    m->ts_clocks = 24;
    m->ts_32nds = 8;
    m->beat = 0;
    m->bar = 0;

    if (!locateTracks(m, m->track_count)) {
        releaseSong(m);
        return formatError;
    }
    for (int i = 0; i < m->track_count; ++i) {
        m->track_done[i] = 0;
        m->track_wait[i] = 0;
        MidiTrackCursor cursor(m, i);
        uint32_t delta = 0;
        // A track too short for its first delta-time ends at its first step.
        cursor.vlq(delta);
        // Each track's cursor is committed past its first delta-time here.
        cursor.commit(m, i);
        m->track_wait[i] += delta;
    }

    m->key_sf = 0;
    m->key_mi = 0;
    std::memset(m->track_mute, 0, sizeof m->track_mute);
    // The song starts paused; playback advances nothing until the flag is cleared.
    m->flags |= kMidiPaused;
    for (int i = 0; i < kMidiMaxTracks; ++i) {
        m->pending[i] = 0xFF;
        m->track_done[i] = 0;
        // Midi_Analyze zeroes every wait, so each track's first event is due at tick 0 although
        // its delta was consumed; Midi_Analyze_Without_0_tick keeps those deltas as waits.
        if (!keepFirstDelta)
            m->track_wait[i] = 0;
    }
    m->bar = 0;
    m->beat = 0;
    m->playing = 1;
    m->beat_ticks = 0;
    return 0;
}

} // namespace

TMidi *TMidiNew()
{
    auto *m = static_cast<TMidi *>(std::calloc(1, sizeof(TMidi)));
    return m ? TMidiSetting(m) : nullptr;
}

TMidi *TMidiSetting(TMidi *m)
{
    if (!m)
        return nullptr;
    m->op.MidiFileOpen = MidiFileOpen;
    m->op.Midi_Analyze = Midi_Analyze;
    m->op.Midi_Destroy = Midi_Destroy;
    m->op.Midi_play_back = Midi_play_back;
    m->op.set_mute_track = set_mute_track;
    m->op.is_play_back_finish = is_play_back_finish;
    m->op.set_solo_track = set_solo_track;
    m->op.pause = pause;
    m->op.resume = resume;
    m->op.Midi_Get_Reverse_Ticks = Midi_Get_Reverse_Ticks;
    m->op.Midi_Get_Reverse_Time = Midi_Get_Reverse_Time;
    m->op.stop = stop;
    return m;
}

int MidiFileOpen(const char *path, TMidi *m)
{
    if (!m)
        return 10;
    m->data = nullptr;
    m->file = nullptr;
    // Read only: the song is never written back, and a write-protected file
    // must convert like any other. A FIFO or a device is refused before
    // anything waits on it.
    regularfile::Status status = regularfile::Status::Failed;
    // Nothing is read when the path is null or openDescriptor fails; a descriptor that fdopen
    // rejects is closed here.
    const int fd = path ? regularfile::openDescriptor(path, &status) : -1;
    FILE *file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        if (fd >= 0)
            ::close(fd);
        return 10;
    }
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    // Track positions are 32-bit; anything larger is not a file we can read.
    if (size < 0 || uint64_t(size) > UINT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return 10;
    }
    // The header first: a file that is no MIDI file is not read on.
    unsigned char header[kHeaderSize];
    const size_t headerRead = std::fread(header, 1, sizeof header, file);
    // Code 11 marks a file that is not a format 0 or 1 MIDI file; 10 marks an open or read
    // failure.
    if (headerRead < sizeof header || std::memcmp(header, "MThd", 4) != 0 || be32(header + 4) != 6
        || be16(header + 8) > 1) {
        std::fclose(file);
        m->track_count = 0;
        return 11;
    }
    // The whole file is held in memory, and the header already read is copied in rather than read
    // again.
    auto *data = static_cast<unsigned char *>(std::malloc(size_t(size)));
    if (data)
        std::memcpy(data, header, sizeof header);
    const size_t rest = size_t(size) - sizeof header;
    if (!data || std::fread(data + sizeof header, 1, rest, file) != rest) {
        std::free(data);
        std::fclose(file);
        return 10;
    }
    // The FILE stays open until releaseSong closes it.
    m->file = file;
    m->data = data;
    m->file_size = uint64_t(size);
    m->playing = 1;
    m->on_beat = nullptr;
    for (int i = 0; i < kMidiMaxTracks; ++i) {
        m->track_pos[i] = 0;
        m->track_end[i] = 0;
        m->pending[i] = 0xFF;
    }
    // On failure analyze has already freed the data and closed the file.
    return Midi_Analyze(m);
}

int Midi_Analyze(TMidi *m)
{
    return analyze(m, false);
}

int Midi_Analyze_Without_0_tick(TMidi *m)
{
    return analyze(m, true);
}

int Midi_Destroy(TMidi *m)
{
    if (m)
        releaseSong(m);
    return 1;
}

int stop(TMidi *m)
{
    // Stopping re-analyzes the loaded data: position, bar, waits and mutes return to the start,
    // tempo to the default, and the song is paused.
    return Midi_Analyze(m);
}

int is_midi_file(TMidi *m)
{
    if (!m || !headerValid(m))
        return 0;
    // Locating tracks also rewrites the track positions and ends as it goes.
    return locateTracks(m, cappedTrackCount(m)) ? 1 : 0;
}

int is_all_track_finished(TMidi *m)
{
    // A null song counts as finished.
    if (!m)
        return 1;
    for (int i = 0; i < m->track_count; ++i) {
        if (!m->track_done[i])
            return 0;
    }
    return 1;
}

int get_midi_tempo(TMidi *m)
{
    if (!m || m->tempo <= 0)
        return 0;
    // Beats per minute from microseconds per beat: 500000 gives 120.
    return int(60000000 / m->tempo);
}

int set_midi_tempo(TMidi *m, int beats)
{
    if (!m)
        return 0;
    if (beats <= 0)
        return int(m->tempo);
    // beats 100 gives t 500000; over a tempo of 600000 tempo_rate becomes 0.833, which later tempo
    // events are scaled by during playback.
    const int32_t t = 50000000 / beats;
    m->tempo_rate = m->tempo > 0 ? float(t) / float(m->tempo) : 1.0f;
    m->tempo = t;
    return t;
}

void set_midi_tempo_by_timer(TMidi *m, int period)
{
    if (!m || period == 0 || m->tempo <= 0)
        return;
    const int64_t beatsPerMinute = 60000000 / m->tempo;
    // A tempo of 500000 (120 per minute) with period 60 gives a timer_rate of 2.0.
    m->timer_rate = float(beatsPerMinute) / float(period);
}

void Resume_tempo_rate(TMidi *m)
{
    if (m)
        m->timer_rate = 1.0f;
}

namespace {
// Microseconds per tick, truncated to 32 bits; 0 when it cannot be known.
int32_t microsecondsPerTick(const TMidi *m)
{
    if (!m || m->division <= 0)
        return 0;
    // Tempo 500000 over division 480 gives 1041.
    return int32_t(m->tempo / m->division);
}
} // namespace

int ms_to_tick(TMidi *m, unsigned int ms)
{
    const int32_t u = microsecondsPerTick(m);
    if (u <= 0)
        return 0;
    // 1000 ms at 1041 microseconds per tick gives 1000000 / 1041 = 960 ticks.
    return int32_t(uint32_t(ms) * 1000u) / u;
}

int tick_to_ms(TMidi *m, unsigned int ticks)
{
    const int32_t u = microsecondsPerTick(m);
    if (u <= 0)
        return 0;
    // 960 ticks at 1041 gives 999360 / 1000 = 999 ms.
    return int32_t(uint32_t(ticks) * uint32_t(u)) / 1000;
}

int64_t Midi_Ticks_Per_Beat(const TMidi *m)
{
    if (!m || m->ts_denominator <= 0)
        return 0;
    // Division 480 gives 480 ticks per beat in 4/4 and 240 in 6/8.
    return (m->division * 4) / m->ts_denominator;
}

int next_tick_bar(TMidi *m)
{
    if (!m)
        return 0;
    if (m->flags & kMidiPaused)
        return m->bar;
    // Mirrors Midi_play_back's beat rollover: in 4/4 with 480 ticks per beat, beat 3 and
    // beat_ticks 479, the next tick ends the bar and bar + 1 is returned.
    if (m->beat_ticks + 1 < Midi_Ticks_Per_Beat(m))
        return m->bar;
    if (m->beat + 1 != m->ts_numerator)
        return m->bar;
    return m->bar + 1;
}
