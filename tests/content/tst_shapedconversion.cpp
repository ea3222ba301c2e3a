// SPDX-License-Identifier: GPL-3.0-or-later
// Shaped sounds through the real converter: each setting on WAV, FLAC and
// MP3, mono and stereo, gives byte for byte what ffmpeg run by hand with
// the same filters gives, in a batch beside an unshaped sound and alone;
// normalising reaches its target (loudness as ffmpeg's own ebur128 filter
// measures it); the cache keeps one entry per shape; generation and the
// capacity figure agree on a trimmed sound's size.

#include "shapefixture.h"
#include "app/workspace.h"
#include "content/capacity.h"
#include "content/collect.h"
#include "content/generate.h"
#include "content/shapedsound.h"
#include "content/soundconversion.h"
#include "media/audioconverter.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "media/soundlevel.h"
#include "media/soundshape.h"

#include "contentworkspace.h"
#include "mediafixture.h"
#include "readback.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(SoundShape)

namespace {


QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What ffmpeg run by hand writes for input with these filters.
QByteArray byHand(const QString &input, const QString &chain, const QString &output)
{
    QStringList args = {"-nostdin", "-v", "error", "-i", input};
    if (!chain.isEmpty())
        args << "-af" << chain;
    args << "-ar" << "48000" << "-ac" << "1" << "-f" << "s16le" << "-y" << output;
    QFile::remove(output);
    return runProgram("ffmpeg", args) ? readAll(output) : QByteArray();
}

// The integrated loudness ffmpeg's ebur128 filter gives a raw conversion.
double ffmpegLoudness(const QString &raw)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-hide_banner", "-f", "s16le", "-ar", "48000", "-ac", "1", "-i", raw,
                       "-af", "ebur128", "-f", "null", "-"});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardError());
    const int summary = text.lastIndexOf("Summary:");
    const QRegularExpressionMatch m =
        QRegularExpression(R"(I:\s+(-?[0-9.]+) LUFS)").match(text, qMax(0, summary));
    return m.hasMatch() ? m.captured(1).toDouble() : NAN;
}

QString chainOf(const QStringList &options)
{
    return options.size() > 1 && options.at(0) == "-af" ? options.at(1) : QString();
}

} // namespace

class TstShapedConversion : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString program;
    QHash<QString, QString> fixtures;   // "wav stereo" -> path
    QElapsedTimer sinceFixtures;

    QString fixture(const QString &format, bool stereo)
    {
        return fixtures.value(format + (stereo ? " stereo" : " mono"));
    }

private slots:
    void initTestCase()
    {
        program = audioconverter::converterProgram();
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        // A decaying hit at 44.1 kHz (so every conversion resamples); the
        // stereo one has a different sound on each side.
        const QString mono = "aevalsrc=exprs='0.6*sin(2*PI*220*t)*exp(-2*t)':s=44100:d=1.6";
        const QString stereo =
            "aevalsrc=exprs='0.6*sin(2*PI*220*t)*exp(-2*t)|0.25*sin(2*PI*1250*t)':s=44100:d=1.6";
        for (const QString format : {"wav", "flac", "mp3"}) {
            for (bool two : {false, true}) {
                const QString path = dir.filePath(QString("hit-%1.%2").arg(two ? "stereo" : "mono", format));
                QStringList args = {"-v", "error", "-f", "lavfi", "-i", two ? stereo : mono};
                if (format == "mp3")
                    args << "-c:a" << "libmp3lame";
                QVERIFY(runProgram("ffmpeg", args << "-y" << path));
                fixtures.insert(format + (two ? " stereo" : " mono"), path);
            }
        }
        sinceFixtures.start();
    }

    void matchesHandCommand_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<SoundShape>("shape");
        QTest::addColumn<QString>("chain");     // expected filters; empty: measured, see below
        const struct {
            const char *name;
            SoundShape shape;
            const char *chain;
        } settings[] = {
            {"trim", shapeOf(100, 900, 0, 0, 0),
             "aresample=48000:ochl=mono:osf=s16,atrim=start_sample=4800:end_sample=43200,asetpts=N/SR/TB"},
            {"fades", shapeOf(0, 0, 10, 300, 0),
             "aresample=48000:ochl=mono:osf=s16,afade=t=in:ns=480,areverse,asetpts=N/SR/TB,afade=t=in:ns=14400,areverse"},
            {"gain", shapeOf(0, 0, 0, 0, -6), "aresample=48000:ochl=mono:osf=s16,volume=-6.000dB"},
            {"left", shapeOf(0, 0, 0, 0, 0, SoundShape::Channel::Left), "pan=mono|c0=FL+FC,aresample=48000"},
            {"right trimmed", shapeOf(200, 0, 0, 0, 0, SoundShape::Channel::Right),
             "pan=mono|c0=FR+FC,aresample=48000,atrim=start_sample=9600,asetpts=N/SR/TB"},
            {"peak", shapeOf(0, 0, 0, 0, 0, SoundShape::Channel::Mix, SoundShape::Normalize::Peak, -1), ""},
            {"loudness", shapeOf(0, 0, 0, 100, 0, SoundShape::Channel::Right, SoundShape::Normalize::Loudness, -20),
             ""},
        };
        for (const QString format : {"wav", "flac", "mp3"}) {
            for (bool two : {false, true}) {
                for (const auto &s : settings)
                    QTest::addRow("%s %s %s", qPrintable(format), two ? "stereo" : "mono", s.name)
                        << fixture(format, two) << two << s.shape << QString(s.chain);
            }
        }
    }
    void matchesHandCommand()
    {
        QFETCH(QString, input);
        QFETCH(bool, stereo);
        QFETCH(SoundShape, shape);
        QFETCH(QString, chain);

        QString why;
        const auto options = content::shapedOptions(input, shape, {program, nullptr, nullptr}, &why);
        QVERIFY2(options, qPrintable(why));
        const QString used = chainOf(*options);
        if (!chain.isEmpty())
            QCOMPARE(used, chain);
        else
            QVERIFY2(used.contains(",volume=") && used.endsWith("dB"), qPrintable(used));
        QCOMPARE(options->mid(options->size() - 6), batchconverter::conversionOptions());

        const QByteArray hand = byHand(input, used, dir.filePath("hand.raw"));
        QVERIFY(hand.size() > 1000);

        // In one batch beside the same file unshaped: each output as its own command writes it.
        content::SoundConversion how;
        how.program = program;
        how.options = {*options, {}};
        QVector<content::ConvertedSound> results;
        const QStringList targets = {dir.filePath("shaped.raw"), dir.filePath("plain.raw")};
        QVERIFY(content::convertSounds({input, input}, targets, how, results, {}));
        QVERIFY(results.at(0).done && results.at(1).done);
        QCOMPARE(readAll(targets.at(0)), hand);
        const QByteArray plain = byHand(input, QString(), dir.filePath("hand-plain.raw"));
        QCOMPARE(readAll(targets.at(1)), plain);

        // Alone, as the one-file conversion runs it.
        ContentWorkspace ws;
        const QString alone = dir.filePath("alone.raw");
        QCOMPARE(content::renderSound(input, alone, 0, ws.files, &ws.prompter, MediaTools::standard(), QString(),
                                      nullptr, used),
                 quint32(hand.size()));
        QCOMPARE(readAll(alone), hand);

        // A mono sound has one channel: either side is all of it.
        if (!stereo && shape.channel != SoundShape::Channel::Mix && shape.startMs == 0
            && shape.normalize == SoundShape::Normalize::None)
            QCOMPARE(hand, plain);
        if (stereo && shape.channel == SoundShape::Channel::Left)
            QVERIFY(hand != plain);

        if (shape.normalize == SoundShape::Normalize::Peak)
            QVERIFY2(std::fabs(soundlevel::peakDb(hand) - shape.targetDb) < 0.05,
                     qPrintable(QString::number(soundlevel::peakDb(hand))));
        if (shape.normalize == SoundShape::Normalize::Loudness) {
            const double measured = ffmpegLoudness(dir.filePath("hand.raw"));
            QVERIFY2(std::fabs(measured - shape.targetDb) <= 0.5, qPrintable(QString::number(measured)));
        }
    }

    void mixIsTheUsualDownmix_data()
    {
        QTest::addColumn<QString>("input");
        for (const QString format : {"wav", "flac", "mp3"}) {
            for (bool two : {false, true})
                QTest::addRow("%s %s", qPrintable(format), two ? "stereo" : "mono") << fixture(format, two);
        }
    }
    // The filters every mixed shape starts with make the very samples of the
    // unshaped conversion ("-ac 1"), so a trim or a fade changes only what it says.
    void mixIsTheUsualDownmix()
    {
        QFETCH(QString, input);
        const QString prefix = soundshape::filterChain(SoundShape(), 1.0).section(',', 0, 0);
        QCOMPARE(prefix, QStringLiteral("aresample=48000:ochl=mono:osf=s16"));
        QCOMPARE(byHand(input, prefix + ",volume=0dB", dir.filePath("mix.raw")),
                 byHand(input, QString(), dir.filePath("mix-plain.raw")));
    }

    // A neutral shape converts with today's options (so today's cache key);
    // each shape is an entry of its own, and the old one stays valid.
    void cacheKeyFollowsTheShape()
    {
        const QString input = fixture("wav", true);
        // The cache remembers an input's hash only once the file has settled
        // (unchanged for two seconds), and knownShapedOptions reads no file.
        if (sinceFixtures.elapsed() < 2100)
            QTest::qSleep(int(2100 - sinceFixtures.elapsed()));
        ConversionCache cache(dir.filePath("cache"));
        const content::ShapeSource how{program, &cache, nullptr};
        QCOMPARE(content::shapedOptions(input, SoundShape(), how), batchconverter::conversionOptions());

        const SoundShape a = shapeOf(0, 500, 0, 0, 0);
        const SoundShape b = shapeOf(0, 700, 0, 0, 0, SoundShape::Channel::Mix, SoundShape::Normalize::Peak, -3);
        const auto pcmA = content::shapedPcm(input, a, how);
        const auto pcmB = content::shapedPcm(input, b, how);
        QVERIFY(pcmA && pcmB);
        QCOMPARE(pcmA->size(), 500 * 96);
        QCOMPARE(pcmB->size(), 700 * 96);
        const QString version = cache.converterVersion(program);
        const auto optionsB = content::knownShapedOptions(input, b, program, cache);
        QVERIFY(optionsB);
        QCOMPARE(*optionsB, *content::shapedOptions(input, b, how));
        const auto entryA = cache.find(cache.key(input, version, *content::shapedOptions(input, a, how)));
        const auto entryB = cache.find(cache.key(input, version, *optionsB));
        QVERIFY(entryA && entryB);
        QCOMPARE(entryA->length, qint64(pcmA->size()));
        QVERIFY(entryA->path != entryB->path);
        // Served from the cache now: the same bytes though a run would be cancelled at once.
        const std::atomic_bool stop{true};
        QCOMPARE(content::shapedPcm(input, a, {program, &cache, &stop}), pcmA);
        QCOMPARE(content::shapedPcm(input, b, {program, &cache, &stop}), pcmB);
    }

    // A new shape is converted ahead of time; the capacity line's exact size
    // and the play button's samples then come from the cache.
    void preconvertedWithItsShape()
    {
        const QString input = fixture("mp3", true);
        if (sinceFixtures.elapsed() < 2100)
            QTest::qSleep(int(2100 - sinceFixtures.elapsed()));
        Workspace ws(QStringLiteral("padsmith-test"));
        ws.addEntries(false, {QStringLiteral("A"), {{QStringLiteral("hit"), input}}}, AddEntries::IntoNamedGroup);
        const SoundShape shape = shapeOf(100, 600, 0, 20, 0, SoundShape::Channel::Right,
                                         SoundShape::Normalize::Peak, -3);
        ws.setSoundShapes({{input, shape}});
        QVERIFY(ws.preconversion() && ws.preconversion()->waitIdle(120000));
        QCOMPARE(ws.convertedSoundBytes(input), std::optional<qint64>(500 * 96));
        const std::atomic_bool stop{true};
        const auto pcm = ws.shapedSound(input, nullptr, &stop);
        QVERIFY(pcm);
        QCOMPARE(pcm->size(), 500 * 96);
        QVERIFY(std::fabs(soundlevel::peakDb(*pcm) + 3) < 0.05);
    }

    // Generation converts a shaped sound with its shape, and the capacity
    // figure of a trimmed sound is the size generation writes.
    void generationAndCapacityAgree()
    {
        const QString input = fixture("flac", true);
        ContentWorkspace ws;
        ws.ctx.media = MediaTools::standard();
        QVERIFY(QDir().mkpath(dir.filePath("convert")));
        ws.ctx.tempPath = dir.filePath("convert");
        soundKit kit = makeKit("Trim");
        kit.pad[0].soundNameA = "hit";
        kit.pad[0].soundFileA = input;
        ws.userKits = {kit};
        const SoundShape trim = shapeOf(250, 1000, 5, 40, 3, SoundShape::Channel::Left);
        ws.ctx.soundShapes.insert(input, trim);

        capacity::Input in;
        in.userKits = &ws.userKits;
        in.shapes = ws.ctx.soundShapes;
        capacity::Estimates estimates;
        const qint64 plainBytes = byHand(input, QString(), dir.filePath("plain-capacity.raw")).size();
        const capacity::Report report = capacity::compute(
            in, [&](const QString &) -> std::optional<qint64> { return plainBytes; }, estimates);

        const QString out = dir.filePath("trim.prcd");
        QVERIFY(content::generateDataFile(ws.ctx, out, nullptr).ok);
        const auto back = readBack(out);
        QVERIFY(back->ok);
        const QByteArray written = back->soundData(0);
        QCOMPARE(written, byHand(input, soundshape::filterChain(trim, trim.gainDb), dir.filePath("gen.raw")));
        QCOMPARE(report.largestSound, qint64(written.size()));
        QVERIFY(report.largestExact);
        QCOMPARE(report.fileBytes, QFileInfo(out).size());
    }

    // A trim that leaves nothing is told as such, and nothing is kept.
    void trimPastTheEnd()
    {
        ContentWorkspace ws;
        const QString target = dir.filePath("empty.raw");
        const QString chain = soundshape::filterChain(shapeOf(5000, 0, 0, 0, 0), 0);
        QCOMPARE(content::renderSound(fixture("wav", false), target, 0, ws.files, &ws.prompter,
                                      MediaTools::standard(), QString(), nullptr, chain),
                 0u);
        QVERIFY(!QFile::exists(target));
        QVERIFY2(ws.prompter.lastMessage().text.contains("Nothing is left of the sound after its trim."),
                 qPrintable(ws.prompter.lastMessage().text));
        QString why;
        const SoundShape level = shapeOf(5000, 0, 0, 0, 0, SoundShape::Channel::Mix, SoundShape::Normalize::Peak, -1);
        QVERIFY(!content::shapedOptions(fixture("wav", false), level, {program, nullptr, nullptr}, &why));
        QCOMPARE(why, QStringLiteral("Nothing is left of the sound after its trim."));
    }

    void toolProject_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("message");     // empty: built
        QTest::newRow("good") << R"({"startMs": 100, "endMs": 600, "channel": "right", "normalize": {"peakDb": -2}})"
                              << QString();
        QTest::newRow("end before start") << R"({"startMs": 600, "endMs": 100})"
                                          << "soundA.shape: The end (100 ms) is not after the start (600 ms).";
        QTest::newRow("start past the end") << R"({"startMs": 1700})"
                                            << "soundA.shape: The start (1700 ms) is past the end of the sound (1600 ms).";
        QTest::newRow("gain") << R"({"gainDb": -60})" << "soundA.shape: The gain (-60 dB) is beyond 48 dB either way.";
        QTest::newRow("unknown key") << R"({"fade": 3})" << "soundA.shape: Unknown sound setting \"fade\".";
    }
    // padsmith-tool build takes a slot's shape, or refuses it with the
    // reason and writes nothing.
    void toolProject()
    {
        QFETCH(QString, shape);
        QFETCH(QString, message);
        const QString project = dir.filePath("shaped.json");
        QFile f(project);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString(R"({"userKits": [{"name": "Shaped", "pads": {"PAD1": {"soundA": {"file": "%1", "shape": %2}}}}]})")
                    .arg(fixture("wav", true), shape)
                    .toUtf8());
        f.close();
        const QString out = dir.filePath("tool.prcd");
        QFile::remove(out);
        QProcess tool;
        tool.start(QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith-tool"), {"build", project, "-o", out});
        QVERIFY(tool.waitForFinished(120000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        if (message.isEmpty()) {
            QCOMPARE(tool.exitCode(), 0);
            const auto back = readBack(out);
            QVERIFY(back->ok);
            const SoundShape given = *soundshape::fromJson(QJsonDocument::fromJson(shape.toUtf8()).object());
            const auto options = content::shapedOptions(fixture("wav", true), given, {program, nullptr, nullptr});
            QCOMPARE(back->soundData(0), byHand(fixture("wav", true), chainOf(*options), dir.filePath("tool.raw")));
        } else {
            QVERIFY2(err.contains(message), qPrintable(err));
            QCOMPARE(tool.exitCode(), 2);
            QVERIFY(!QFile::exists(out));
            QCOMPARE(QDir(dir.path()).entryList({"tool.prcd*"}), QStringList());
        }
    }

    // The read-outs: a full-scale square wave is 0 dBFS; a 1 kHz sine at
    // -20 dBFS peak reads about -23 LUFS (the K-weighting adds little at 1 kHz).
    void levelReadOuts()
    {
        QByteArray square(48000 * 2, '\0');
        for (int i = 0; i < 48000; ++i) {
            const qint16 v = (i / 24) % 2 ? 32767 : -32768;
            qToLittleEndian(v, square.data() + 2 * i);
        }
        QCOMPARE(soundlevel::peakDb(square), 0.0);
        QByteArray sine(48000 * 4, '\0');
        for (int i = 0; i < 48000 * 2; ++i)
            qToLittleEndian(qint16(std::lround(3276.7 * std::sin(2 * M_PI * 1000 * i / 48000.0))), sine.data() + 2 * i);
        const SoundLevel level = soundlevel::measure(sine);
        QVERIFY(std::fabs(level.peakDb + 20) < 0.01);
        QVERIFY2(std::fabs(level.lufs + 23.0) < 0.3, qPrintable(QString::number(level.lufs)));
        QVERIFY(std::isinf(soundlevel::measure(QByteArray(9600, '\0')).lufs));
        // Shorter than a measuring block: measured over its length.
        QVERIFY(std::fabs(soundlevel::loudness(sine.left(9600)) - level.lufs) < 0.5);
    }
};

QTEST_GUILESS_MAIN(TstShapedConversion)
#include "tst_shapedconversion.moc"
