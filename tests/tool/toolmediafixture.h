// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TOOLMEDIAFIXTURE_H
#define TOOLMEDIAFIXTURE_H

// Small audio and MIDI files made by the tests themselves.

#include <QByteArray>
#include <QtGlobal>
#include <cmath>

namespace mediafixture {

inline void put(QByteArray &b, quint32 v, int width, bool bigEndian = false)
{
    for (int i = 0; i < width; ++i) {
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        b.append(char((v >> shift) & 0xFF));
    }
}

// A 16-bit PCM WAV file holding a sine tone.
inline QByteArray wav(int sampleRate, int channels, int frames, double frequency)
{
    QByteArray data;
    for (int f = 0; f < frames; ++f) {
        const qint16 s = qint16(12000 * std::sin(2 * M_PI * frequency * f / sampleRate));
        for (int c = 0; c < channels; ++c)
            put(data, quint16(s), 2);
    }
    QByteArray b("RIFF");
    put(b, quint32(36 + data.size()), 4);
    b.append("WAVEfmt ");
    put(b, 16, 4);
    put(b, 1, 2);
    put(b, quint32(channels), 2);
    put(b, quint32(sampleRate), 4);
    put(b, quint32(sampleRate * channels * 2), 4);
    put(b, quint32(channels * 2), 2);
    put(b, 16, 2);
    b.append("data");
    put(b, quint32(data.size()), 4);
    return b + data;
}

inline QByteArray track(const QByteArray &events)
{
    QByteArray b("MTrk");
    put(b, quint32(events.size()), 4, true);
    return b + events;
}

// The MThd chunk of a standard MIDI file.
inline QByteArray midiHeader(quint16 format, quint16 tracks, quint16 division)
{
    QByteArray head("MThd");
    put(head, 6, 4, true);
    put(head, format, 2, true);
    put(head, tracks, 2, true);
    put(head, division, 2, true);
    return head;
}

// Format 1: a tempo track (with a track name, which the single-track
// writer leaves out) and a note track; division 480.
inline QByteArray midiFormat1()
{
    const QByteArray head = midiHeader(1, 2, 480);
    // fromHex skips the blanks.
    const QByteArray tempo = QByteArray::fromHex("00 ff 03 04 44 72 75 6d  00 ff 51 03 07 a1 20  00 ff 2f 00");
    const QByteArray notes = QByteArray::fromHex("00 99 24 64  83 60 24 00  00 99 26 64  83 60 26 00"
                                                 "  00 99 24 64  83 60 24 00  00 ff 2f 00");
    return head + track(tempo) + track(notes);
}

// Format 0 with a single short track; division 96.
inline QByteArray midiFormat0()
{
    return midiHeader(0, 1, 96)
            + track(QByteArray::fromHex("00 90 2a 50  60 2a 00  00 90 2a 50  60 2a 00  00 ff 2f 00"));
}

} // namespace mediafixture

#endif // TOOLMEDIAFIXTURE_H
