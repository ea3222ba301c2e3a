// Fuzzes the single-track MIDI writer on arbitrary source bytes. Whatever it
// writes with result 0 must be a file that the engine opens again and plays
// to its end, with a track length that matches the file.

#include "media/midiengine.h"
#include "media/singletrackmidi.h"
#include "fuzzinput.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {
void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("midi");
    static FuzzInputFile output("single-track");
    input.fill(data, size);
    output.fill(nullptr, 0);

    const int code = create_single_track_midi(input.localPath.constData(),
                                              output.localPath.constData());
    require(code == 0 || code == 11 || code == 13);
    if (code != 0)
        return 0;

    require(output.length() >= 22 + 8);
    auto m = std::make_unique<TMidi>();
    std::memset(m.get(), 0, sizeof(TMidi));
    TMidiSetting(m.get());
    require(MidiFileOpen(output.localPath.constData(), m.get()) == 0);
    require(m->track_count == 1);
    require(uint64_t(m->track_len[0]) + 22 == m->file_size);
    resume(m.get());
    while (!is_play_back_finish(m.get()))
        Midi_play_back(m.get(), -1, nullptr, nullptr, 0);
    Midi_Destroy(m.get());
    return 0;
}
