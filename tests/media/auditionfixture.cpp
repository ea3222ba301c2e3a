// SPDX-License-Identifier: GPL-3.0-or-later
#include "auditionfixture.h"

#include <QFile>
#include <QtEndian>
#include <QtMath>

PcmPtr tone(int frames, int frequency, int amplitude)
{
    auto pcm = std::make_shared<PcmSamples>(frames);
    for (int i = 0; i < frames; ++i) {
        // The decay runs linearly from 1.0 at the first frame toward 0.1 at the last. For example,
        // with frames = 100 and i = 50 it gives 1 - 0.9*50/100 = 0.55.
        const double decay = 1.0 - 0.9 * i / frames;
        (*pcm)[i] = qint16(qRound(amplitude * decay * qCos(2 * M_PI * frequency * i / 48000.0)));
    }
    return pcm;
}

PcmPtr constant(int frames, qint16 value)
{
    return std::make_shared<PcmSamples>(frames, value);
}

QByteArray bytesOf(const PcmSamples &samples)
{
    // Each sample takes two little-endian bytes.
    QByteArray b(samples.size() * 2, '\0');
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples.at(i), b.data() + 2 * i);
    return b;
}

PcmSamples samplesOf(const QByteArray &bytes)
{
    // An odd trailing byte is dropped, because size / 2 truncates.
    PcmSamples s(bytes.size() / 2);
    for (int i = 0; i < s.size(); ++i)
        s[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return s;
}

PcmSamples scaled(const PcmSamples &samples, int velocity)
{
    PcmSamples out(samples.size());
    const int gain = AudioMixer::gainOf(velocity);
    for (int i = 0; i < samples.size(); ++i)
        out[i] = qint16((int(samples.at(i)) * gain) >> 15);
    return out;
}

bool writeWav(const QString &path, const PcmSamples &samples)
{
    const QByteArray data = bytesOf(samples);
    QByteArray b("RIFF");
    const auto put = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    // The RIFF size counts the 36 header bytes that follow this field, plus the data.
    put(quint32(36 + data.size()), 4);
    b.append("WAVEfmt ");
    // These fields set a 16-byte fmt chunk, PCM format 1, one channel and a 48000 Hz rate.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(48000, 4);
    // The byte rate is 48000 frames times 2 bytes, the block align is 2, and each sample has 16
    // bits.
    put(96000, 4);
    put(2, 2);
    put(16, 2);
    b.append("data");
    put(quint32(data.size()), 4);
    b.append(data);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
