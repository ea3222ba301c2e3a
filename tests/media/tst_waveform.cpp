// SPDX-License-Identifier: GPL-3.0-or-later
// The sound editor's waveform core: columns of a known sound, the audible
// part that "Trim silence" keeps.

#include "common/testsupport.h"
#include "media/waveform.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests the waveform helpers on sounds built in memory or in a temporary file. Sample values are
// packed as 16-bit little-endian bytes and handed either as a raw pointer with a count or through
// a waveform::Pcm mapped from part of a file. Column results are reduced to low/high pairs so
// QCOMPARE can show them. Audible ranges found in samples are then turned into a SoundShape in
// whole milliseconds by trimmedToAudible, and checked back in samples.
QByteArray pcm(const QVector<int> &samples)
{
    QByteArray b;
    for (int s : samples) {
        // Low byte, then high byte, in two's complement for negatives: -50 becomes CE FF.
        b.append(char(s & 0xFF));
        b.append(char((s >> 8) & 0xFF));
    }
    return b;
}

// n samples of `value` (alternating sign when `alternate`).
QVector<int> run(int n, int value, bool alternate = false)
{
    QVector<int> v(n);
    // When alternating, odd indices get -value.
    for (int i = 0; i < n; ++i)
        v[i] = alternate && (i % 2) ? -value : value;
    return v;
}

using Columns = QVector<QPair<int, int>>;

Columns pairs(const QVector<waveform::Column> &c)
{
    Columns out;
    for (const waveform::Column &x : c)
        out.append({x.low, x.high});
    return out;
}

} // namespace

class TstWaveform : public QObject
{
    Q_OBJECT
private slots:
    void columnsOfKnownSound_data();
    void columnsOfKnownSound();
    void mapsRegionOfCacheEntry();
    void audiblePart_data();
    void audiblePart();
    void trimToAudibleInMilliseconds();
};

void TstWaveform::columnsOfKnownSound_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<int>("width");
    QTest::addColumn<Columns>("expected");
    const QVector<int> eight{0, 100, -50, 20, 300, -400, 7, 7};
    // Eight samples in four columns, two each, with each column giving its minimum and maximum.
    QTest::newRow("two samples a column") << eight << 4 << Columns{{0, 100}, {-50, 20}, {-400, 300}, {7, 7}};
    QTest::newRow("one column") << eight << 1 << Columns{{-400, 300}};
    // Three columns over eight samples take 2, 3 and 3 of them: {0,100}, {-50,20,300} and
    // {-400,7,7}.
    QTest::newRow("uneven split") << eight << 3 << Columns{{0, 100}, {-50, 300}, {-400, 7}};
    // With more columns than samples, each sample fills two columns.
    QTest::newRow("more columns than samples") << QVector<int>{5, -5} << 4 << Columns{{5, 5}, {5, 5}, {-5, -5}, {-5, -5}};
    QTest::newRow("full scale") << QVector<int>{32767, -32768} << 1 << Columns{{-32768, 32767}};
    // An empty sound still yields width columns, each from 0 to 0.
    QTest::newRow("empty sound") << QVector<int>{} << 2 << Columns{{0, 0}, {0, 0}};
}

void TstWaveform::columnsOfKnownSound()
{
    QFETCH(QVector<int>, samples);
    QFETCH(int, width);
    QFETCH(Columns, expected);
    const QByteArray bytes = pcm(samples);
    QCOMPARE(pairs(waveform::columns(reinterpret_cast<const uchar *>(bytes.constData()), 0,
                                     samples.size(), width)),
             expected);
}

// A cache entry's samples start at an offset (odd here) and a record follows
// them; only the region is read, and a region past the end is refused.
void TstWaveform::mapsRegionOfCacheEntry()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry"));
    // One stray byte, six samples (12 bytes), then 48 filler bytes: 61 bytes in all.
    QVERIFY(testsupport::writeAll(path, QByteArray("X") + pcm({1, -2, 3, -4, 5, -6}) + QByteArray(48, '\x7f')));
    waveform::Pcm p;
    // Offset 1 and length 12 cover just the samples, so count is 6 and the filler is never read.
    QVERIFY2(p.open(path, 1, 12), qPrintable(p.errorString()));
    QCOMPARE(p.count(), 6);
    QCOMPARE(p.at(5), qint16(-6));
    // {1,-2,3} gives {-2,3}, and {-4,5,-6} gives {-6,5}.
    QCOMPARE(pairs(waveform::columns(p, 2)), (Columns{{-2, 3}, {-6, 5}}));

    // Offset 1 plus 100 bytes runs past the 61-byte file. The failed open also resets count to 0.
    QVERIFY(!p.open(path, 1, 100));
    QVERIFY(!p.errorString().isEmpty());
    QCOMPARE(p.count(), 0);
    QVERIFY(!p.open(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!p.open(dir.path()));
}

void TstWaveform::audiblePart_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<bool>("found");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("end");
    // -60 dBFS is a magnitude of 32.77; 5 ms are 240 samples.
    QTest::newRow("leading silence") << run(1000, 0) + run(10, 5000) + run(500, 0) << true << qint64(760) << qint64(1010);
    QTest::newRow("noise floor under the threshold") << run(1000, 30, true) + run(10, 5000) + run(500, 32, true)
                                                     << true << qint64(760) << qint64(1010);
    // 33 is above 32.77, so every sample counts and the range is the whole sound.
    QTest::newRow("noise just over the threshold") << run(1000, 33, true) << true << qint64(0) << qint64(1000);
    QTest::newRow("all silent") << run(2000, 0) << false << qint64(0) << qint64(0);
    // The margin stops at sample 0, and end is 1, just after the single hit.
    QTest::newRow("hit at sample 0") << QVector<int>{-20000} + run(300, 0) << true << qint64(0) << qint64(1);
    // 100 minus 240 is clamped to 0.
    QTest::newRow("hit closer than the margin") << run(100, 0) + QVector<int>{100} << true << qint64(0) << qint64(101);
    QTest::newRow("empty") << QVector<int>{} << false << qint64(0) << qint64(0);
}

void TstWaveform::audiblePart()
{
    QFETCH(QVector<int>, samples);
    QFETCH(bool, found);
    QFETCH(qint64, first);
    QFETCH(qint64, end);
    const QByteArray bytes = pcm(samples);
    const waveform::Audible a = waveform::audiblePart(reinterpret_cast<const uchar *>(bytes.constData()),
                                                      samples.size());
    QCOMPARE(a.found, found);
    // first and end are compared only when something was found.
    if (found) {
        QCOMPARE(a.first, first);
        QCOMPARE(a.end, end);
    }
}

// Whole milliseconds that keep every audible sample; an end at the sound's
// end stays "to the end"; fades shrink to what is kept; nothing audible
// changes nothing.
void TstWaveform::trimToAudibleInMilliseconds()
{
    SoundShape shape;
    shape.fadeInMs = 500;
    shape.fadeOutMs = 500;
    shape.gainDb = -3;
    // At 48 samples per millisecond, 4824 is 100.5 ms, so the start becomes 100. 48001 is about
    // 1000.02 ms, so the end rounds up to 1001. The 96000-sample sound lasts 2000 ms.
    const SoundShape t = waveform::trimmedToAudible(shape, {true, 4800 + 24, 48000 + 1}, 96000);
    QCOMPARE(t.startMs, qint64(100));
    QCOMPARE(t.endMs, qint64(1001));
    QCOMPARE(t.fadeInMs, qint64(500));
    // Fade-in 500 plus fade-out 401 fills the 901 ms that are kept.
    QCOMPARE(t.fadeOutMs, qint64(401));
    QCOMPARE(t.gainDb, -3.0);
    // Converting back to samples must not cut off any audible sample.
    QVERIFY(waveform::startSample(t, 96000) <= 4800 + 24);
    QVERIFY(waveform::endSample(t, 96000) >= 48000 + 1);

    // An end at sample 96000 is the sound's end, which leaves a neutral shape.
    const SoundShape toEnd = waveform::trimmedToAudible(SoundShape(), {true, 0, 96000}, 96000);
    QVERIFY(toEnd.isNeutral());
    // With nothing audible, the shape comes back unchanged.
    QCOMPARE(waveform::trimmedToAudible(shape, {false, 0, 0}, 96000), shape);
}

QTEST_APPLESS_MAIN(TstWaveform)
#include "tst_waveform.moc"
