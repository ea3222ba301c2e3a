// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity figures of the board: counted as generation collects, and the
// data file's size checked against a file that generation really writes.

#include "content/capacity.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "media/conversioncache.h"

#include "contentworkspace.h"
#include "prcdfixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QtEndian>

namespace {

// A RIFF/WAVE file: 44-byte header, then `dataBytes` of PCM.
QByteArray wav(int rate, int channels, int bits, int dataBytes, int extraChunk = 0)
{
    QByteArray b("RIFF");
    auto put32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto put16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    put32(36 + dataBytes + (extraChunk ? 8 + extraChunk : 0));
    b.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(quint32(rate));
    put32(quint32(rate * channels * bits / 8));
    put16(quint16(channels * bits / 8));
    put16(quint16(bits));
    if (extraChunk) {
        // A chunk before the data, as many editors write ("LIST").
        b.append("LIST");
        put32(quint32(extraChunk));
        b.append(QByteArray(extraChunk, 'x'));
    }
    b.append("data");
    put32(quint32(dataBytes));
    b.append(QByteArray(dataBytes, '\1'));
    return b;
}

void setSound(PAD_SETTING &p, bool b, const QString &name, const QString &file)
{
    (b ? p.soundNameB : p.soundNameA) = name;
    (b ? p.soundFileB : p.soundFileA) = file;
}

} // namespace

class TestCapacity : public QObject
{
    Q_OBJECT

private slots:
    void estimates_data();
    void estimates();
    void durationEstimates_data();
    void durationEstimates();
    void sizeMatchesGeneratedFile();
    void twinsCountedOnceInTheSize();
    void songSizesRemembered_data();
    void songSizesRemembered();
    void limits();
};

void TestCapacity::estimates_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<qint64>("expected");

    // 1 s of 48 kHz mono 16-bit is 96000 bytes, whatever the source format.
    QTest::newRow("48k mono 16") << wav(48000, 1, 16, 96000) << "wav" << qint64(96000);
    QTest::newRow("44.1k stereo 16") << wav(44100, 2, 16, 44100 * 4) << "wav" << qint64(96000);
    QTest::newRow("96k mono 24, LIST first") << wav(96000, 1, 24, 96000 * 3 / 2, 26) << "wav" << qint64(48000);
    // A WAV header that cannot be read falls back to the file size.
    QTest::newRow("broken header") << QByteArray(24000, 'x') << "wav" << qint64(96000);
    QTest::newRow("mp3 at 192 kbit/s") << QByteArray(24000, 'x') << "mp3" << qint64(96000);
    QTest::newRow("flac at 800 kbit/s") << QByteArray(100000, 'x') << "FLAC" << qint64(96000);
}

void TestCapacity::estimates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(qint64, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("s." + suffix);
    QVERIFY(writeAll(path, bytes));
    const std::optional<qint64> got = capacity::estimateConvertedBytes(path);
    QVERIFY(got.has_value());
    QCOMPARE(*got, expected);
    QVERIFY(!capacity::estimateConvertedBytes(dir.filePath("missing.wav")).has_value());

    // A changed file is read again; an unchanged one is taken from memory.
    capacity::Estimates cache;
    QCOMPARE(cache.bytes(path).value_or(-1), expected);
    // Cut in half: a WAV whose data chunk claims more than the file holds
    // counts what is there.
    QVERIFY(writeAll(path, bytes.left(bytes.size() / 2)));
    QCOMPARE(cache.bytes(path), capacity::estimateConvertedBytes(path));
    QVERIFY(cache.bytes(path).value_or(expected) < expected);
}

// A compressed sound not yet converted is estimated from its duration as
// the container gives it: within 2 % of what the converter makes of it.
void TestCapacity::durationEstimates_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("codec");
    QTest::addColumn<int>("seconds");
    for (const int seconds : {1, 30, 300}) {
        QTest::addRow("mp3 %d s", seconds) << "mp3" << QStringList{"-c:a", "libmp3lame", "-b:a", "128k"} << seconds;
        QTest::addRow("ogg %d s", seconds) << "ogg" << QStringList{"-c:a", "libvorbis", "-q:a", "3"} << seconds;
        QTest::addRow("flac %d s", seconds) << "flac" << QStringList{"-c:a", "flac"} << seconds;
    }
}

void TestCapacity::durationEstimates()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, codec);
    QFETCH(int, seconds);
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || QStandardPaths::findExecutable("ffprobe").isEmpty())
        QSKIP("ffmpeg and ffprobe are needed");
    QTemporaryDir dir;
    const QString source = dir.filePath("s." + suffix);
    QStringList make{"-v", "error", "-f", "lavfi", "-i",
                     QStringLiteral("sine=frequency=330:sample_rate=44100:duration=%1").arg(seconds), "-ac", "2"};
    make << codec << source;
    QCOMPARE(QProcess::execute("ffmpeg", make), 0);
    const QString pcm = dir.filePath("s.pcm");
    QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-i", source, "-ar", "48000", "-ac", "1", "-f", "s16le",
                                          pcm}),
             0);
    const qint64 converted = QFileInfo(pcm).size();
    const std::optional<qint64> estimate = capacity::estimateConvertedBytes(source);
    QVERIFY(estimate.has_value());
    const double off = std::abs(double(*estimate - converted)) / double(converted);
    qInfo("%s: estimated %lld, converted %lld (%.2f %%)", qPrintable(source.section('/', -1)),
          static_cast<long long>(*estimate), static_cast<long long>(converted), off * 100);
    QVERIFY2(off <= 0.02, qPrintable(QStringLiteral("%1 % off").arg(off * 100)));
}

void TestCapacity::sizeMatchesGeneratedFile()
{
    QTemporaryDir dir;
    ContentWorkspace ws;
    FakeMedia media;
    ws.ctx.media = media.tools();
    QDir().mkpath(dir.filePath("convert"));
    ws.ctx.tempPath = dir.filePath("convert");

    // A source data file with two user sounds and a song, loaded as a library source.
    FixtureFile source;
    source.userKits = {FixtureKit{"Src", {}}};
    source.sounds = {{"Stored0", QByteArray(1000, 'a')}, {"Stored1", QByteArray(4321, 'b')}};
    source.midis = {{"Old.mid", QByteArray("MThd") + QByteArray(51, 'm')}};
    const QString prcd = dir.filePath("source.prcd");
    QVERIFY(writeAll(prcd, buildPrcd(source)));
    auto record = content::readDataFileForImport(prcd, QString(), ws.ctx.padTable, &ws.prompter);
    QVERIFY(record);
    ws.files.append(*record);

    const QString kick = dir.filePath("kick.wav");
    const QString snare = dir.filePath("snare.flac");
    const QString beat = dir.filePath("beat.mid");
    const QString fill = dir.filePath("fill.mid");
    QVERIFY(writeAll(kick, wav(48000, 1, 16, 28800)));
    QVERIFY(writeAll(snare, QByteArray(5000, 's')));
    QVERIFY(writeAll(beat, QByteArray("MThd") + QByteArray(69, 'b')));
    QVERIFY(writeAll(fill, QByteArray("MThd") + QByteArray(20, 'f')));
    media.audioSizes[kick] = 28800;
    media.audioSizes[snare] = 19200;

    soundKit one = makeKit("One");
    setSound(one.pad[0], false, "kick", kick);
    setSound(one.pad[0], true, "snare", snare);
    one.pad[0].midiName = "beat";
    one.pad[0].midiFile = beat;
    setSound(one.pad[1], false, "kick", kick);                       // counted once
    setSound(one.pad[9], false, "Stored1", prcd + ":U00001");
    setSound(one.pad[10], false, "Builtin", prcd + ":I00002");       // not a user sound
    soundKit two = makeKit("Two");
    setSound(two.pad[3], false, "snare", snare);
    ws.userKits = {one, two};
    // The MIDI library: a song the pad uses, a new one and one of the data file.
    strSoundOrMidiGroup songs;
    songs.items = {{"beat", beat}, {"fill", fill}, {"Old", prcd + ":U00000"}};
    ws.ctx.midiLibrary = {songs};

    capacity::Input in;
    in.presetKits = &ws.presetKits;
    in.userKits = &ws.userKits;
    in.dataFiles = &ws.files;
    in.midiLibrary = ws.ctx.midiLibrary;
    in.maxUserKits = 20;
    capacity::Estimates estimates;
    // The snare is known from the conversion cache; the kick is estimated.
    const capacity::ConvertedSize cache = [&](const QString &f) -> std::optional<qint64> {
        if (f == snare)
            return 19200;
        return std::nullopt;
    };
    const capacity::Report r = capacity::compute(in, cache, estimates);

    QVector<soundKit> kitsBefore = ws.userKits;
    const QString out = dir.filePath("out.prcd");
    QVERIFY(content::generateDataFile(ws.ctx, out, nullptr).ok);
    QCOMPARE(r.sounds, ws.sounds.size());
    QCOMPARE(r.songs, ws.midis.size());
    QCOMPARE(r.sounds, 3);
    QCOMPARE(r.songs, 3);
    QCOMPARE(r.kits, 2);
    QCOMPARE(r.fileBytes, QFileInfo(out).size());
    QVERIFY(!r.fileExact);
    QCOMPARE(r.largestSound, qint64(28800));
    QCOMPARE(r.largestName, QStringLiteral("kick"));
    QVERIFY(!r.largestExact);

    // With every sound known and the songs taken from the data file only, the
    // size is exact.
    const capacity::ConvertedSize all = [&](const QString &f) -> std::optional<qint64> {
        return f == kick ? 28800 : f == snare ? 19200 : std::optional<qint64>();
    };
    in.userKits = &kitsBefore;
    for (soundKit &k : kitsBefore) {
        for (PAD_SETTING &p : k.pad) {
            p.midiName.clear();
            p.midiFile.clear();
        }
    }
    in.midiLibrary = {};
    const capacity::Report exact = capacity::compute(in, all, estimates);
    QVERIFY(exact.fileExact);
    QVERIFY(exact.largestExact);
    QCOMPARE(exact.fileBytes, r.fileBytes - 3 * 32 - (73 + 24 + 55));
}

void TestCapacity::twinsCountedOnceInTheSize()
{
    QTemporaryDir dir;
    ContentWorkspace ws;
    FakeMedia media;     // converts a file into a copy of itself
    ws.ctx.media = media.tools();
    QDir().mkpath(dir.filePath("convert"));
    ws.ctx.tempPath = dir.filePath("convert");
    const QString a = dir.filePath("a.raw");
    const QString b = dir.filePath("b.raw");
    const QString c = dir.filePath("c.raw");
    QVERIFY(writeAll(a, QByteArray(3000, 'a')));
    QVERIFY(writeAll(b, QByteArray(3000, 'a')));
    QVERIFY(writeAll(c, QByteArray(3000, 'c')));
    soundKit kit = makeKit("One");
    setSound(kit.pad[0], false, "a", a);
    setSound(kit.pad[1], false, "b", b);
    setSound(kit.pad[2], false, "c", c);
    ws.userKits = {kit};

    capacity::Input in;
    in.userKits = &ws.userKits;
    in.dataFiles = &ws.files;
    // What the library's search found: a and b hold the same samples.
    in.sameSounds = [&](const QString &ref) {
        return ref == a ? QStringList{b} : ref == b ? QStringList{a} : QStringList();
    };
    capacity::Estimates estimates;
    const capacity::Report r = capacity::compute(
        in, [](const QString &) -> std::optional<qint64> { return 3000; }, estimates);

    const QString out = dir.filePath("out.prcd");
    QVERIFY(content::generateDataFile(ws.ctx, out, nullptr).ok);
    QCOMPARE(ws.sounds.size(), 2);
    QVERIFY(r.fileExact);
    QCOMPARE(r.fileBytes, QFileInfo(out).size());
    // Generation refuses by references before converting: they are counted.
    QCOMPARE(r.sounds, 3);
}

void TestCapacity::songSizesRemembered_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("known");

    QTest::newRow("intact") << QByteArray() << QByteArray() << true;
    QTest::newRow("size altered") << QByteArray(" 4321 ") << QByteArray(" 4322 ") << false;
    QTest::newRow("another format") << QByteArray("padsmith-songs 1") << QByteArray("padsmith-songs 0") << false;
}

void TestCapacity::songSizesRemembered()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, known);
    QTemporaryDir dir;
    const QString song = dir.filePath("song.mid");
    QFile f(song);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("MThd song bytes") > 0);
    f.close();
    const QString folder = dir.filePath("cache");
    QByteArray digest;
    {
        ConversionCache cache(folder);
        digest = cache.inputDigest(song);
        QVERIFY(!cache.songBytes(digest));
        cache.rememberSongBytes(digest, 4321);
        QCOMPARE(cache.songBytes(digest), std::optional<qint64>(4321));
    }
    // What the next start finds; a line that fails its check counts nothing.
    QFile memo(folder + "/songs.idx");
    QVERIFY(memo.open(QIODevice::ReadOnly));
    QByteArray text = memo.readAll();
    memo.close();
    if (!from.isEmpty()) {
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QVERIFY(memo.open(QIODevice::WriteOnly | QIODevice::Truncate) && memo.write(text) == text.size());
        memo.close();
    }
    ConversionCache again(folder);
    QCOMPARE(again.songBytes(digest), known ? std::optional<qint64>(4321) : std::nullopt);

    // The capacity count takes the remembered size as exact.
    ContentWorkspace ws;
    soundKit kit = makeKit("Songs");
    kit.pad[0].midiName = "Song";
    kit.pad[0].midiFile = song;
    ws.userKits = {kit};
    capacity::Input in;
    in.userKits = &ws.userKits;
    in.songBytes = [&](const QString &file) { return again.songBytes(again.inputDigest(file)); };
    capacity::Estimates estimates;
    const capacity::Report r = capacity::compute(in, {}, estimates);
    QCOMPARE(r.fileExact, known);
    in.songBytes = {};
    const capacity::Report estimated = capacity::compute(in, {}, estimates);
    QVERIFY(!estimated.fileExact);
    QCOMPARE(r.fileBytes - estimated.fileBytes, known ? 4321 - QFileInfo(song).size() : 0);
}

void TestCapacity::limits()
{
    // 1201 distinct sounds, two on each main and external pad of 41 user kits.
    QVector<soundKit> users(41, makeKit("U"));
    QVector<soundKit> presets;
    capacity::Input in;
    in.presetKits = &presets;
    in.userKits = &users;
    in.maxUserKits = 20;
    for (int i = 0; i < 1201; ++i)
        setSound(users[i / 30].pad[(i % 30) / 2], i % 2 == 1, "s", QStringLiteral("/s/%1.wav").arg(i));
    strSoundOrMidiGroup songs;
    for (int i = 0; i < 101; ++i)
        songs.items.append({"m", QStringLiteral("/m/%1.mid").arg(i)});
    in.midiLibrary = {songs};
    capacity::Estimates estimates;
    const capacity::ConvertedSize big = [](const QString &f) -> std::optional<qint64> {
        if (f == QLatin1String("/s/7.wav"))
            return capacity::kSoundBytesLimit + 1;
        return 96000;
    };
    capacity::Report r = capacity::compute(in, big, estimates);
    QCOMPARE(r.sounds, 1201);
    QVERIFY(r.soundsOver());
    QCOMPARE(r.songs, 101);
    QVERIFY(r.songsOver());
    QCOMPARE(r.kits, 41);
    QVERIFY(r.kitsOver());
    QVERIFY(r.largestOver());
    QCOMPARE(r.largestSound, capacity::kSoundBytesLimit + 1);

    // At the limits nothing is over: 20 user kits (600 sounds), 100 songs,
    // a sound of exactly 32 MiB.
    users.resize(20);
    songs.items.removeLast();
    in.midiLibrary = {songs};
    const capacity::ConvertedSize fine = [](const QString &f) -> std::optional<qint64> {
        return f == QLatin1String("/s/7.wav") ? capacity::kSoundBytesLimit : 96000;
    };
    r = capacity::compute(in, fine, estimates);
    QCOMPARE(r.sounds, 600);
    QVERIFY(!r.soundsOver() && !r.songsOver() && !r.kitsOver() && !r.largestOver());
    // More user kits than an import allows are over even under 50 kits.
    in.maxUserKits = 19;
    QVERIFY(capacity::compute(in, fine, estimates).kitsOver());

    QCOMPARE(capacity::sizeText(96000), QStringLiteral("94 KiB"));
    QCOMPARE(capacity::sizeText(3 * 1048576 + 524288), QStringLiteral("3.5 MiB"));
}

QTEST_APPLESS_MAIN(TestCapacity)
#include "tst_capacity.moc"
