// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: what the search for twins adds to a generation in its worst
// case, 1200 sounds of one length (every one hashed), one in four a copy of
// another (compared byte for byte), against reading every sound once (what
// copying them into the data file costs at least). Interleaved rounds; the
// files stay in the page cache, as they are right after conversion.
//
// Usage: bench_sound_duplicates [rounds] [seconds per sound]   (default 5, 1.0)
#include "content/soundduplicates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double readAllOnce(const QVector<content::SampleRange> &ranges)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray block(65536, Qt::Uninitialized);
    quint64 sum = 0;
    for (const content::SampleRange &r : ranges) {
        QFile f(r.file);
        f.open(QIODevice::ReadOnly);
        qint64 n = 0;
        while ((n = f.read(block.data(), block.size())) > 0)
            sum += quint8(block.at(0));
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    return sum == 0xFFFFFFFFFFFFFFFFull ? 0 : ms;
}

double findTwins(const QVector<content::SampleRange> &ranges, int *twins)
{
    QElapsedTimer clock;
    clock.start();
    const QVector<int> first = content::firstTwins(ranges);
    const double ms = clock.nsecsElapsed() / 1e6;
    *twins = 0;
    for (int i = 0; i < first.size(); ++i)
        *twins += first.at(i) != i ? 1 : 0;
    return ms;
}

void print(const char *what, QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s min %8.1f ms   median %8.1f ms\n", what, ms.first(), ms.at(ms.size() / 2));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const double seconds = argc > 2 ? qMax(0.01, atof(argv[2])) : 1.0;
    const int bytes = int(seconds * 48000) * 2;
    QTemporaryDir dir;
    QVector<content::SampleRange> ranges;
    QRandomGenerator random(25);
    QByteArray samples(bytes, Qt::Uninitialized);
    for (int i = 0; i < 1200; ++i) {
        // Every fourth sound repeats the one before it.
        if (i % 4 != 3) {
            for (int k = 0; k < bytes; k += 4) {
                const quint32 v = random.generate();
                memcpy(samples.data() + k, &v, size_t(qMin(4, bytes - k)));
            }
        }
        const QString path = dir.filePath(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(samples) != bytes)
            return 1;
        ranges.append({path, 0, quint64(bytes)});
    }
    QVector<double> reading, searching;
    int twins = 0;
    readAllOnce(ranges);     // into the page cache
    for (int r = 0; r < rounds; ++r) {
        reading.append(readAllOnce(ranges));
        searching.append(findTwins(ranges, &twins));
    }
    std::printf("1200 sounds of %.2f s (%.1f MiB), %d twins, %d rounds\n", seconds,
                1200.0 * bytes / (1024 * 1024), twins, rounds);
    print("reading every sound once", reading);
    print("finding the twins", searching);
    return 0;
}
