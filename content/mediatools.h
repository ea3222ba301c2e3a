// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MEDIATOOLS_H
#define MEDIATOOLS_H

// The two media conversions the content code needs, as replaceable functions:
// the program uses the real converter and MIDI writer (standard()); tests may
// put stand-ins in their place.

#include "media/convertererror.h"

#include <QString>
#include <functional>

struct MediaTools {
    // Converts an audio file to raw PCM (wave false) or a WAV file (wave true);
    // run receives how the converter ended and its diagnostic text.
    std::function<void(const QString &in, const QString &out, bool wave, ConverterRun &run)>
        convertAudio;
    // Rewrites a MIDI file as a single-track file; 0 done, 10 cannot open,
    // 11-13 format error, 20 cannot write.
    std::function<int(const QString &in, const QString &out)> singleTrackMidi;
    // The converter program, for conversions of many files in one run and
    // for the conversion cache; unset (as in stand-ins) means one file at a
    // time through convertAudio, without cache.
    std::function<QString()> converterProgram;

    static MediaTools standard();
};

#endif // MEDIATOOLS_H
