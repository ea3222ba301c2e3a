// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDIBYTES_H
#define MIDIBYTES_H

// Building small MIDI files byte by byte for the tests, and recording what
// the engine sends.

#include "media/midiengine.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVector>

namespace miditest {

// "00 90 3C 40" -> bytes; blanks are for reading only.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray be(quint32 value, int width)
{
    QByteArray out;
    for (int k = width - 1; k >= 0; --k)
        out.append(char((value >> (8 * k)) & 0xFF));
    return out;
}

inline QByteArray vlq(quint32 value)
{
    QByteArray out(1, char(value & 0x7F));
    while (value >>= 7)
        out.prepend(char(0x80 | (value & 0x7F)));
    return out;
}

inline QByteArray header(int format, int tracks, int division)
{
    return "MThd" + be(6, 4) + be(quint32(format), 2) + be(quint32(tracks), 2) + be(quint32(division), 2);
}

inline QByteArray chunk(const QByteArray &events, const char *tag = "MTrk")
{
    return QByteArray(tag) + be(quint32(events.size()), 4) + events;
}

inline QByteArray song(int format, int division, const QList<QByteArray> &tracks)
{
    QByteArray out = header(format, tracks.size(), division);
    for (const QByteArray &t : tracks)
        out += chunk(t);
    return out;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a send callback received: whole events (bytes sent with start 1 plus
// the continuation bytes that followed) with the tick at which each began.
struct Recorder {
    const TMidi *song = nullptr;
    QList<QByteArray> events;
    QVector<qint64> ticks;
    int continuationsWithoutStart = 0;

    static int send(const unsigned char *bytes, int length, void *context, int start)
    {
        auto *r = static_cast<Recorder *>(context);
        const QByteArray part(reinterpret_cast<const char *>(bytes), length);
        if (start) {
            r->events.append(part);
            r->ticks.append(r->song ? r->song->tick_pos : -1);
        } else if (r->events.isEmpty()) {
            ++r->continuationsWithoutStart;
        } else {
            r->events.last() += part;
        }
        return 1;
    }
};

// Plays an opened song to its end one tick at a time, recording every event.
inline Recorder playAll(TMidi &m, int maxTicks = 1000000)
{
    Recorder r;
    r.song = &m;
    m.flags &= uint8_t(~kMidiPaused);
    Midi_play_back(&m, 0, Recorder::send, &r, 0);
    for (int t = 0; t < maxTicks && !is_play_back_finish(&m); ++t)
        Midi_play_back(&m, 1, Recorder::send, &r, 0);
    return r;
}

} // namespace miditest

#endif // MIDIBYTES_H
