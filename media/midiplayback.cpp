// SPDX-License-Identifier: GPL-3.0-or-later
// The playback step: advances a loaded song by some ticks and passes every
// due event to the send callback, merging the tracks in time order. Also
// mute, solo, pause, the length queries and the bar seek.

#include "media/midiengine.h"
#include "media/miditrackcursor.h"
#include "media/mididiagnostics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kSysEx = 0xF0;
constexpr uint8_t kEndOfSysEx = 0xF7;
constexpr uint8_t kEndOfTrack = 0x2F;
constexpr uint8_t kTempo = 0x51;
constexpr uint8_t kSmpteOffset = 0x54;
constexpr uint8_t kTimeSignature = 0x58;
constexpr uint8_t kKeySignature = 0x59;

bool isTextMeta(uint8_t type) { return type >= 0x01 && type <= 0x09; }

int channelMessageLength(uint8_t status)
{
    const uint8_t high = status & 0xF0;
    if (high == 0xC0 || high == 0xD0)
        return 2;
    return (high >= 0x80 && high <= 0xE0) ? 3 : 0;
}

// Whether the whole of the track's next event lies within the track. An event
// cut off by the end of its chunk is never passed on in part; the track ends
// there instead.
bool nextEventComplete(const TMidi *m, int track)
{
    MidiTrackCursor c(m, track);
    uint8_t status = 0;
    if (!c.get(status))
        return false;
    if (status < 0x80) {
        c.pending = status;
        status = m->running_status[track];
    }
    if (const int length = channelMessageLength(status))
        return c.skip(uint64_t(length - 1));
    if (status == kSysEx) {
        uint8_t b = 0;
        do {
            if (!c.get(b))
                return false;
        } while (b != kEndOfSysEx);
        return true;
    }
    if (status >= 0xF1 && status <= 0xF3)
        return c.skip(1);
    if (status != kMeta)
        return true;

    uint8_t type = 0;
    if (!c.get(type))
        return false;
    uint32_t length = 0;
    uint8_t lengthByte = 0;
    switch (type) {
    case kEndOfTrack: return c.skip(1);
    case kTempo: return c.get(lengthByte) && c.skip(lengthByte);
    case kSmpteOffset: return c.skip(6);
    case kTimeSignature: return c.skip(5);
    case kKeySignature: return c.skip(3);
    default: return c.vlq(length) && c.skip(length);
    }
}

class EventSender {
public:
    EventSender(MidiSendFunc send, void *context) : send_(send), context_(context) {}
    void event(const uint8_t *bytes, int length) const
    {
        if (send_)
            send_(bytes, length, context_, 1);
    }
    void start(uint8_t b) const { event(&b, 1); }
    void more(uint8_t b) const
    {
        if (send_)
            send_(&b, 1, context_, 0);
    }

private:
    MidiSendFunc send_;
    void *context_;
};

void printText(uint8_t type, MidiTrackCursor &c, uint32_t length)
{
    const char *label = nullptr;
    switch (type) {
    case 0x01: label = "in midi text:"; break;
    case 0x04: label = "in midi Instrument:"; break;
    case 0x05: label = "in midi Lyric:"; break;
    case 0x06: label = "in midi Marker:"; break;
    default: break;
    }
    if (!label) {
        c.skip(length);
        return;
    }
    // Read byte by byte whether logged or not, so playback moves the same.
    const bool logged = lcMidiText().isDebugEnabled();
    QByteArray text;
    uint8_t b = 0;
    for (uint32_t k = 0; k < length && c.get(b); ++k) {
        if (logged)
            text.append(char(b));
    }
    if (logged)
        mididiagnostics::logTextEvent(label, text);
}

// Every track has ended: the one end-of-track of the merged stream.
void endTrack(TMidi *m, int track, uint8_t lengthByte, const EventSender &out)
{
    m->track_done[track] = 1;
    if (is_all_track_finished(m)) {
        out.start(kMeta);
        out.more(kEndOfTrack);
        out.more(lengthByte);
    }
}

void handleMeta(TMidi *m, int track, MidiTrackCursor &c, const EventSender &out)
{
    uint8_t type = 0;
    c.get(type);
    if (isTextMeta(type)) {
        uint32_t length = 0;
        c.vlq(length);
        printText(type, c, length);
        return;
    }
    uint8_t b = 0;
    auto pass = [&]() {
        c.get(b);
        out.more(b);
        return b;
    };
    if (type == kEndOfTrack) {
        c.get(b);
        endTrack(m, track, b, out);
        return;
    }
    out.start(kMeta);
    out.more(type);
    switch (type) {
    case kTempo: {
        const uint8_t length = pass();
        uint32_t tempo = 0;
        for (int k = 0; k < length; ++k)
            tempo = (tempo << 8) | pass();
        const double scaled = double(tempo) * double(m->tempo_rate);
        m->tempo = (std::isfinite(scaled) && scaled >= 0 && scaled < 9.0e18) ? int64_t(scaled)
                                                                             : int64_t(tempo);
        if (m->on_tempo)
            m->on_tempo(int(tempo));
        break;
    }
    case kSmpteOffset:
        for (int k = 0; k < 6; ++k)
            pass();
        break;
    case kTimeSignature: {
        pass();
        m->ts_numerator = pass();
        const uint8_t exponent = pass();
        // A beat shorter than a 2^-30 note is nonsense; keep the shift defined.
        m->ts_denominator = 1 << (exponent < 30 ? exponent : 30);
        m->ts_clocks = pass();
        m->ts_32nds = pass();
        if (m->on_time_signature)
            m->on_time_signature(m->ts_numerator, exponent, m->ts_32nds);
        break;
    }
    case kKeySignature:
        pass();
        m->key_sf = int8_t(pass());
        m->key_mi = pass();
        break;
    default: {
        uint32_t length = 0;
        do {
            pass();
            length = (length << 7) + (b & 0x7F);
        } while (b & 0x80);
        for (uint32_t k = 0; k < length; ++k)
            pass();
        break;
    }
    }
}

void handleSystem(uint8_t status, MidiTrackCursor &c, const EventSender &out)
{
    out.start(status);
    uint8_t b = 0;
    if (status == kSysEx) {
        do {
            if (!c.get(b))
                return;
            out.more(b);
        } while (b != kEndOfSysEx);
    } else if (status >= 0xF1 && status <= 0xF3) {
        c.get(b);
        out.more(b);
    }
}

// Handles the track's next event. Returns false when the track has no whole
// event left: it is then treated as having reached its end-of-track.
bool handleEvent(TMidi *m, int track, const EventSender &out)
{
    if (!nextEventComplete(m, track))
        return false;
    MidiTrackCursor c(m, track);
    uint8_t status = 0;
    c.get(status);
    if (status < 0x80) {
        c.pending = status;
        status = m->running_status[track];
    }
    if (const int length = channelMessageLength(status)) {
        uint8_t message[3] = {status, 0, 0};
        for (int k = 1; k < length; ++k)
            c.get(message[k]);
        c.commit(m, track);
        m->running_status[track] = status;
        if (!m->track_mute[track])
            out.event(message, length);
        return true;
    }
    if (status == kMeta)
        handleMeta(m, track, c, out);
    else if (status >= 0xF0)
        handleSystem(status, c, out);
    c.commit(m, track);
    if (status >= 0xF0)
        m->running_status[track] = status;
    return true;
}

bool readDelta(TMidi *m, int track)
{
    MidiTrackCursor c(m, track);
    uint32_t delta = 0;
    if (!c.vlq(delta))
        return false;
    c.commit(m, track);
    m->track_wait[track] += delta;
    return true;
}

int clampTicks(int64_t ticks)
{
    return ticks > INT_MAX ? INT_MAX : int(ticks);
}

} // namespace

int Midi_play_back(TMidi *m, int ticks, MidiSendFunc send, void *context, int /*reserved*/)
{
    if (!m)
        return 0;
    if (ticks < 0) {
        int64_t wait = m->track_wait[0];
        for (int i = 0; i < m->track_count; ++i) {
            if (m->track_wait[i] < wait)
                wait = m->track_wait[i];
        }
        ticks = wait < 1 ? 1 : clampTicks(wait);
    }
    const EventSender out(send, context);
    int ended = 0;
    if (!(m->flags & kMidiPaused)) {
        m->tick_pos += ticks;
        const int64_t beatTicks = int64_t(m->beat_ticks) + ticks;
        m->beat_ticks = beatTicks > INT32_MAX ? INT32_MAX : int32_t(beatTicks);
        const int64_t perBeat = Midi_Ticks_Per_Beat(m);
        if (m->beat_ticks >= perBeat) {
            m->beat_ticks -= int32_t(perBeat);
            if (m->beat < INT32_MAX)
                ++m->beat;
            if (m->beat == m->ts_numerator) {
                m->beat = 0;
                if (m->bar < INT32_MAX)
                    ++m->bar;
            }
            if (m->on_beat)
                m->on_beat(0);
        }
        for (int i = 0; i < m->track_count; ++i) {
            if (m->track_done[i])
                ++ended;
            m->track_wait[i] -= ticks;
            while (!m->track_done[i] && !(m->flags & kMidiPaused) && m->track_wait[i] <= 0) {
                if (!handleEvent(m, i, out) || (!m->track_done[i] && !readDelta(m, i))) {
                    // Out of bytes: the track ends as if its end-of-track came here.
                    if (!m->track_done[i])
                        endTrack(m, i, 0, out);
                    break;
                }
            }
        }
    }
    if (ended == m->track_count)
        m->playing = 0;
    return ticks;
}

int is_play_back_finish(TMidi *m)
{
    return (!m || m->playing == 0) ? 1 : 0;
}

void set_mute_track(TMidi *m, int track)
{
    if (m && track >= 0 && track < kMidiMaxTracks)
        m->track_mute[track] = 1;
}

void set_solo_track(TMidi *m, int track)
{
    if (!m)
        return;
    for (int i = 0; i < m->track_count; ++i)
        m->track_mute[i] = (i == track) ? 0 : 1;
}

void pause(TMidi *m)
{
    if (m)
        m->flags |= kMidiPaused;
}

void resume(TMidi *m)
{
    if (m)
        m->flags &= uint8_t(~kMidiPaused);
}

int get_0_tick_event(TMidi *m)
{
    if (!m)
        return 0;
    const uint8_t paused = m->flags & kMidiPaused;
    m->flags &= uint8_t(~kMidiPaused);
    const int result = Midi_play_back(m, 0, nullptr, nullptr, 0);
    m->flags = uint8_t((m->flags & ~kMidiPaused) | paused);
    return result;
}

int64_t Midi_Ticks_To_Next_Event(const TMidi *m)
{
    int64_t next = 0;
    bool any = false;
    for (int i = 0; i < m->track_count; ++i) {
        if (m->track_done[i])
            continue;
        if (!any || m->track_wait[i] < next)
            next = m->track_wait[i];
        any = true;
    }
    return (!any || next < 1) ? 1 : next;
}

// The two length queries step to the next event at once instead of one tick
// or one automatic step at a time; the sums are the same.
int64_t Midi_Get_Reverse_Ticks(TMidi *m)
{
    if (!m)
        return 0;
    TMidi kept = *m;
    m->flags &= uint8_t(~kMidiPaused);
    m->playing = 1;
    int64_t total = Midi_play_back(m, 0, nullptr, nullptr, 0);
    // The position goes back, but the signature and tempo due now stay.
    kept.ts_numerator = m->ts_numerator;
    kept.ts_denominator = m->ts_denominator;
    kept.tempo = m->tempo;
    while (!is_play_back_finish(m))
        total += Midi_play_back(m, clampTicks(Midi_Ticks_To_Next_Event(m)), nullptr, nullptr, 0);
    *m = kept;
    return total;
}

int64_t Midi_Get_Reverse_Time(TMidi *m)
{
    if (!m)
        return 0;
    const TMidi snapshot = *m;
    m->flags &= uint8_t(~kMidiPaused);
    m->playing = 1;
    Midi_play_back(m, 0, nullptr, nullptr, 0);
    int64_t tempo = m->tempo;
    int64_t division = m->division;
    int64_t count = 1;
    int64_t time = 0;
    // Wide arithmetic: absurd tempos and gaps must not overflow.
    auto addSpan = [&]() {
        if (division == 0)
            return;
        const __int128 sum = __int128(time) + __int128(count) * tempo / division;
        time = sum > INT64_MAX ? INT64_MAX : sum < INT64_MIN ? INT64_MIN : int64_t(sum);
    };
    while (!is_play_back_finish(m)) {
        count += Midi_play_back(m, clampTicks(Midi_Ticks_To_Next_Event(m)), nullptr, nullptr, 0);
        if (m->tempo != tempo || m->division != division) {
            addSpan();
            count = 0;
            tempo = m->tempo;
            division = m->division;
        }
    }
    addSpan();
    *m = snapshot;
    return time;
}

namespace {

constexpr int kControllers = 128;
constexpr int kChannels = 16;
constexpr uint8_t kUnseen = 0xFF;

int collectController(const unsigned char *bytes, int length, void *context, int /*start*/)
{
    if (length == 3 && (bytes[0] & 0xF0) == 0xB0) {
        auto *table = static_cast<uint8_t *>(context);
        table[(bytes[1] & 0x7F) * kChannels + (bytes[0] & 0x0F)] = bytes[2];
    }
    return 1;
}

// The beat counters of the playback step, advanced in closed form: the same
// values as that many one-tick steps with nothing due, without the steps.
class BeatClock
{
public:
    explicit BeatClock(const TMidi *m)
        : perBeat(Midi_Ticks_Per_Beat(m)), ticks(m->beat_ticks), beat(m->beat), bar(m->bar),
          numerator(m->ts_numerator)
    {
    }

    void store(TMidi *m) const
    {
        m->beat_ticks = saturate(ticks);
        m->beat = saturate(beat);
        m->bar = saturate(bar);
    }

    // Runs up to `steps` one-tick steps and stops right after the step that
    // brings the bar to `target`. Returns the steps run.
    int64_t run(int64_t steps, int64_t target)
    {
        int64_t done = 0;
        while (done < steps && !reached) {
            const int64_t left = steps - done;
            if (perBeat <= 1 || ticks + 1 >= perBeat) {
                // Every step counts a beat: always when a beat is at most one
                // tick long, otherwise until the ticks are back below a beat.
                int64_t stretch = left;
                if (perBeat >= 2)
                    stretch = std::min(left, (ticks + 1 - perBeat) / (perBeat - 1) + 1);
                const int64_t counted = countBeats(stretch, target);
                ticks += counted - counted * perBeat;
                done += counted;
                continue;
            }
            const int64_t toBeat = perBeat - ticks;
            if (left < toBeat) {
                ticks += left;
                done += left;
                break;
            }
            const int64_t possible = 1 + (left - toBeat) / perBeat;
            const int64_t counted = countBeats(possible, target);
            const int64_t used = toBeat + (counted - 1) * perBeat;
            done += used;
            ticks = 0;
            if (!reached) {
                ticks = left - used;
                done = steps;
            }
        }
        return done;
    }

private:
    static int32_t saturate(int64_t v)
    {
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
    }

    // Counts up to `beats` beats; stops at the one that makes the bar `target`.
    int64_t countBeats(int64_t beats, int64_t target)
    {
        if (numerator < 1 || beat < 0 || beat >= numerator) {
            beat += beats;   // the bar can no longer change
            return beats;
        }
        if (target > bar) {
            const int64_t needed = (numerator - beat) + (target - bar - 1) * numerator;
            if (needed <= beats) {
                beat = 0;
                bar = target;
                reached = true;
                return needed;
            }
        }
        const int64_t total = beat + beats;
        bar += total / numerator;
        beat = total % numerator;
        return beats;
    }

    int64_t perBeat;
    int64_t ticks;
    int64_t beat;
    int64_t bar;
    int64_t numerator;
    bool reached = false;
};

// Moves the song on by ticks in which no track has an event due.
void passQuietTicks(TMidi *m, int64_t steps, int target)
{
    BeatClock clock(m);
    steps = clock.run(steps, target);
    clock.store(m);
    m->tick_pos += steps;
    for (int i = 0; i < m->track_count; ++i)
        m->track_wait[i] -= steps;
}

} // namespace

int goto_bar(TMidi *m, int bar, MidiSendFunc send, void *context)
{
    if (!m)
        return 0;
    const uint8_t paused = m->flags & kMidiPaused;
    const auto onBeat = m->on_beat;
    std::unique_ptr<TMidi> work(new TMidi(*m));
    std::unique_ptr<uint8_t[]> controllers(new uint8_t[kControllers * kChannels]);
    std::memset(controllers.get(), kUnseen, kControllers * kChannels);

    work->on_beat = nullptr;
    if (bar < work->bar)
        stop(work.get());
    work->key_sf = 0;
    work->key_mi = 0;
    std::memset(work->track_mute, 0, sizeof work->track_mute);
    work->flags &= uint8_t(~kMidiPaused);
    work->playing = 1;

    // One tick at a time, except that the ticks before the next event pass
    // at once: the seek then takes time in proportion to the events.
    Midi_play_back(work.get(), 0, collectController, controllers.get(), 0);
    while (!is_play_back_finish(work.get()) && work->bar != bar) {
        const int64_t quiet = Midi_Ticks_To_Next_Event(work.get()) - 1;
        if (quiet > 0) {
            passQuietTicks(work.get(), quiet, bar);
            if (work->bar == bar)
                break;
        }
        Midi_play_back(work.get(), 1, collectController, controllers.get(), 0);
    }

    *m = *work;
    m->flags = uint8_t((m->flags & ~kMidiPaused) | paused);
    m->on_beat = onBeat;

    for (int controller = 0; controller < kControllers; ++controller) {
        for (int channel = 0; channel < kChannels; ++channel) {
            const uint8_t value = controllers[controller * kChannels + channel];
            if (value == kUnseen || !send)
                continue;
            const uint8_t message[3] = {uint8_t(0xB0 | channel), uint8_t(controller), value};
            send(message, 3, context, 0);
        }
    }
    return m->bar;
}
