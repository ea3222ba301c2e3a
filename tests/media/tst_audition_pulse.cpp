// SPDX-License-Identifier: GPL-3.0-or-later
// The audition heard through a real PulseAudio server (null sink, own
// socket): a hit reaches the sink as the conversion cache's samples at the
// hit's level, and overlapping hits mix.

#include "auditionfixture.h"
#include "soundservers.h"

#include "media/auditionengine.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "media/audioconverter.h"
#include "media/auditionsource.h"

#include <QtTest>

#include <memory>

namespace {

// The first sample louder than threshold from `from`, or -1.
int onset(const PcmSamples &s, int from, int threshold = 64)
{
    for (int i = qMax(0, from); i < s.size(); ++i)
        if (qAbs(int(s.at(i))) > threshold)
            return i;
    return -1;
}

// The largest difference between recorded[at + i] and expected[i].
int mismatch(const PcmSamples &recorded, int at, const PcmSamples &expected)
{
    int worst = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const int r = at + i < recorded.size() ? recorded.at(at + i) : 0;
        worst = qMax(worst, qAbs(r - int(expected.at(i))));
    }
    return worst;
}

// Runs of 48 (1 ms) or more exact zeros between the onset and the last
// sound: silence a late block left when the engine or the server missed a
// deadline. The test sounds never hold one, and a take with one shows
// nothing about the mixing.
int gapsIn(const PcmSamples &s, int from)
{
    int last = s.size() - 1;
    while (last >= from && s.at(last) == 0)
        --last;
    int gaps = 0;
    for (int i = qMax(0, from); i <= last;) {
        int end = i;
        while (end <= last && s.at(end) == 0)
            ++end;
        gaps += end - i >= 48 ? 1 : 0;
        i = end + 1;
    }
    return gaps;
}

QByteArray loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class AuditionPulseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hitPlaysTheCachedSamplesAtItsLevel();
    void overlappingHitsMix();
    void cleanupTestCase();

private:
    PcmSamples cachedSamples(const QString &file);
    PcmSamples record(const std::function<void()> &hits, int msecs);

    // The last record() made no take without a late block.
    bool missedDeadlines = false;
    std::unique_ptr<PulseServer> server;
    QTemporaryDir work;
    std::unique_ptr<ConversionCache> cache;
    std::unique_ptr<AuditionEngine> engine;
    QString toneA, toneB;
};

void AuditionPulseTest::initTestCase()
{
    server = std::make_unique<PulseServer>();
    if (!server->start()) {
        if (server->missing())
            QSKIP(qPrintable(server->problem()));
        QFAIL(qPrintable(server->problem()));
    }
    cache = std::make_unique<ConversionCache>(work.path() + QStringLiteral("/cache"));
    toneA = work.path() + QStringLiteral("/a.wav");
    toneB = work.path() + QStringLiteral("/b.wav");
    QVERIFY(writeWav(toneA, *tone(9600, 220, 12000)));
    QVERIFY(writeWav(toneB, *tone(4800, 1000, 9000)));

    engine = std::make_unique<AuditionEngine>();
    engine->setConversionCache(cache.get());
    QSignalSpy started(engine.get(), &AuditionEngine::outputStarted);
    QSignalSpy status(engine.get(), &AuditionEngine::statusMessage);
    engine->startOutput();
    QVERIFY2(started.wait(10000), qPrintable(status.isEmpty() ? QString() : status.first().first().toString()));
    // Qt Multimedia reaches the server through its PulseAudio back end (the
    // plugin whose key is "default"), not through ALSA.
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("default"));
    QVERIFY(loadedLibraries().contains("libqtmedia_pulse.so"));
    QVERIFY(!loadedLibraries().contains("libqtaudio_alsa.so"));
    qInfo("output buffer %d bytes, period %d bytes", started.first().at(2).toInt(),
          started.first().at(3).toInt());

    QSignalSpy loaded(engine.get(), &AuditionEngine::soundLoaded);
    engine->prepare({toneA, toneB});
    QTRY_VERIFY_WITH_TIMEOUT(engine->isLoaded(toneA) && engine->isLoaded(toneB), 30000);
}

void AuditionPulseTest::cleanupTestCase()
{
    engine.reset();
    server.reset();
}

PcmSamples AuditionPulseTest::cachedSamples(const QString &file)
{
    const QString program = audioconverter::converterProgram();
    const auto entry = cache->find(cache->key(file, cache->converterVersion(program),
                                              batchconverter::conversionOptions()));
    if (!entry)
        return {};
    const PcmPtr pcm = audition::readSamples(entry->path, entry->offset, entry->length);
    return pcm ? *pcm : PcmSamples();
}

// A take without late blocks: on a loaded machine a take may miss a
// deadline, which is no fault of the mixing; such a take is made again, a
// few times. Empty when nothing reached the sink.
PcmSamples AuditionPulseTest::record(const std::function<void()> &hits, int msecs)
{
    PcmSamples take;
    missedDeadlines = false;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        if (!server->startRecording())
            return {};
        QTest::qWait(100);
        hits();
        QTest::qWait(msecs);
        take = samplesOf(server->stopRecording());
        const int at = onset(take, 0);
        if (at < 0)
            return {};
        const int gaps = gapsIn(take, at);
        if (!gaps)
            return take;
        qInfo("take %d: %d late block(s) left silence in the recording; taken again", attempt, gaps);
        QTest::qWait(200);
    }
    missedDeadlines = true;
    return take;
}

void AuditionPulseTest::hitPlaysTheCachedSamplesAtItsLevel()
{
    const PcmSamples a = cachedSamples(toneA);
    QCOMPARE(a.size(), 9600);
    const PcmSamples rec = record([&] { engine->play(toneA, 90); }, 400);
    if (missedDeadlines)
        QSKIP("every take missed a deadline: the machine is too loaded for a real-time check");
    const int at = onset(rec, 0);
    QVERIFY2(at >= 0, "nothing reached the sink");
    const PcmSamples expected = scaled(a, 90);
    QVERIFY2(mismatch(rec, at, expected) <= 1,
             qPrintable(QStringLiteral("differs by %1").arg(mismatch(rec, at, expected))));
    // And nothing after it.
    QCOMPARE(onset(rec, at + expected.size(), 1), -1);
}

void AuditionPulseTest::overlappingHitsMix()
{
    const PcmSamples a = scaled(cachedSamples(toneA), 127);
    const PcmSamples b = scaled(cachedSamples(toneB), 60);
    const PcmSamples rec = record([&] {
        engine->play(toneA, 127);
        QTest::qWait(40);
        engine->play(toneB, 60);
    }, 400);
    if (missedDeadlines)
        QSKIP("every take missed a deadline: the machine is too loaded for a real-time check");
    const int at = onset(rec, 0);
    QVERIFY2(at >= 0, "nothing reached the sink");
    // What is left after taking A away is B, starting while A still sounds.
    PcmSamples rest(rec.size() - at);
    for (int i = 0; i < rest.size(); ++i)
        rest[i] = qint16(qBound(-32768, int(rec.at(at + i)) - (i < a.size() ? a.at(i) : 0), 32767));
    const int bAt = onset(rest, 0);
    QVERIFY2(bAt > 0, "the second hit is missing");
    QVERIFY2(bAt + b.size() / 2 < a.size(), "the hits did not overlap");
    QVERIFY2(mismatch(rest, bAt, b) <= 2, qPrintable(QStringLiteral("differs by %1").arg(mismatch(rest, bAt, b))));
}

QTEST_GUILESS_MAIN(AuditionPulseTest)
#include "tst_audition_pulse.moc"
