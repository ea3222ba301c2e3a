// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

// Small file helpers shared by tests that build their own fixtures on disk.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// The whole file, or empty when it cannot be opened.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// size bytes from offset, or empty when the file cannot be read there.
inline QByteArray readRange(const QString &path, qint64 offset, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return QByteArray();
    return f.read(size);
}

// Replaces the file's content; false unless every byte was written.
inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Recognisable bytes: byte i is (i * step + seed) & 0xFF.
inline QByteArray pattern(int size, int seed, int step)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * step + seed) & 0xFF);
    return b;
}

// A 48000 Hz mono 16-bit WAV file whose data is dataBytes bytes of `fill`.
inline QByteArray monoWav(int dataBytes, char fill = '\0')
{
    QByteArray b("RIFF");
    const auto put = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    put(quint32(36 + dataBytes), 4);
    b.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);       // PCM
    put(1, 2);       // mono
    put(48000, 4);
    put(96000, 4);
    put(2, 2);
    put(16, 2);
    b.append("data");
    put(quint32(dataBytes), 4);
    b.append(QByteArray(dataBytes, fill));
    return b;
}

} // namespace testsupport

#endif // TESTSUPPORT_H
