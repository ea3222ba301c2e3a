#include "content/mediatools.h"

#include "media/audioconverter.h"
#include "media/singletrackmidi.h"

MediaTools MediaTools::standard()
{
    MediaTools tools;
    tools.convertAudio = [](const QString &in, const QString &out, bool wave, QString &errorText) {
        audioconverter converter;
        if (wave)
            converter.audioConverterWaveRun(in, out, errorText);
        else
            converter.audioConverterRun(in, out, errorText);
    };
    tools.singleTrackMidi = [](const QString &in, const QString &out) {
        return int(create_single_track_midi(in.toLocal8Bit().constData(),
                                            out.toLocal8Bit().constData()));
    };
    tools.converterProgram = [] { return audioconverter::converterProgram(); };
    return tools;
}
