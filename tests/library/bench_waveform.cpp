// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the sound editor's waveform of a 30-second sound drawn from its
// conversion-cache entry (mapped, min/max per column, painted into an image
// as wide as the panel), against reading the same entry file; and 1,200
// library thumbnails of 1-second sounds against reading their 1,200 entries.
// Rounds interleave the four, so that each pair meets the same machine load.
//
// Usage: bench_waveform [rounds]   (default 15)

#include "library/waveformview.h"
#include "media/conversioncache.h"
#include "media/waveform.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A decaying hit with a little noise: seconds of 48 kHz mono 16-bit.
QByteArray hit(double seconds, int seed)
{
    // The sample count follows from the duration, and the buffer holds two bytes per sample, so a
    // 30-second hit fills 2 × n bytes of zeros before the loop writes them.
    const int n = int(seconds * waveform::kSampleRate);
    QByteArray b(2 * n, '\0');
    // An xorshift generator; adding the seed to the start state gives each thumbnail sound its own
    // noise.
    quint32 noise = 2463534242u + quint32(seed);
    for (int i = 0; i < n; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // The envelope restarts every 48000 samples, so a long sound is a train of decaying hits;
        // at i = 9000 it has fallen to e^-1, about 0.37.
        const double env = std::exp(-double(i % 48000) / 9000.0);
        // The noise term spans -1 to 1, so |v| stays at or under 0.9 and v × 30000 stays within
        // 27000, inside the qint16 range.
        const double v = env * (0.6 * std::sin(i * 0.05) + 0.3 * (double(noise % 2001) / 1000.0 - 1.0));
        const qint16 s = qint16(std::lround(v * 30000));
        // The low byte is written first, giving little-endian samples.
        b[2 * i] = char(s & 0xFF);
        b[2 * i + 1] = char((s >> 8) & 0xFF);
    }
    return b;
}

// The raw file only feeds the store and is removed afterwards; the key is i + 1 as 32 hex digits,
// e.g. i = 0 gives 31 zeros and a 1, so every entry gets its own key.
ConversionCache::Entry storeEntry(const ConversionCache &cache, const QTemporaryDir &dir, int i, const QByteArray &pcm)
{
    const QString raw = dir.filePath(QStringLiteral("raw%1").arg(i));
    QFile f(raw);
    f.open(QIODevice::WriteOnly);
    f.write(pcm);
    f.close();
    const std::optional<ConversionCache::Entry> e =
        cache.store(QStringLiteral("%1").arg(i + 1, 32, 16, QLatin1Char('0')), raw);
    QFile::remove(raw);
    if (!e) {
        std::fprintf(stderr, "could not store a cache entry\n");
        // Exiting here keeps the timings from running against a missing entry.
        std::exit(1);
    }
    return *e;
}

// Returns the sample count so the caller can fold it into its checksum, or 0 when the entry cannot
// be opened, in which case nothing is painted.
qint64 draw(const ConversionCache::Entry &e, QImage &image)
{
    waveform::Pcm pcm;
    if (!pcm.open(e.path, e.offset, e.length))
        return 0;
    image.fill(Qt::black);
    QPainter p(&image);
    WaveformView::paintWave(p, image.rect(), waveform::columns(pcm, image.width()));
    return pcm.count();
}

// Reads the whole file at the entry's path, not only its offset and length.
qint64 readEntry(const ConversionCache::Entry &e)
{
    QFile f(e.path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().size();
}

struct Figures {
    QVector<double> ms;
    void add(qint64 ns) { ms.append(ns / 1e6); }
    // Needs at least one figure; main guarantees this by keeping rounds at 1 or more.
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        // With an even count this takes the upper middle value, e.g. index 2 of 4.
        return s.at(s.size() / 2);
    }
};

void print(const char *what, const Figures &f)
{
    std::printf("%-44s min %8.2f ms   median %8.2f ms\n", what, f.min(), f.median());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // A non-numeric or negative argument gives atoi 0 or less, which becomes one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const ConversionCache cache(dir.filePath(QStringLiteral("cache")));
    const ConversionCache::Entry long30 = storeEntry(cache, dir, 0, hit(30.0, 0));
    QVector<ConversionCache::Entry> thumbs;
    for (int i = 0; i < 1200; ++i)
        thumbs.append(storeEntry(cache, dir, i + 1, hit(1.0, i + 1)));

    QImage panel(800, 140, QImage::Format_ARGB32_Premultiplied);
    QImage thumb(96, 24, QImage::Format_ARGB32_Premultiplied);
    Figures drawLong, readLong, drawThumbs, readThumbs;
    QElapsedTimer clock;
    // Every result is added here and printed at the end, so none of the timed work is left unused.
    qint64 sink = 0;
    for (int r = 0; r < rounds; ++r) {
        clock.start();
        sink += draw(long30, panel);
        drawLong.add(clock.nsecsElapsed());
        clock.start();
        sink += readEntry(long30);
        readLong.add(clock.nsecsElapsed());
        clock.start();
        for (const ConversionCache::Entry &e : thumbs)
            sink += draw(e, thumb);
        drawThumbs.add(clock.nsecsElapsed());
        clock.start();
        for (const ConversionCache::Entry &e : thumbs)
            sink += readEntry(e);
        readThumbs.add(clock.nsecsElapsed());
    }
    std::printf("bench_waveform: %d rounds, 30 s sound = %lld samples, 1200 thumbnails of 1 s (%d x %d)\n",
                rounds, static_cast<long long>(long30.length / 2), thumb.width(), thumb.height());
    print("30 s waveform drawn (800 x 140, goal <= 30 ms)", drawLong);
    print("30 s cache entry read (reference)", readLong);
    print("1200 thumbnails drawn", drawThumbs);
    print("1200 cache entries read (reference)", readThumbs);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
