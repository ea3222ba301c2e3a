// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting the sounds and songs of a generation: which data files are
// referenced, merging and renumbering, the limits, the conversion messages.
#include "content/collect.h"
#include "contentworkspace.h"
#include "prcdfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps every value in call order, so the whole progress sequence can be compared.
struct RecordingProgress : ProgressSink {
    QList<int> values;
    void setValue(int v) override { values.append(v); }
};

// The write result is ignored; the path comes back for inline use, and the default content is one
// byte.
QString touch(const QString &path, const QByteArray &bytes = QByteArray("x"))
{
    writeAll(path, bytes);
    return path;
}

// A loaded data file whose tables are filled in memory: entry i of each kind
// has data offset 100 * (i + 1) and size 10 * (i + 1).
READ_PRCD_FILE loadedFile(const QString &path, int sounds, int midis)
{
    READ_PRCD_FILE f;
    f.fileName = path;
    f.content.filePath = path;
    // Stored entries resolve to the table offset plus the entry's data offset: entry 2 of the
    // sound table is at 5000 + 300 and is 30 bytes long.
    f.content.index[percussionpadfile::SOUN].offset = 5000;
    f.content.index[percussionpadfile::MIDI].offset = 3000;
    f.content.soundCount = quint16(sounds);
    f.content.midiCount = quint16(midis);
    for (int i = 0; i < sounds; ++i) {
        f.content.soundEntries()[i].dataOffset = quint32(100 * (i + 1));
        f.content.soundEntries()[i].dataSize = quint32(10 * (i + 1));
    }
    for (int i = 0; i < midis; ++i) {
        f.content.midiEntries()[i].dataOffset = quint32(100 * (i + 1));
        f.content.midiEntries()[i].dataSize = quint32(10 * (i + 1));
    }
    return f;
}

} // namespace

class TestContentCollect : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void referencedDataFilesInVisitingOrder();
    void soundsMergedRenumberedAndConvertedOnce();
    void builtinSoundReferences_data();
    void builtinSoundReferences();
    void storedSoundsBecomeByteRanges();
    void storedSoundErrors_data();
    void storedSoundErrors();
    void moreThan1200SoundsRefusedBeforeConverting();
    void conversionMessages_data();
    void conversionMessages();
    void staleConverterOutputIsNotTaken();
    void nothingConvertedWithoutTemporaryDirectory();
    void storedSoundRenderedAsWave();
    void storedSoundRenderRefusals_data();
    void storedSoundRenderRefusals();

    void midisFromPadsThenLibrary();
    void midiLimit_data();
    void midiLimit();
    void midiWriterCodes_data();
    void midiWriterCodes();
    void storedMidiErrors();

private:
    // Shared by every test in this class; convert files from earlier tests can remain under it.
    QTemporaryDir tmp;
    std::unique_ptr<ContentWorkspace> ws;
    // Reset in init, so recorded calls, sizes and codes do not carry over between tests.
    FakeMedia media;
    QString convertDir;
};

void TestContentCollect::init()
{
    ws.reset(new ContentWorkspace);
    media = FakeMedia();
    ws->ctx.media = media.tools();
    // Converted sounds are written here as 00000, 00001, and so on, and songs as M00000, and so
    // on.
    convertDir = tmp.path() + QStringLiteral("/convert");
    QDir().mkpath(convertDir);
    // Clearing tempPath, as nothingConvertedWithoutTemporaryDirectory does, makes conversion of
    // files on disk fail.
    ws->ctx.tempPath = convertDir;
}

void TestContentCollect::referencedDataFilesInVisitingOrder()
{
    soundKit preset = makeKit("P");
    preset.pad[3].soundFileB = "/d/A.prcd:I00002";
    preset.pad[4].soundFileA = "/plain/kick.wav";
    preset.pad[0].midiFile = "/d/C.prcd:U00001";
    soundKit user = makeKit("U");
    user.pad[0].soundFileA = "/d/B.prcd:U00001";
    user.pad[1].soundFileA = "/d/A.prcd:U00000";
    user.pad[2].midiFile = "/d/E.prcd:I00000";
    QVector<strSoundOrMidiGroup> library(2);
    library[0].items = {{"Song", "  /d/D.prcd:U00003 "}, {"Other", "/d/B.prcd:U00000"}};
    library[1].items = {{"Plain", "/songs/plain.mid"}};

    // Only the data-file part before the colon is kept, each path once at its first sighting, and
    // plain files are skipped. The expected order puts the sounds of the preset and user kits
    // first (A, B), then their songs (C, E), then the library (D, whose spaces are trimmed); the
    // second A and the second B add nothing.
    const QStringList paths = content::referencedDataFiles({preset}, {user}, library);
    QCOMPARE(paths, QStringList({"/d/A.prcd", "/d/B.prcd", "/d/C.prcd", "/d/E.prcd", "/d/D.prcd"}));
    QVERIFY(content::findPrcdFile("/d/A.prcd", paths));
    // The lookup is case-sensitive.
    QVERIFY(!content::findPrcdFile("/d/a.prcd", paths));
}

void TestContentCollect::soundsMergedRenumberedAndConvertedOnce()
{
    const QString kick = touch(tmp.filePath("kick.wav"));
    const QString snare = touch(tmp.filePath("snare.wav"), QByteArray(480, 's'));
    // The fake reports 9600 bytes for kick; snare has no size set and comes out as 480, its file's
    // length.
    media.audioSizes[kick] = 9600;
    soundKit preset = makeKit("P");
    preset.pad[0].soundNameA = "Kick";
    preset.pad[0].soundFileA = kick;
    preset.pad[5].soundRefB = 0x1234;     // empty reference: left as it is
    soundKit user = makeKit("U");
    user.pad[2].soundNameB = "Kick again";
    user.pad[2].soundFileB = kick;
    user.pad[3].soundNameA = "Snare";
    user.pad[3].soundFileA = snare;
    ws->presetKits = {preset};
    ws->userKits = {user};

    RecordingProgress progress;
    // Kick is used by two pads but is converted once. Sounds get 0x8000 plus their index in order
    // of first use: kick 0x8000, snare 0x8001.
    QVERIFY(content::collectUserSounds(ws->ctx, &progress));

    QCOMPARE(media.audioCalls, QStringList({kick, snare}));
    QCOMPARE(ws->sounds.size(), 2);
    QCOMPARE(ws->sounds[0].name, QString("Kick"));
    QCOMPARE(ws->sounds[0].sourceFile, QDir::toNativeSeparators(convertDir + "/00000"));
    QCOMPARE(ws->sounds[0].sourceOffset, 0u);
    QCOMPARE(ws->sounds[0].dataSize, 9600u);
    QCOMPARE(ws->sounds[1].sourceFile, QDir::toNativeSeparators(convertDir + "/00001"));
    QCOMPARE(ws->sounds[1].dataSize, 480u);
    QCOMPARE(ws->presetKits[0].pad[0].soundRefA, quint16(0x8000));
    QCOMPARE(ws->userKits[0].pad[2].soundRefB, quint16(0x8000));
    QCOMPARE(ws->userKits[0].pad[3].soundRefA, quint16(0x8001));
    // A reference with no file is left alone, and an unused pad reads 0xFFFF.
    QCOMPARE(ws->presetKits[0].pad[5].soundRefB, quint16(0x1234));
    QCOMPARE(ws->presetKits[0].pad[1].soundRefA, quint16(0xFFFF));
    QCOMPARE(progress.values, QList<int>({9, 11, 11, 51}));
    QVERIFY(ws->prompter.messages().isEmpty());
}

void TestContentCollect::builtinSoundReferences_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("builtinCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("no preset source") << "/d/A.prcd:I00003" << 0 << 0xFFFF;
    // Index 3 with 4 built-in sounds is kept as 3; index 4 is one past the end and becomes 0xFFFF,
    // as do a count of 0 and a non-numeric index.
    QTest::newRow("below the count") << "/d/A.prcd:I00003" << 4 << 3;
    QTest::newRow("equal to the count") << "/d/A.prcd:I00004" << 4 << 0xFFFF;
    QTest::newRow("not a number") << "/d/A.prcd:I0x003" << 40 << 0xFFFF;
}

void TestContentCollect::builtinSoundReferences()
{
    QFETCH(QString, ref);
    QFETCH(int, builtinCount);
    QFETCH(int, expected);
    ws->padFile->internalSoundCount = quint16(builtinCount);
    soundKit kit = makeKit("K");
    kit.pad[7].soundFileA = ref;
    // Set beforehand so the check shows collecting overwrote it.
    kit.pad[7].soundRefA = 0x8005;
    ws->userKits = {kit};
    QVERIFY(content::collectUserSounds(ws->ctx, nullptr));
    QCOMPARE(int(ws->userKits[0].pad[7].soundRefA), expected);
    // Built-in references add no sound and run no converter.
    QVERIFY(ws->sounds.isEmpty());
    QVERIFY(media.audioCalls.isEmpty());
}

void TestContentCollect::storedSoundsBecomeByteRanges()
{
    ws->files = {loadedFile("/d/A.prcd", 3, 0)};
    soundKit kit = makeKit("K");
    kit.pad[0].soundNameA = "Stored";
    kit.pad[0].soundFileA = "/d/A.prcd:U00002";
    // Both pads name entry 2, so they share one sound and both get 0x8000.
    kit.pad[1].soundFileB = "/d/A.prcd:U00002";
    ws->userKits = {kit};
    QVERIFY(content::collectUserSounds(ws->ctx, nullptr));
    QCOMPARE(ws->sounds.size(), 1);
    QCOMPARE(ws->sounds[0].sourceFile, QString("/d/A.prcd"));
    QCOMPARE(ws->sounds[0].sourceOffset, 5000u + 300u);
    QCOMPARE(ws->sounds[0].dataSize, 30u);
    QCOMPARE(ws->userKits[0].pad[1].soundRefB, quint16(0x8000));
    QVERIFY(media.audioCalls.isEmpty());
}

void TestContentCollect::storedSoundErrors_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("code");
    // 0011 means the data file is not among those loaded; 0012 means the index equals the table's
    // count of 3.
    QTest::newRow("file not loaded") << "/d/B.prcd:U00000" << "0011";
    QTest::newRow("entry past the table") << "/d/A.prcd:U00003" << "0012";
}

void TestContentCollect::storedSoundErrors()
{
    QFETCH(QString, ref);
    QFETCH(QString, code);
    ws->files = {loadedFile("/d/A.prcd", 3, 0)};
    soundKit kit = makeKit("K");
    kit.pad[0].soundFileA = ref;
    ws->userKits = {kit};
    QVERIFY(!content::collectUserSounds(ws->ctx, nullptr));
    QCOMPARE(ws->prompter.messages().size(), 1);
    const auto m = ws->prompter.lastMessage();
    QCOMPARE(m.kind, QString("information"));
    QCOMPARE(m.title, QString("Error"));
    // The error code follows a CRLF line break in the message text.
    QCOMPARE(m.text, "prcd file error!\r\nError:" + code);
    QCOMPARE(m.buttons, int(Prompter::Ok));
}

void TestContentCollect::moreThan1200SoundsRefusedBeforeConverting()
{
    // 41 kits of 30 distinct sounds each: 1230 files; then 40 kits: 1200.
    const auto fill = [&](int kits) {
        ws->userKits.clear();
        int n = 0;
        for (int k = 0; k < kits; ++k) {
            soundKit kit = makeKit(QString("K%1").arg(k));
            // Each kit gives 15 pads times sounds A and B, 30 new paths, so 41 kits give 1230 and
            // 40 give exactly 1200.
            for (PAD_SETTING &pad : kit.pad) {
                pad.soundFileA = tmp.filePath(QString("s%1.wav").arg(n++));
                pad.soundFileB = tmp.filePath(QString("s%1.wav").arg(n++));
            }
            ws->userKits.append(kit);
        }
        return n;
    };
    fill(41);
    // Refused on the count alone, before any file is checked or converted; these files do not
    // exist yet.
    QVERIFY(!content::collectUserSounds(ws->ctx, nullptr));
    QVERIFY(media.audioCalls.isEmpty());
    QCOMPARE(ws->prompter.lastMessage().text, QString("The number of sound file is exceeded 1200!"));
    QCOMPARE(ws->prompter.lastMessage().title, QString("Error"));

    ws->prompter.clear();
    const int files = fill(40);
    for (int i = 0; i < files; ++i)
        touch(tmp.filePath(QString("s%1.wav").arg(i)));
    media.audioSizes.clear();
    QVERIFY(content::collectUserSounds(ws->ctx, nullptr));
    QCOMPARE(ws->sounds.size(), 1200);
    // The last slot, kit 39 pad 14 B, gets index 1199, the highest one allowed.
    QCOMPARE(ws->userKits[39].pad[14].soundRefB, quint16(0x8000 | 1199));
}

void TestContentCollect::conversionMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");   // "" = accepted; %1 = source, %2 = text
    // Empty converter output is read as a missing converter program.
    QTest::newRow("converter missing") << "" << qint64(100) << "Missing some files for the program!";
    for (const char *phrase : {"Invalid data found when processing input",
                               "Error splitting the argument list", "Option not found",
                               "Invalid argument", "Conversion failed"}) {
        QTest::newRow(phrase) << QString("x: %1 here").arg(phrase) << qint64(100)
                              << QString::fromUtf8("Wrong data in file：\r\n%1\r\n%2");
    }
    // A size of -1 means no output file and 0 means an empty one; both are refused even with
    // harmless text.
    QTest::newRow("no output") << "fine" << qint64(-1) << QString::fromUtf8("Wrong data in file：\r\n%1\r\n%2");
    QTest::newRow("empty output") << "fine" << qint64(0) << QString::fromUtf8("Wrong data in file：\r\n%1\r\n%2");
    // The version banner, build and library lines stay in the details only.
    QTest::newRow("banner dropped")
        << "ffmpeg version 5.1.6 Copyright (c) 2000-2024 the FFmpeg developers\n"
           "  built with gcc 12 (Debian 12.2.0-14)\n"
           "  configuration: --prefix=/usr --enable-gpl\n"
           "  libavutil      57. 28.100 / 57. 28.100\n"
           "  libswresample   4.  7.100 /  4.  7.100\n"
           "/x/in.flac: Invalid data found when processing input\n"
        << qint64(100)
        << QString::fromUtf8("Wrong data in file：\r\n%1\r\n/x/in.flac: Invalid data found when processing input");
    // 32 MiB is 33554432 bytes; that size is accepted, and one byte more is refused.
    QTest::newRow("32 MiB exactly") << "fine" << qint64(33554432) << "";
    QTest::newRow("32 MiB and a byte") << "fine" << qint64(33554433)
                                       << "%1:\r\nThe valid data is greater than 32M bytes!";
}

void TestContentCollect::conversionMessages()
{
    QFETCH(QString, text);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QString source = touch(tmp.filePath("in.flac"));
    media.audioTexts[source] = text;
    media.audioSizes[source] = size;
    const QString target = convertDir + "/00000";
    // Mode 0 converts the file on disk; the result is the converted size, or 0 on refusal.
    const quint32 result = content::renderSound(source, target, 0, ws->files, &ws->prompter,
                                                media.tools());
    // Removed so the next data row starts without a converted file at this name.
    QFile::remove(target);
    if (message.isEmpty()) {
        QCOMPARE(qint64(result), size);
        QVERIFY(ws->prompter.messages().isEmpty());
        return;
    }
    QCOMPARE(result, 0u);
    QCOMPARE(ws->prompter.messages().size(), 1);
    QCOMPARE(ws->prompter.lastMessage().title, QString("Error"));
    // The row's placeholders are filled with the real source path and converter text before
    // comparing.
    QCOMPARE(ws->prompter.lastMessage().text,
             QString(message).replace("%1", source).replace("%2", text));
    // The whole output of a converter that ran goes behind "Show Details...".
    if (message.startsWith("Wrong data"))
        QCOMPARE(ws->prompter.lastMessage().details, text);
}

void TestContentCollect::staleConverterOutputIsNotTaken()
{
    const QString missing = tmp.filePath("gone.wav");
    // A missing source is refused before any conversion, with the path appended to the message.
    QCOMPARE(content::renderSound(missing, convertDir + "/x", 0, ws->files, &ws->prompter,
                                  media.tools()),
             0u);
    QCOMPARE(ws->prompter.lastMessage().text, "File not found:" + missing);

    // The converter fails without one of its phrases and writes nothing: the
    // output of an earlier run under the same name must not be used.
    const QString source = touch(tmp.filePath("odd.ogg"));
    const QString target = convertDir + "/00000";
    // Output from an earlier run is placed at the target before the failing conversion.
    touch(target, QByteArray(64, 'o'));
    media.audioSizes[source] = -1;
    // The fake writes nothing (size -1), and the result is 0 even though 64 bytes already sit at
    // the target.
    QCOMPARE(content::renderSound(source, target, 0, ws->files, &ws->prompter, media.tools()), 0u);
    QVERIFY(ws->prompter.lastMessage().text.startsWith(QString::fromUtf8("Wrong data in file：")));
}

void TestContentCollect::nothingConvertedWithoutTemporaryDirectory()
{
    // Stored entries need no temporary directory; files on disk do.
    ws->ctx.tempPath.clear();
    ws->files = {loadedFile("/d/A.prcd", 1, 1)};
    soundKit kit = makeKit("K");
    kit.pad[0].soundFileA = "/d/A.prcd:U00000";
    kit.pad[0].midiFile = "/d/A.prcd:U00000";
    ws->userKits = {kit};
    QVERIFY(content::collectUserSounds(ws->ctx, nullptr));
    // Stored sound and song entries are collected from the loaded file with no temporary
    // directory.
    QVERIFY(content::collectUserMidis(ws->ctx));

    ws->userKits[0].pad[1].soundFileA = touch(tmp.filePath("disk.wav"));
    ws->userKits[0].pad[1].midiFile = touch(tmp.filePath("disk.mid"));
    QVERIFY(!content::collectUserSounds(ws->ctx, nullptr));
    QCOMPARE(ws->prompter.lastMessage().text, QString("Failed to create temporary directory!"));
    QVERIFY(!content::collectUserMidis(ws->ctx));
    // One message from the sound pass and one from the song pass; neither calls a converter.
    QCOMPARE(ws->prompter.messages().size(), 2);
    QVERIFY(media.audioCalls.isEmpty());
    QVERIFY(media.midiCalls.isEmpty());
}

void TestContentCollect::storedSoundRenderedAsWave()
{
    FixtureFile f;
    f.sounds = {{"Zero", QByteArray()}, {"Clap", QByteArray("0123456789")}};
    const QString path = tmp.filePath("store.prcd");
    const QByteArray image = buildPrcd(f);
    QVERIFY(writeAll(path, image));
    READ_PRCD_FILE loaded;
    loaded.fileName = path;
    loaded.content.filePath = path;
    const int soun = chunkOffset(image, "SOUN");
    loaded.content.index[percussionpadfile::SOUN].offset = quint32(soun);
    loaded.content.soundCount = 2;
    // Entry 1's data offset is read back from the built image, so the test follows buildPrcd's
    // layout.
    loaded.content.soundEntries()[1].dataOffset = le32(image, soun + 16 + 40 + 20);
    loaded.content.soundEntries()[1].dataSize = 10;
    ws->files = {loaded};

    const QString target = tmp.filePath("play.wav");
    // Mode 1 wraps the stored bytes as a playable WAV and returns the 10 data bytes.
    QCOMPARE(content::renderSound(path + ":U00001", target, 1, ws->files, &ws->prompter,
                                  media.tools()),
             10u);
    const QByteArray wav = readAll(target);
    // 54 bytes: a 44-byte WAV header plus the 10 data bytes; in the standard header the sample
    // rate sits at byte 24 and the data size at byte 40.
    QCOMPARE(wav.size(), 54);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(le32(wav, 24), 48000u);
    QCOMPARE(le32(wav, 40), 10u);
    QCOMPARE(wav.mid(44), QByteArray("0123456789"));
    // Raw mode has nothing to convert for a stored entry.
    QCOMPARE(content::renderSound(path + ":U00001", target, 0, ws->files, &ws->prompter,
                                  media.tools()),
             0u);
    QVERIFY(ws->prompter.messages().isEmpty());
    QVERIFY(media.audioCalls.isEmpty());
}

void TestContentCollect::storedSoundRenderRefusals_data()
{
    QTest::addColumn<QString>("ref");
    // Each refusal gives a plain prcd file error with no code and leaves no file at the target.
    QTest::newRow("file not loaded") << "/elsewhere.prcd:U00000";
    QTest::newRow("entry equal to the count") << "/d/A.prcd:U00003";
    QTest::newRow("entry far past the table") << "/d/A.prcd:U09999";
}

void TestContentCollect::storedSoundRenderRefusals()
{
    QFETCH(QString, ref);
    ws->files = {loadedFile("/d/A.prcd", 3, 0)};
    const QString target = tmp.filePath("refused.wav");
    QCOMPARE(content::renderSound(ref, target, 1, ws->files, &ws->prompter, media.tools()), 0u);
    QCOMPARE(ws->prompter.lastMessage().text, QString("prcd file error!"));
    QVERIFY(!QFile::exists(target));
}

void TestContentCollect::midisFromPadsThenLibrary()
{
    const QString groove = touch(tmp.filePath("groove.mid"), "MThd-groove");
    const QString fill = touch(tmp.filePath("fill.mid"), "MThd-fill");
    const QString loose = touch(tmp.filePath("loose.mid"), "MThd-loose");
    soundKit kit = makeKit("K");
    kit.pad[0].midiName = "Groove";
    kit.pad[0].midiFile = groove;
    kit.pad[9].midiName = "Fill.MID";
    kit.pad[9].midiFile = fill;
    kit.pad[10].midiFile = "/d/A.prcd:I00001";
    ws->userKits = {kit};
    ws->padFile->internalMidiCount = 2;
    QVector<strSoundOrMidiGroup> library(3);
    library[0].items = {{"Builtin", "/d/A.prcd:I00000"}, {"Hidden", loose}};
    // Group 0 adds nothing. In group 1, Groove repeats a pad's file and is not converted again,
    // and Loose is trimmed to its name and path. The expected calls show no song from Stop or
    // After; after.mid is never created.
    library[1].items = {{" Groove ", groove}, {" Loose ", " " + loose + " "},
                        {"Stop", "/d/A.prcd:I00002"}, {"After", tmp.filePath("after.mid")}};
    ws->ctx.midiLibrary = library;

    // Pad songs come first, then library songs. Names gain .mid unless they already end in it in
    // any case (Fill.MID). Loose's size is 10, the length of MThd-loose.
    QVERIFY(content::collectUserMidis(ws->ctx));
    QCOMPARE(media.midiCalls, QStringList({groove, fill, loose}));
    QCOMPARE(ws->midis.size(), 3);
    QCOMPARE(ws->midis[0].name, QString("Groove.mid"));
    QCOMPARE(ws->midis[1].name, QString("Fill.MID"));
    QCOMPARE(ws->midis[2].name, QString("Loose.mid"));
    QCOMPARE(ws->midis[0].sourceFile, QDir::toNativeSeparators(convertDir + "/M00000"));
    QCOMPARE(ws->midis[2].sourceFile, QDir::toNativeSeparators(convertDir + "/M00002"));
    QCOMPARE(ws->midis[2].dataSize, 10u);
    QCOMPARE(ws->userKits[0].pad[0].midiRef, quint16(0x8000));
    QCOMPARE(ws->userKits[0].pad[9].midiRef, quint16(0x8001));
    // A built-in index below internalMidiCount keeps its own number, as built-in sounds do.
    QCOMPARE(ws->userKits[0].pad[10].midiRef, quint16(1));
}

void TestContentCollect::midiLimit_data()
{
    QTest::addColumn<int>("songs");
    // 100 songs is the limit; 101 is refused before any converter call.
    QTest::newRow("100") << 100;
    QTest::newRow("101") << 101;
}

void TestContentCollect::midiLimit()
{
    QFETCH(int, songs);
    QVector<strSoundOrMidiGroup> library(1);
    for (int i = 0; i < songs; ++i) {
        const QString path = touch(tmp.filePath(QString("song%1.mid").arg(i)), "MThd");
        library[0].items.append({QString("S%1").arg(i), path});
    }
    ws->ctx.midiLibrary = library;
    const bool ok = content::collectUserMidis(ws->ctx);
    if (songs <= 100) {
        QVERIFY(ok);
        QCOMPARE(ws->midis.size(), songs);
        QCOMPARE(media.midiCalls.size(), songs);
    } else {
        QVERIFY(!ok);
        QVERIFY(media.midiCalls.isEmpty());
        QCOMPARE(ws->prompter.lastMessage().text, QString("The number of MIDI file is exceeded 100!"));
    }
}

void TestContentCollect::midiWriterCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Codes 11 and 13 share one message; 7 stands for any code not listed here.
    QTest::newRow("10") << 10 << "Error opening MIDI file!";
    QTest::newRow("11") << 11 << "MIDI format error!";
    QTest::newRow("13") << 13 << "MIDI format error!";
    QTest::newRow("20") << 20 << "Error writing MIDI file!";
    QTest::newRow("7") << 7 << "Error converting MIDI!";
}

void TestContentCollect::midiWriterCodes()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString song = touch(tmp.filePath("bad.mid"));
    media.midiCodes[song] = code;
    soundKit kit = makeKit("K");
    kit.pad[0].midiFile = song;
    ws->userKits = {kit};
    QVERIFY(!content::collectUserMidis(ws->ctx));
    // The message is the song path, a CRLF, then the text for the code.
    QCOMPARE(ws->prompter.lastMessage().text, song + ":\r\n" + message);
    QCOMPARE(ws->prompter.lastMessage().title, QString("Error"));
}

void TestContentCollect::storedMidiErrors()
{
    ws->files = {loadedFile("/d/A.prcd", 0, 2)};
    soundKit kit = makeKit("K");
    kit.pad[0].midiName = "Stored";
    kit.pad[0].midiFile = "/d/A.prcd:U00001";
    ws->userKits = {kit};
    QVERIFY(content::collectUserMidis(ws->ctx));
    QCOMPARE(ws->midis[0].sourceFile, QString("/d/A.prcd"));
    // Entry 1 of the song table is at 3000 + 200 and is 20 bytes long, and its name gains .mid.
    QCOMPARE(ws->midis[0].sourceOffset, 3000u + 200u);
    QCOMPARE(ws->midis[0].dataSize, 20u);
    QCOMPARE(ws->midis[0].name, QString("Stored.mid"));

    ws->userKits[0].pad[0].midiFile = "/d/A.prcd:U00002";
    QVERIFY(!content::collectUserMidis(ws->ctx));
    // Index 2 equals the table's count of 2 and gives 0022; a file that is not loaded gives 0021,
    // the song counterpart of the sound codes 0012 and 0011.
    QCOMPARE(ws->prompter.lastMessage().text, QString("prcd file error!\r\nError:0022"));
    ws->userKits[0].pad[0].midiFile = "/d/Z.prcd:U00000";
    QVERIFY(!content::collectUserMidis(ws->ctx));
    QCOMPARE(ws->prompter.lastMessage().text, QString("prcd file error!\r\nError:0021"));

    // Converted to nothing without an error code: refused without a message of its own.
    ws->prompter.clear();
    const QString song = touch(tmp.filePath("silent.mid"));
    media.midiCodes[song] = 0;
    // The song tool is replaced with one that returns 0 for any input, so the song converts to
    // nothing with no error code.
    ws->ctx.media.singleTrackMidi = [](const QString &, const QString &) { return 0; };
    ws->userKits[0].pad[0].midiFile = song;
    QVERIFY(!content::collectUserMidis(ws->ctx));
    QVERIFY(ws->prompter.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestContentCollect)
#include "tst_content_collect.moc"
