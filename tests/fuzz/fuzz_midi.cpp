// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the MIDI engine on arbitrary bytes: open and analyse, the two length
// queries, a bar seek, and playing the song through to its end with a send
// callback that reads every byte it is handed.

#include "media/midiengine.h"
#include "fuzzinput.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct SendCount {
    uint64_t events = 0;
    uint64_t bytes = 0;
};

int countingSend(const unsigned char *bytes, int length, void *context, int start)
{
    require(length >= 0 && length <= 3);
    auto *count = static_cast<SendCount *>(context);
    volatile unsigned sink = 0;
    for (int i = 0; i < length; ++i)
        sink = sink + bytes[i];
    count->events += start ? 1 : 0;
    count->bytes += unsigned(length);
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("midi");
    input.fill(data, size);
    // A few choices of the driver come from the input's last bytes.
    const int targetBar = size > 0 ? data[size - 1] % 6 : 0;
    const int muted = size > 1 ? data[size - 2] % 33 : 32;

    auto m = std::make_unique<TMidi>();
    std::memset(m.get(), 0, sizeof(TMidi));
    TMidiSetting(m.get());
    if (MidiFileOpen(input.localPath.constData(), m.get()) != 0) {
        require(m->data == nullptr);
        return 0;
    }
    is_midi_file(m.get());
    if (muted < 32)
        set_mute_track(m.get(), muted);
    resume(m.get());

    SendCount count;
    Midi_Get_Reverse_Ticks(m.get());
    Midi_Get_Reverse_Time(m.get());
    goto_bar(m.get(), targetBar, countingSend, &count);

    // The rest of the song, from one event to the next as the offline walks
    // of the engine step (a tick at a time would only take longer).
    while (!is_play_back_finish(m.get())) {
        const int64_t next = Midi_Ticks_To_Next_Event(m.get());
        require(next >= 1);
        Midi_play_back(m.get(), next > INT32_MAX ? INT32_MAX : int(next), countingSend, &count, 0);
        require(m->tick_pos >= 0);
    }
    Midi_Get_Reverse_Ticks(m.get());
    stop(m.get());
    Midi_Destroy(m.get());
    return 0;
}
