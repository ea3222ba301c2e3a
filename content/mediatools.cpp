// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/mediatools.h"

#include "content/collect.h"

#include "media/audioconverter.h"
#include "media/singletrackmidi.h"

// Builds the set the program itself uses, with each function wrapping the real converter or MIDI
// writer.
MediaTools MediaTools::standard()
{
    MediaTools tools;
    // A new converter for each call takes the run's cancel flag and filters, writes its diagnostic
    // text into run.output and leaves its end state in run.end once the chosen run has returned.
    tools.convertAudio = [](const QString &in, const QString &out, bool wave, ConverterRun &run) {
        audioconverter converter;
        // Past this size the result would be refused anyway.
        converter.setOutputLimit(qint64(content::kMaxSoundDataSize));
        converter.setCancelFlag(run.cancel);
        converter.setFilters(run.filters);
        if (wave)
            converter.audioConverterWaveRun(in, out, run.output);
        else
            converter.audioConverterRun(in, out, run.output);
        run.end = converter.lastEnd();
    };
    tools.singleTrackMidi = [](const QString &in, const QString &out) {
        // Both paths reach the C function in the local 8-bit encoding, and its result code comes
        // back as an int.
        return int(create_single_track_midi(in.toLocal8Bit().constData(),
                                            out.toLocal8Bit().constData()));
    };
    tools.converterProgram = [] { return audioconverter::converterProgram(); };
    return tools;
}
