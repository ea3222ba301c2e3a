// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the single-track MIDI writer on arbitrary source bytes. Whatever it
// writes with result 0 must be a file that the engine opens again and plays
// to its end, with a track length that matches the file.

#include "media/midiengine.h"
#include "media/singletrackmidi.h"
#include "fuzzinput.h"

#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("midi");
    // The writer creates its output beside the chosen name, so the output
    // is a real file.
    static QTemporaryDir scratch;
    static const QByteArray output = QFile::encodeName(scratch.filePath(QStringLiteral("M00000")));
    input.fill(data, size);
    QFile::remove(QFile::decodeName(output));

    const int code = create_single_track_midi(input.localPath.constData(), output.constData());
    require(code == 0 || code == 11 || code == 13);
    if (code != 0) {
        require(!QFile::exists(QFile::decodeName(output)));
        return 0;
    }

    auto m = std::make_unique<TMidi>();
    std::memset(m.get(), 0, sizeof(TMidi));
    TMidiSetting(m.get());
    require(MidiFileOpen(output.constData(), m.get()) == 0);
    require(m->track_count == 1);
    require(m->file_size >= 22 + 4 && uint64_t(m->track_len[0]) + 22 == m->file_size);
    resume(m.get());
    while (!is_play_back_finish(m.get())) {
        const int64_t next = Midi_Ticks_To_Next_Event(m.get());
        Midi_play_back(m.get(), next > INT32_MAX ? INT32_MAX : int(next), nullptr, nullptr, 0);
    }
    Midi_Destroy(m.get());
    return 0;
}
