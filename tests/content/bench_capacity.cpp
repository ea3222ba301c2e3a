// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the capacity line of a full project, 50 kits using 1200
// distinct sounds on disk (WAV and compressed files) and 100 songs, computed
// the first time (every WAV header read) and again with nothing changed (the
// figure a live update costs). The window must not stall on it.
//
// Usage: bench_capacity [rounds]   (default 20)
#include "content/capacity.h"
#include "contentworkspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    QTemporaryDir dir;
    QVector<soundKit> presets, users;
    for (int k = 0; k < 50; ++k)
        users.append(makeKit(QStringLiteral("K%1").arg(k)));
    // 0.1 s of 44.1 kHz stereo 16-bit, behind a 44-byte WAV header.
    char head[44] = {};
    memcpy(head, "RIFF", 4);
    memcpy(head + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, head + 16);
    qToLittleEndian<quint16>(1, head + 20);
    qToLittleEndian<quint16>(2, head + 22);
    qToLittleEndian<quint32>(44100, head + 24);
    qToLittleEndian<quint16>(16, head + 34);
    memcpy(head + 36, "data", 4);
    qToLittleEndian<quint32>(17640, head + 40);
    const QByteArray header(head, sizeof head);
    for (int i = 0; i < 1200; ++i) {
        const QString path = dir.filePath(QStringLiteral("s%1.%2").arg(i).arg(i % 3 ? "wav" : "mp3"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(header);
        f.write(QByteArray(17640, '\1'));
        f.close();
        // 24 sounds per kit: two on each of the twelve first pads.
        PAD_SETTING &pad = users[i / 24].pad[(i % 24) / 2];
        (i % 2 ? pad.soundFileB : pad.soundFileA) = path;
        (i % 2 ? pad.soundNameB : pad.soundNameA) = QStringLiteral("s%1").arg(i);
    }
    capacity::Input in;
    in.presetKits = &presets;
    in.userKits = &users;
    strSoundOrMidiGroup songs;
    for (int i = 0; i < 100; ++i)
        songs.items.append({QStringLiteral("m%1").arg(i), dir.filePath(QStringLiteral("m%1.mid").arg(i))});
    in.midiLibrary = {songs};

    capacity::Estimates estimates;
    QElapsedTimer clock;
    clock.start();
    capacity::Report r = capacity::compute(in, {}, estimates);
    const double first = clock.nsecsElapsed() / 1e6;
    clock.restart();
    for (int i = 0; i < rounds; ++i)
        r = capacity::compute(in, {}, estimates);
    const double again = clock.nsecsElapsed() / 1e6 / rounds;
    std::printf("capacity of %d sounds, %d songs, %d kits: first %.1f ms, again %.1f ms (mean of %d), "
                "file about %lld bytes\n",
                r.sounds, r.songs, r.kits, first, again, rounds, static_cast<long long>(r.fileBytes));
    return 0;
}
