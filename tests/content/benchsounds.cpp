// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchsounds.h"

#include "mediafixture.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

bool writeBenchWave(const QString &path, double seconds, int rate, int channels, int frequency)
{
    // Frames are truncated, not rounded: 0.3 s at 22050 Hz gives 6615 frames, so 13230 bytes of
    // samples for stereo.
    const int frames = int(seconds * rate);
    QByteArray data(frames * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        // The amplitude of 12000 fades linearly to nearly zero at the last frame. Channel c gets
        // the value divided by c + 1, so a second channel is half as loud as the first.
        const qint16 v = qint16(12000 * std::sin(2 * M_PI * frequency * t) * (1.0 - double(i) / frames));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian<qint16>(qint16(v / (c + 1)), data.data() + (i * channels + c) * 2);
    }
    // The standard 44-byte PCM header. The RIFF size is 36 plus the data bytes, format 1 is PCM,
    // and samples are 16 bits. For stereo at 44100 Hz the byte rate is 176400 and the block align
    // is 4.
    char h[44] = {};
    std::memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + data.size()), h + 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(quint16(channels), h + 22);
    qToLittleEndian<quint32>(quint32(rate), h + 24);
    qToLittleEndian<quint32>(quint32(rate * channels * 2), h + 28);
    qToLittleEndian<quint16>(quint16(channels * 2), h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    std::memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(data.size()), h + 40);
    QFile f(path);
    // True only when the header and every sample byte were written.
    return f.open(QIODevice::WriteOnly) && f.write(h, 44) == 44 && f.write(data) == data.size();
}

QStringList makeBenchSounds(const QString &dir, int count, const QString &converter)
{
    // Sound i takes format i % 5, rate i % 4 and 0.3 + (i % 8) * 0.25 s. It is mono when i % 3 is
    // 0, and its tone is 200 + 7i Hz. For example, i = 7 gives an MP3 at 48 kHz, stereo, 2.05 s,
    // 249 Hz.
    static const char *const formats[] = {"wav", "flac", "mp3", "ogg", "aiff"};
    static const int rates[] = {22050, 44100, 48000, 96000};
    QStringList sounds;
    QStringList waves[5], finals[5];
    for (int i = 0; i < count; ++i) {
        const int format = i % 5;
        const QString wave = QString("%1/w%2.wav").arg(dir).arg(i);
        const QString final = QString("%1/s%2.%3").arg(dir).arg(i).arg(formats[format]);
        // WAV sounds are written straight to their final name. Every other format first gets an
        // intermediate w<i>.wav to convert from.
        if (!writeBenchWave(format == 0 ? final : wave, 0.3 + (i % 8) * 0.25, rates[i % 4], i % 3 ? 2 : 1,
                            200 + 7 * i))
            return {};
        if (format != 0) {
            waves[format].append(wave);
            finals[format].append(final);
        }
        sounds.append(final);
    }
    // The other formats made from the WAVs, many per converter run: making a
    // thousand inputs one by one would take longer than a benchmark.
    for (int format = 1; format < 5; ++format) {
        // Up to 60 inputs go into one converter run. "-map j:a" sends input j's audio to its own
        // output file.
        for (int at = 0; at < waves[format].size(); at += 60) {
            QStringList args = {"-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
            // The last batch takes what is left: 130 WAVs give runs of 60, 60 and 10.
            const int n = qMin(60, int(waves[format].size()) - at);
            for (int j = 0; j < n; ++j)
                args << "-i" << waves[format].at(at + j);
            for (int j = 0; j < n; ++j)
                args << "-map" << QString("%1:a").arg(j) << finals[format].at(at + j);
            // A failed run returns an empty list and leaves the files made so far in dir.
            if (!runProgram(converter, args))
                return {};
        }
        // A format's intermediate WAVs are removed only after all of its batches have converted.
        for (const QString &w : waves[format])
            QFile::remove(w);
    }
    return sounds;
}
