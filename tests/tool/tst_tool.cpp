// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool run as a process: usage and exit codes, info, verify,
// extract and single-track.

#include "toolmediafixture.h"
#include "toolprcdfixture.h"
#include "toolprocess.h"
#include "common/testsupport.h"

#include "media/singletrackmidi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::pattern;
using testsupport::readAll;
using testsupport::writeAll;

namespace {

// Offsets of the five chunks as the generated index lists them.
struct Layout {
    // Each offset is the 4-byte value following a tag in the index, whose entries start at byte 32
    // and are 8 bytes apart.
    quint32 para, inte, skit, midi, soun;
    explicit Layout(const QByteArray &b)
        : para(readLE(b, 36, 4)), inte(readLE(b, 44, 4)), skit(readLE(b, 52, 4)), midi(readLE(b, 60, 4)),
          soun(readLE(b, 68, 4)) {}
    // Skips the 79-byte SKIT header and kits × 160 bytes of kit records, then steps 80 bytes per
    // pad record, kit by kit; for example, pad(1, 1) = skit + 79 + 480 + 1280.
    int pad(int kit, int pad, int kits = 3) const { return int(skit) + 79 + 160 * kits + 80 * (15 * kit + pad); }
    // The SOUN chunk has a 16-byte header and then 40-byte entries, so sound(1) = soun + 56; count
    // is ignored.
    int sound(int i, int count = 2) const { Q_UNUSED(count); return int(soun) + 16 + 40 * i; }
};

} // namespace

// Runs the built tool against one fixture, which initTestCase writes once into a shared temporary
// directory; tests that damage it work on copies of fixtureBytes.
class TstTool : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests write and lives for the whole run.
    QTemporaryDir dir;
    QString fixture;        // kits, entries and built-in names
    // The fixture as written; verify damages copies of it, and extractRefuses checks that the file
    // on disk still equals it.
    QByteArray fixtureBytes;
    FixtureContents contents;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase();
    void usage_data();
    void usage();
    void infoJson();
    void infoText();
    void infoRefusesUnreadableInput_data();
    void infoRefusesUnreadableInput();
    void verify_data();
    void verify();
    void extractEntry_data();
    void extractEntry();
    void extractAll();
    void extractRefuses_data();
    void extractRefuses();
    void singleTrack_data();
    void singleTrack();
    void buildRefuses_data();
    void buildRefuses();
    void buildProject();
    void buildFailureLeavesNoFile();
    void buildNamesLatinForms();
};

void TstTool::initTestCase()
{
    QVERIFY(dir.isValid());
    // The tool must sit beside the test executable; the failure message names the path that was
    // tried.
    QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
    const QString source = path(QStringLiteral("builtin.prcd"));
    // Two built-in songs and three built-in sounds; built-in references index these lists.
    QVERIFY(writeAll(source, builtinNamesFile({QStringLiteral("Rock Beat"), QStringLiteral("Funk")},
                                              {QStringLiteral("Kick 1"), QStringLiteral("Snare 1"),
                                               QStringLiteral("HiHat")})));
    // Through presetSource the fixture inherits this file's built-in names.
    contents.presetSource = source;
    FixtureKit factory(QStringLiteral("Factory"));
    // A reference without bit 0x8000 indexes the built-in list, so 0x0002 is the third built-in
    // sound.
    factory.refs[0][0] = 0x0002;   // PAD1: built-in HiHat
    factory.refs[0][2] = 0x0001;   // PAD1: built-in song Funk
    FixtureKit rock(QStringLiteral("Rock"));
    // Bit 0x8000 marks a user entry and the low 15 bits index it, so 0x8000 is Kick and 0x8001 is
    // Snare.
    rock.refs[0][0] = 0x8000;      // PAD1: Kick and Snare
    rock.refs[0][1] = 0x8001;
    rock.refs[1][2] = 0x8000;      // PAD2: Groove
    rock.refs[9][0] = 0x8001;      // EXT TRIG1: Snare
    contents.presetKits = {factory};
    // Empty keeps 0xFFFF in every slot, which info reports as "(no pad assigned)".
    contents.userKits = {rock, FixtureKit(QStringLiteral("Empty"))};
    contents.midis = {{QStringLiteral("Groove.mid"), pattern(37, 1, 7)}};
    // An odd size makes the checksum end on a partial word.
    contents.sounds = {{QStringLiteral("Kick"), pattern(96000, 2, 7)}, {QStringLiteral("Snare"), pattern(1001, 3, 7)}};
    fixture = path(QStringLiteral("fixture.prcd"));
    QVERIFY(writePrcdFixture(fixture, contents, dir.path()));
    fixtureBytes = readAll(fixture);
    // The two sounds alone hold 97001 bytes.
    QVERIFY(fixtureBytes.size() > 97000);
}

void TstTool::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Usage errors are expected to exit with 2 and help to exit with 0.
    QTest::addColumn<QString>("out");   // expected start of standard output
    QTest::addColumn<QString>("err");   // expected standard error line (empty: none)

    QTest::newRow("no command") << QStringList{} << 2 << QString()
                                << "padsmith-tool: missing command (see 'padsmith-tool --help')";
    QTest::newRow("program help") << QStringList{"--help"} << 0 << "Usage: padsmith-tool COMMAND" << QString();
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QString()
                                     << "padsmith-tool: 'frob' is not a command (see 'padsmith-tool --help')";
    // Each command gets three rows: --help, the help command and an unknown option.
    for (const char *command : {"info", "verify", "extract", "single-track", "build"}) {
        const QString c = QLatin1String(command);
        QTest::newRow(qPrintable(c + " --help")) << QStringList{c, "--help"} << 0
                                                << "Usage: padsmith-tool " + c << QString();
        QTest::newRow(qPrintable("help " + c)) << QStringList{"help", c} << 0
                                              << "Usage: padsmith-tool " + c << QString();
        QTest::newRow(qPrintable(c + " bad option")) << QStringList{c, "--frob"} << 2 << QString()
            << "padsmith-tool: " + c + ": Unknown option 'frob' (see 'padsmith-tool " + c + " --help')";
    }
    QTest::newRow("info missing file") << QStringList{"info"} << 2 << QString()
        << "padsmith-tool: info: missing FILE.prcd (see 'padsmith-tool info --help')";
    QTest::newRow("verify extra argument") << QStringList{"verify", "a.prcd", "b.prcd"} << 2 << QString()
        << "padsmith-tool: verify: unexpected argument 'b.prcd' (see 'padsmith-tool verify --help')";
}

void TstTool::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, exitCode);
    // An empty expectation means that standard output must be empty, not just unchecked.
    if (out.isEmpty())
        QCOMPARE(run.out, QByteArray());
    else
        QVERIFY2(QString::fromUtf8(run.out).startsWith(out), run.out.constData());
    // A single expected line also means that no other line may appear on standard error.
    QCOMPARE(run.errLines(), err.isEmpty() ? QStringList() : QStringList{err});
}

void TstTool::infoJson()
{
    const ToolRun run = runTool({QStringLiteral("info"), fixture, QStringLiteral("--json")});
    // Standard error is compared before the exit code, so a failing run reports what the tool
    // printed.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QJsonParseError parseError;
    const QJsonObject doc = QJsonDocument::fromJson(run.out, &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);

    const Layout at(fixtureBytes);
    QCOMPARE(doc["file"].toString(), fixture);
    QCOMPARE(doc["fileSize"].toDouble(), double(fixtureBytes.size()));
    const QJsonObject id = doc["identity"].toObject();
    QCOMPARE(id["magic"].toDouble(), double(0x15900CF1u));
    // 32306 is the 0x7E32 written by builtinNamesFile.
    QCOMPARE(id["formatId"].toInt(), 32306);
    QCOMPARE(id["version"].toInt(), 1);
    QCOMPARE(id["storedChecksum"].toDouble(), double(readLE(fixtureBytes, 12, 4)));
    // The expected checksum is recomputed on a copy, independent of the value stored in the file.
    QByteArray recomputed = fixtureBytes;
    fixChecksum(recomputed);
    QCOMPARE(id["computedChecksum"].toDouble(), double(readLE(recomputed, 12, 4)));
    QCOMPARE(id["checksumOk"].toBool(), true);

    // Index: five chunks, the INTE chunk carried over with its five names.
    const QJsonObject index = doc["index"].toObject();
    QCOMPARE(index["size"].toInt(), 56);
    QCOMPARE(index["chunkCount"].toInt(), 5);
    const QJsonArray chunks = index["chunks"].toArray();
    // 79 header bytes, 160 bytes per kit record and 15 × 80 bytes of pad records, for three kits.
    const quint32 skitSize = 55 + 24 + 160 * 3 + 1200 * 3;
    QCOMPARE(skitSize, 4159u);
    // MIDI: 16-byte header, one 32-byte entry and 37 bytes of data (85); SOUN: 16 + 2 × 40 + 96000
    // + 1001 = 97097.
    const QVector<QPair<QString, quint32>> expected{
        {"PARA", 16}, {"INTE", 32 + 20 * 5}, {"SKIT", skitSize}, {"MIDI", 16 + 32 + 37},
        {"SOUN", 16 + 80 + 96000 + 1001}};
    QCOMPARE(chunks.size(), 5);
    // Chunks are expected back to back from 72 (16 identity bytes plus the 56-byte index); the
    // final sum must equal the file size, so nothing trails the last chunk.
    quint32 offset = 72;
    for (int i = 0; i < 5; ++i) {
        const QJsonObject c = chunks[i].toObject();
        QCOMPARE(c["tag"].toString(), expected[i].first);
        QCOMPARE(c["offset"].toDouble(), double(offset));
        QCOMPARE(c["size"].toDouble(), double(expected[i].second));
        offset += expected[i].second;
    }
    QCOMPARE(double(offset), double(fixtureBytes.size()));
    QCOMPARE(doc["paraSize"].toInt(), 16);
    QCOMPARE(doc["inteSize"].toInt(), 132);
    QCOMPARE(doc["builtinMidiNames"].toArray(), QJsonArray({"Rock Beat", "Funk"}));
    QCOMPARE(doc["builtinSoundNames"].toArray(), QJsonArray({"Kick 1", "Snare 1", "HiHat"}));

    // Kits with their references resolved.
    QCOMPARE(doc["presetKitCount"].toInt(), 1);
    QCOMPARE(doc["userKitCount"].toInt(), 2);
    const QJsonArray kits = doc["kits"].toArray();
    QCOMPARE(kits.size(), 3);
    const QStringList kinds{"preset", "user", "user"}, names{"Factory", "Rock", "Empty"};
    const QList<int> numbers{1, 1, 2};
    const QList<FixtureKit> givenKits{contents.presetKits[0], contents.userKits[0], contents.userKits[1]};
    const QStringList soundNames{"Kick", "Snare"}, builtinSounds{"Kick 1", "Snare 1", "HiHat"};
    const QStringList midiNames{"Groove.mid"}, builtinMidi{"Rock Beat", "Funk"};
    // A reference decodes as none for 0xFFFF, otherwise as user or built-in by bit 0x8000, with
    // the low 15 bits indexing the sound table for slots 0 and 1 and the MIDI table for slot 2;
    // for example, 0x8001 in soundA is user sound 1, Snare.
    for (int k = 0; k < 3; ++k) {
        const QJsonObject kit = kits[k].toObject();
        QCOMPARE(kit["kind"].toString(), kinds[k]);
        QCOMPARE(kit["number"].toInt(), numbers[k]);
        QCOMPARE(kit["name"].toString(), names[k]);
        const QJsonArray pads = kit["pads"].toArray();
        QCOMPARE(pads.size(), 15);
        for (int p = 0; p < 15; ++p) {
            const QJsonObject pad = pads[p].toObject();
            QCOMPARE(pad["pad"].toInt(), p + 1);
            const char *slotNames[3] = {"soundA", "soundB", "midi"};
            for (int s = 0; s < 3; ++s) {
                const QJsonObject slot = pad[QLatin1String(slotNames[s])].toObject();
                const quint16 ref = givenKits[k].refs[p][s];
                QCOMPARE(slot["ref"].toInt(), int(ref));
                if (ref == 0xFFFF) {
                    QCOMPARE(slot["kind"].toString(), QStringLiteral("none"));
                    continue;
                }
                const bool user = ref & 0x8000;
                const QStringList &table = s < 2 ? (user ? soundNames : builtinSounds)
                                                 : (user ? midiNames : builtinMidi);
                QCOMPARE(slot["kind"].toString(), user ? QStringLiteral("user") : QStringLiteral("builtin"));
                QCOMPARE(slot["index"].toInt(), ref & 0x7FFF);
                QCOMPARE(slot["name"].toString(), table.at(ref & 0x7FFF));
            }
        }
    }
    // Pad indexes 9 and 14 carry the labels EXT TRIG1 and FOOT SW2.
    QCOMPARE(kits[1].toObject()["pads"].toArray()[9].toObject()["label"].toString(), QStringLiteral("EXT TRIG1"));
    QCOMPARE(kits[1].toObject()["pads"].toArray()[14].toObject()["label"].toString(), QStringLiteral("FOOT SW2"));

    // Entries: data offsets from the chunk start, right after the table.
    const QJsonArray midi = doc["midi"].toArray();
    QCOMPARE(midi.size(), 1);
    QCOMPARE(midi[0].toObject()["name"].toString(), QStringLiteral("Groove.mid"));
    // 48 is the 16-byte chunk header plus one 32-byte entry.
    QCOMPARE(midi[0].toObject()["offset"].toInt(), 48);
    QCOMPARE(midi[0].toObject()["fileOffset"].toDouble(), double(at.midi + 48));
    QCOMPARE(midi[0].toObject()["size"].toInt(), 37);
    const QJsonArray sounds = doc["sounds"].toArray();
    QCOMPARE(sounds.size(), 2);
    QCOMPARE(sounds[0].toObject()["name"].toString(), QStringLiteral("Kick"));
    // 96 is the 16-byte header plus two 40-byte entries; Snare's data follows Kick's directly.
    QCOMPARE(sounds[0].toObject()["offset"].toInt(), 96);
    QCOMPARE(sounds[0].toObject()["size"].toInt(), 96000);
    QCOMPARE(sounds[1].toObject()["index"].toInt(), 1);
    QCOMPARE(sounds[1].toObject()["name"].toString(), QStringLiteral("Snare"));
    QCOMPARE(sounds[1].toObject()["offset"].toInt(), 96 + 96000);
    QCOMPARE(sounds[1].toObject()["fileOffset"].toDouble(), double(at.soun + 96 + 96000));
    QCOMPARE(sounds[1].toObject()["size"].toInt(), 1001);
}

void TstTool::infoText()
{
    const ToolRun run = runTool({QStringLiteral("info"), fixture});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    for (const char *line : {"Identity:  magic 0x15900CF1, format 32306, version 1",
                             "Kits: 1 preset, 2 user", "  User kit 1: Rock",
                             "    EXT TRIG1  sound A: Snare (user sound 1)  sound B: -  MIDI: -",
                             "    PAD1       sound A: HiHat (built-in sound 2)  sound B: -  MIDI: Funk (built-in MIDI 1)",
                             "  User kit 2: Empty\n    (no pad assigned)\n", "MIDI entries: 1", "Sound entries: 2"})
        QVERIFY2(out.contains(QLatin1String(line)), line);
    // The backreference requires the computed checksum to equal the stored one.
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("Checksum:  stored (0x[0-9A-F]{8}), computed \\1 \\(ok\\)"))));
}

void TstTool::infoRefusesUnreadableInput_data()
{
    // The reason is appended straight after the path, so it carries its own colon and spacing.
    QTest::addColumn<QByteArray>("bytes");   // empty: the file does not exist
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << ": no such file";
    // The refusals of the window's import.
    QTest::newRow("not a data file") << QByteArray("MThd not a data file at all") << ":Invalid data file!";
    QByteArray noIndex = builtinNamesFile({}, {});
    // Byte 16 is the first byte of the INDE tag, right after the 16-byte identity, so only the
    // index is damaged.
    noIndex[16] = 'X';
    QTest::newRow("no index") << noIndex << ":File data error!";
}

void TstTool::infoRefusesUnreadableInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("unreadable.prcd"));
    // Removes the file a previous row left behind, so the "missing" row really has no file.
    QFile::remove(file);
    if (!bytes.isEmpty())
        QVERIFY(writeAll(file, bytes));
    const ToolRun run = runTool({QStringLiteral("info"), file, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errLines(), QStringList{QStringLiteral("padsmith-tool: %1%2").arg(file, reason)});
}

// Damage applied to the fixture before verify runs.
enum Damage { None, Checksum, EntryBeyondFile, EntryInsideTable, UserRef, BuiltinRef, Truncated,
              // Each value selects one edit made to a copy of the fixture in verify.
              Identity, IndexCount, MidiCount, ChunkTag };

void TstTool::verify_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");   // each must appear in its own line, in order
    // Rows whose damage can give further complaints use -1.
    QTest::addColumn<int>("lineCount");       // -1: not checked

    QTest::newRow("sound file") << int(None) << 0 << QStringList() << 0;
    QTest::newRow("wrong checksum") << int(Checksum) << 1 << QStringList{"checksum: stored 0x"} << 1;
    const Layout at(fixtureBytes);
    // Snare's declared size becomes 101001 and reaches past the end of the file.
    QTest::newRow("entry beyond the file") << int(EntryBeyondFile) << 1
        << QStringList{QStringLiteral("sound entry 1 \"Snare\": its 101001 bytes at file offset %1"
                                      " lie beyond the end of the file (%2 bytes)")
                           .arg(at.soun + 96 + 96000).arg(fixtureBytes.size())} << 1;
    // Offset 10 points into the 96-byte entry table instead of at data.
    QTest::newRow("entry inside the table") << int(EntryInsideTable) << 1
        << QStringList{"sound entry 0 \"Kick\": its 96000 bytes at offset 10 lie outside the data of its chunk"} << 1;
    QTest::newRow("user reference") << int(UserRef) << 1
        << QStringList{"user kit 1 \"Rock\", PAD2, MIDI: reference 0x8003 names user MIDI song 3, but the file has 1"}
        << 1;
    // Pad index 13 is FOOT SW1, and index 7 exceeds the three built-in sound names.
    QTest::newRow("built-in reference") << int(BuiltinRef) << 1
        << QStringList{"preset kit 1 \"Factory\", FOOT SW1, sound B: reference 0x0007 names built-in sound 7,"
                       " but the file names 3"} << 1;
    // Cutting 500 bytes shortens SOUN below its declared 97097 bytes.
    QTest::newRow("truncated") << int(Truncated) << 1
        << QStringList{"SOUN: the chunk of 97097 bytes at offset"} << -1;
    // Zeroing byte 0 clears the low byte of the little-endian magic, giving 0x15900C00.
    QTest::newRow("identity") << int(Identity) << 1
        << QStringList{"identity: magic 0x15900C00, format 32306, version 1 (a data file has 0x15900CF1, 32306, 1)"}
        << 1;
    // Offset 24 is the index's chunk count: 16 identity bytes plus the INDE tag and size.
    QTest::newRow("index count") << int(IndexCount) << 1
        << QStringList{"index: 4 chunk entries (a data file has 5 to 10)"} << 1;
    QTest::newRow("MIDI count") << int(MidiCount) << 1
        << QStringList{"MIDI: the chunk declares 2000 entries (at most 1024)"} << 1;
    // The SKIT index entry is made to point at 72, where PARA starts.
    QTest::newRow("chunk tag") << int(ChunkTag) << 1 << QStringList{"SKIT: offset 72 holds 'PARA' instead of the SKIT tag"}
                               << 1;
}

void TstTool::verify()
{
    QFETCH(int, damage);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QFETCH(int, lineCount);

    QByteArray b = fixtureBytes;
    const Layout at(b);
    // Every damage except a wrong checksum is followed by a checksum fix, so each row fails only
    // for its own damage.
    bool fix = true;
    switch (Damage(damage)) {
    case None: break;
    case Checksum: b[12] = char(b[12] ^ 0x01); fix = false; break;
    // Offset 24 within a 40-byte entry is taken as the data size and offset 20 as the data offset,
    // matching the expected messages.
    case EntryBeyondFile: writeLE(b, at.sound(1) + 24, 4, 1001 + 100000); break;
    case EntryInsideTable: writeLE(b, at.sound(0) + 20, 4, 10); break;
    // Rock is kit 1; offset 6 of its PAD2 record holds the MIDI reference named in the expected
    // message.
    case UserRef: writeLE(b, at.pad(1, 1) + 6, 2, 0x8003); break;
    case BuiltinRef: writeLE(b, at.pad(0, 13) + 3, 2, 0x0007); break;
    case Truncated: b.chop(500); break;
    case Identity: b[0] = 0; break;
    case IndexCount: writeLE(b, 24, 2, 4); break;
    case MidiCount: writeLE(b, int(at.midi) + 8, 2, 2000); break;
    // Byte 52 is SKIT's offset in the index.
    case ChunkTag: writeLE(b, 52, 4, at.para); break;
    }
    if (fix)
        fixChecksum(b);
    const QString file = path(QStringLiteral("verify.prcd"));
    QVERIFY(writeAll(file, b));

    const ToolRun run = runTool({QStringLiteral("verify"), file});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    const QStringList errLines = run.errLines();
    if (lineCount >= 0)
        QCOMPARE(errLines.size(), lineCount);
    // The search resumes where the previous expected line matched, so the expected lines must
    // appear in the given order.
    int from = 0;
    for (const QString &expected : lines) {
        const QString prefix = QStringLiteral("padsmith-tool: %1: ").arg(file);
        while (from < errLines.size() && !errLines[from].startsWith(prefix + expected))
            ++from;
        QVERIFY2(from < errLines.size(), qPrintable(expected + QLatin1String("\n--- got:\n") + run.err));
    }
}

void TstTool::extractEntry_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QByteArray>("data");   // the stored bytes
    QTest::addColumn<bool>("wave");
    QTest::newRow("sound") << QStringList{"--sound", "1"} << contents.sounds[1].data << true;
    QTest::newRow("first sound") << QStringList{"--sound", "0"} << contents.sounds[0].data << true;
    QTest::newRow("MIDI") << QStringList{"--midi", "0"} << contents.midis[0].data << false;
}

void TstTool::extractEntry()
{
    QFETCH(QStringList, selection);
    QFETCH(QByteArray, data);
    QFETCH(bool, wave);
    const QString out = path(wave ? QStringLiteral("out.wav") : QStringLiteral("out.mid"));
    // Pre-filling a 200000-byte file, larger than any output, makes leftover bytes show up in the
    // size comparison.
    QVERIFY(writeAll(out, QByteArray(200000, 'x')));   // an existing file is replaced whole
    const ToolRun run = runTool(QStringList{QStringLiteral("extract"), fixture} + selection
                                + QStringList{QStringLiteral("-o"), out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    const QByteArray written = readAll(out);
    if (!wave) {
        QCOMPARE(written, data);
        return;
    }
    // 44-byte header: 48000 Hz, mono, 16 bits, then the stored PCM unchanged.
    QCOMPARE(written.size(), data.size() + 44);
    QCOMPARE(written.left(4), QByteArray("RIFF"));
    QCOMPARE(readLE(written, 4, 4), quint32(data.size() + 36));
    QCOMPARE(written.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(readLE(written, 20, 2), 1u);
    QCOMPARE(readLE(written, 22, 2), 1u);
    QCOMPARE(readLE(written, 24, 4), 48000u);
    // Byte rate 96000 = 48000 Hz × 1 channel × 2 bytes; the block align below is 2.
    QCOMPARE(readLE(written, 28, 4), 96000u);
    QCOMPARE(readLE(written, 32, 2), 2u);
    QCOMPARE(readLE(written, 34, 2), 16u);
    QCOMPARE(written.mid(36, 4), QByteArray("data"));
    QCOMPARE(readLE(written, 40, 4), quint32(data.size()));
    QCOMPARE(written.mid(44), data);
}

void TstTool::extractAll()
{
    // The window's naming: a taken name gets ~1, a song's ".mid" is not doubled.
    const QString out = path(QStringLiteral("all/more"));
    QVERIFY(QDir().mkpath(out));
    // An existing Kick.wav must survive, which sends the Kick entry to Kick~1.wav.
    QVERIFY(writeAll(out + QStringLiteral("/Kick.wav"), "mine"));
    const ToolRun run = runTool({QStringLiteral("extract"), fixture, QStringLiteral("--all"), QStringLiteral("-o"), out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             QStringList({"Groove.mid", "Kick.wav", "Kick~1.wav", "Snare.wav"}));
    QCOMPARE(readAll(out + QStringLiteral("/Kick.wav")), QByteArray("mine"));
    QCOMPARE(readAll(out + QStringLiteral("/Kick~1.wav")).mid(44), contents.sounds[0].data);
    QCOMPARE(readAll(out + QStringLiteral("/Snare.wav")).mid(44), contents.sounds[1].data);
    QCOMPARE(readAll(out + QStringLiteral("/Groove.mid")), contents.midis[0].data);

    // A directory that does not exist yet is made.
    const QString fresh = path(QStringLiteral("fresh/dir"));
    QCOMPARE(runTool({QStringLiteral("extract"), fixture, QStringLiteral("--all"), QStringLiteral("-o"), fresh}).exitCode, 0);
    // One song and two sounds give three files.
    QCOMPARE(QDir(fresh).entryList(QDir::Files).size(), 3);
}

void TstTool::extractRefuses_data()
{
    QTest::addColumn<QStringList>("args");   // after "extract FIXTURE"; %D is the test directory
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");        // %F is the fixture
    const QString see = QStringLiteral(" (see 'padsmith-tool extract --help')");
    QTest::newRow("no selection") << QStringList{"-o", "%D/x"} << 2
        << "padsmith-tool: extract: give exactly one of --sound N, --midi N and --all" + see;
    QTest::newRow("two selections") << QStringList{"--sound", "0", "--all", "-o", "%D/x"} << 2
        << "padsmith-tool: extract: give exactly one of --sound N, --midi N and --all" + see;
    QTest::newRow("no output") << QStringList{"--midi", "0"} << 2 << "padsmith-tool: extract: missing -o PATH" + see;
    QTest::newRow("not a number") << QStringList{"--sound", "first", "-o", "%D/x"} << 2
        << "padsmith-tool: extract: 'first' is not an entry number" + see;
    QTest::newRow("no such sound") << QStringList{"--sound", "2", "-o", "%D/x.wav"} << 2
        << "padsmith-tool: %F: there is no sound entry 2 (the file has 2)";
    QTest::newRow("no such song") << QStringList{"--midi", "1", "-o", "%D/x.mid"} << 2
        << "padsmith-tool: %F: there is no MIDI entry 1 (the file has 1)";
    // Only the write failure exits with 1; argument and selection errors exit with 2.
    QTest::newRow("unwritable output") << QStringList{"--midi", "0", "-o", "%D/missing/x.mid"} << 1
        << "padsmith-tool: %D/missing/x.mid: Failed to write the file No such file or directory";
    QTest::newRow("output is a file") << QStringList{"--all", "-o", "%F"} << 2 << "padsmith-tool: %F: not a directory";
    QTest::newRow("output is the data file") << QStringList{"--sound", "0", "-o", "%F"} << 2
        << "padsmith-tool: %F: the output would overwrite the data file";
}

void TstTool::extractRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    // The placeholders are filled in both the arguments and the expected message.
    for (QString &a : args)
        a.replace(QLatin1String("%D"), dir.path()).replace(QLatin1String("%F"), fixture);
    const ToolRun run = runTool(QStringList{QStringLiteral("extract"), fixture} + args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errLines(), QStringList{err.replace(QLatin1String("%D"), dir.path())
                                             .replace(QLatin1String("%F"), fixture)});
    // No row may create output under a missing directory.
    QVERIFY(!QFile::exists(path(QStringLiteral("missing/x.mid"))));
    // The data file is unchanged byte for byte, which matters most for the row that targets it.
    QCOMPARE(readAll(fixture), fixtureBytes);
}

void TstTool::singleTrack_data()
{
    QTest::addColumn<QByteArray>("input");   // empty: the input does not exist
    QTest::addColumn<bool>("outputDirExists");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");        // %I input, %O output
    QTest::newRow("format 1 (code 0)") << mediafixture::midiFormat1() << true << 0 << QString();
    QTest::newRow("format 0 (code 0)") << mediafixture::midiFormat0() << true << 0 << QString();
    QTest::newRow("missing input (code 10)") << QByteArray() << true << 2
        << "padsmith-tool: %I: Error opening MIDI file! (code 10)";
    QTest::newRow("not MIDI (code 11)") << QByteArray("RIFF....WAVEfmt not a song") << true << 2
        << "padsmith-tool: %I: MIDI format error! (code 11)";
    QTest::newRow("unwritable output (code 20)") << mediafixture::midiFormat1() << false << 1
        << "padsmith-tool: %O: Error writing MIDI file! (code 20)";
    QTest::newRow("output is the input") << mediafixture::midiFormat1() << true << 2
        << "padsmith-tool: %O: the output would overwrite the input";
}

void TstTool::singleTrack()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, outputDirExists);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const QString in = path(QStringLiteral("song-in.mid"));
    // The in-place row is chosen by its data tag, so renaming that row changes which case runs.
    const QString out = !outputDirExists ? path(QStringLiteral("nodir/out.mid"))
                        : QByteArray(QTest::currentDataTag()) == "output is the input" ? in
                                                                                        : path(QStringLiteral("song-out.mid"));
    // When out equals in, both removals hit the same file before the input is written again.
    QFile::remove(in);
    QFile::remove(out);
    if (!input.isEmpty())
        QVERIFY(writeAll(in, input));
    const ToolRun run = runTool({QStringLiteral("single-track"), in, out});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errLines(), err.isEmpty() ? QStringList()
                                           : QStringList{err.replace(QLatin1String("%I"), in)
                                                             .replace(QLatin1String("%O"), out)});
    // On failure the in-place row must leave the input unchanged, and any other row must create no
    // output.
    if (exitCode != 0) {
        if (out == in)
            QCOMPARE(readAll(in), input);   // the song is untouched
        else
            QVERIFY(!QFile::exists(out));
        return;
    }
    // The engine's own output for the same song, and a format 0 file with one track.
    const QString reference = path(QStringLiteral("song-reference.mid"));
    // The tool's output must be byte-identical to the library's own conversion of the same song.
    QCOMPARE(int(create_single_track_midi(QFile::encodeName(in).constData(),
                                          QFile::encodeName(reference).constData())), 0);
    const QByteArray written = readAll(out);
    QCOMPARE(written, readAll(reference));
    // Header: MThd, length 6, format 0, one track, then the division copied from bytes 12 to 13 of
    // the input.
    QCOMPARE(written.left(14), QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12) + input.mid(12, 2));
    QCOMPARE(written.mid(14, 4), QByteArray("MTrk"));
}

void TstTool::buildRefuses_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<int>("exitCode");
    // Each expected entry only has to start the matching line, and the line count must match
    // exactly.
    QTest::addColumn<QStringList>("err");   // line starts; %P project, %D its directory
    QTest::newRow("not JSON") << QByteArray("{\"userKits\": [") << 2 << QStringList{"padsmith-tool: %P: not valid JSON at offset"};
    QTest::newRow("unknown key") << QByteArray("{\"userKit\": []}") << 2
        << QStringList{"padsmith-tool: %P: unknown key \"userKit\""};
    QTest::newRow("bad pad") << QByteArray("{\"userKits\": [{\"name\": \"A\", \"pads\": {\"PAD10\": {}}}]}") << 2
        << QStringList{"padsmith-tool: %P: userKits[0].pads[\"PAD10\"]: not a pad"};
    QTest::newRow("missing audio") << QByteArray("{\"userKits\": [{\"name\": \"A\", \"pads\": {\"FOOT SW1\": {\"soundA\": \"nothere.wav\"}}}]}")
        << 2 << QStringList{"padsmith-tool: %P: userKits[0].pads[\"FOOT SW1\"].soundA: %D/nothere.wav: no such file"};
    QTest::newRow("kit name") << QByteArray("{\"userKits\": [{\"name\": \"Bad/Name\"}]}") << 2
        << QStringList{"padsmith-tool: %P: userKits[0].name: \"Bad/Name\": "};
    QTest::newRow("no such user entry") << QByteArray("{\"userKits\": [{\"name\": \"A\", \"pads\": {\"2\": {\"midi\": \"fixture.prcd:U00009\"}}}]}")
        << 2 << QStringList{"padsmith-tool: %P: userKits[0].pads[\"2\"].midi: %D/fixture.prcd has no user MIDI song 9 (it has 1)"};
    QTest::newRow("built-in without preset source") << QByteArray("{\"userKits\": [{\"name\": \"A\", \"pads\": {\"PAD1\": {\"soundA\": \"builtin.prcd:I00001\"}}}]}")
        << 2 << QStringList{"padsmith-tool: %P: userKits[0].pads[\"PAD1\"].soundA: a built-in sound needs a presetSource that names it"};
    // The project file itself is given as the preset source, so it is refused the way info refuses
    // a file that isn't a data file.
    QTest::newRow("refused data file") << QByteArray("{\"presetSource\": \"project.json\"}") << 2
        << QStringList{"padsmith-tool: %D/project.json:Invalid data file!"};
    // Refusals found after the project is read exit with 1, while project errors exit with 2.
    QTest::newRow("no kits") << QByteArray("{}") << 1 << QStringList{"padsmith-tool: No drum kit is set!"};
    QByteArray many("{\"userKits\": [");
    for (int i = 0; i < 21; ++i)
        many += QByteArray(i ? "," : "") + "{\"name\": \"Kit " + QByteArray::number(i) + "\"}";
    QTest::newRow("21 user kits") << many + "]}" << 1
        << QStringList{"padsmith-tool: The number of drum kits has reached its maximum. Please delete some of user drum kits!"};
}

void TstTool::buildRefuses()
{
    QFETCH(QByteArray, project);
    QFETCH(int, exitCode);
    QFETCH(QStringList, err);
    const QString projectPath = path(QStringLiteral("project.json"));
    const QString out = path(QStringLiteral("refused.prcd"));
    QVERIFY(writeAll(projectPath, project));
    const ToolRun run = runTool({QStringLiteral("build"), projectPath, QStringLiteral("-o"), out});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    const QStringList lines = run.errLines();
    QCOMPARE(lines.size(), err.size());
    for (int i = 0; i < err.size(); ++i) {
        const QString expected = err[i].replace(QLatin1String("%P"), projectPath).replace(QLatin1String("%D"), dir.path());
        QVERIFY2(lines[i].startsWith(expected), qPrintable(lines[i]));
    }
    // No refusal may leave an output file behind.
    QVERIFY(!QFile::exists(out));
}

void TstTool::buildProject()
{
    // Real audio and MIDI files beside the project, referred to relatively.
    QVERIFY(QDir().mkpath(path(QStringLiteral("media"))));
    // 11025 frames at 44100 Hz are 0.25 s of stereo audio; snare is 4410 frames at 22050 Hz.
    QVERIFY(writeAll(path(QStringLiteral("media/kick.wav")), mediafixture::wav(44100, 2, 11025, 60)));
    QVERIFY(writeAll(path(QStringLiteral("media/snare.wav")), mediafixture::wav(22050, 1, 4410, 200)));
    QVERIFY(writeAll(path(QStringLiteral("media/groove.mid")), mediafixture::midiFormat1()));
    QVERIFY(writeAll(path(QStringLiteral("media/fill.mid")), mediafixture::midiFormat0()));
    const QByteArray project = R"({
        "presetSource": "fixture.prcd",
        "presetKits": "source",
        "userKits": [
            {"name": "Rock",
             "settings": {"kitParams": [90, 1, 2, 3, 4, 5], "kitValue1": 1500},
             "pads": {
                "PAD1": {"soundA": "media/kick.wav", "soundB": {"name": "Crack", "file": "media/snare.wav"},
                         "midi": "media/groove.mid"},
                "PAD2": {"soundA": "fixture.prcd:U00001", "soundB": "fixture.prcd:I00002"},
                "EXT TRIG1": {"soundA": "media/kick.wav", "settings": {"padType": 1, "padParam2": 20}}}},
            {"name": "Copy", "from": {"file": "fixture.prcd", "user": 1}}
        ],
        "midiLibrary": ["media/fill.mid", "fixture.prcd:U00000"]
    })";
    const QString projectPath = path(QStringLiteral("build.json"));
    QVERIFY(writeAll(projectPath, project));
    const QString out = path(QStringLiteral("built.prcd"));
    // An existing file at the output path must be replaced.
    QVERIFY(writeAll(out, "an older file"));

    const ToolRun run = runTool({QStringLiteral("build"), projectPath, QStringLiteral("-o"), out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.endsWith(QStringLiteral("\rGenerating %1: 100%\n").arg(out).toUtf8()), run.err.constData());
    // Only the finished file remains, with no other built.prcd* file beside it.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("built.prcd*")}, QDir::Files), QStringList{"built.prcd"});

    QCOMPARE(runTool({QStringLiteral("verify"), out}).err, QByteArray());
    const ToolRun info = runTool({QStringLiteral("info"), out, QStringLiteral("--json")});
    QCOMPARE(info.exitCode, 0);
    const QJsonObject doc = QJsonDocument::fromJson(info.out).object();
    // The preset source's PARA and INTE chunks are carried over.
    QCOMPARE(doc["builtinSoundNames"].toArray(), QJsonArray({"Kick 1", "Snare 1", "HiHat"}));
    QCOMPARE(doc["presetKitCount"].toInt(), 1);
    QCOMPARE(doc["userKitCount"].toInt(), 2);
    const QJsonArray kits = doc["kits"].toArray();
    QCOMPARE(kits[0].toObject()["name"].toString(), QStringLiteral("Factory"));
    QCOMPARE(kits[1].toObject()["name"].toString(), QStringLiteral("Rock"));
    QCOMPARE(kits[2].toObject()["name"].toString(), QStringLiteral("Copy"));
    const auto slot = [&](int kit, int pad, const char *which) {
        return kits[kit].toObject()["pads"].toArray()[pad].toObject()[QLatin1String(which)].toObject();
    };
    // Sounds in order of first use: preset kit first, then the user kits.
    const QJsonArray sounds = doc["sounds"].toArray();
    QStringList soundNames;
    for (const QJsonValue &v : sounds)
        soundNames << v.toObject()["name"].toString();
    // kick comes from PAD1, Crack is named in the project, Snare is fixture user sound 1, and Kick
    // comes through the kit copied from the fixture's Rock; EXT TRIG1's reuse of kick.wav keeps
    // index 0, and the copy's Snare reuses index 2.
    QCOMPARE(soundNames, QStringList({"kick", "Crack", "Snare", "Kick"}));
    QCOMPARE(slot(0, 0, "soundA")["name"].toString(), QStringLiteral("HiHat"));
    QCOMPARE(slot(0, 0, "midi")["name"].toString(), QStringLiteral("Funk"));
    QCOMPARE(slot(1, 0, "soundA")["index"].toInt(), 0);
    QCOMPARE(slot(1, 0, "soundB")["name"].toString(), QStringLiteral("Crack"));
    QCOMPARE(slot(1, 1, "soundA")["name"].toString(), QStringLiteral("Snare"));
    QCOMPARE(slot(1, 1, "soundB")["kind"].toString(), QStringLiteral("builtin"));
    QCOMPARE(slot(1, 1, "soundB")["index"].toInt(), 2);
    QCOMPARE(slot(1, 9, "soundA")["index"].toInt(), 0);
    QCOMPARE(slot(2, 0, "soundA")["name"].toString(), QStringLiteral("Kick"));
    QCOMPARE(slot(2, 9, "soundA")["name"].toString(), QStringLiteral("Snare"));
    // 0.25 s of audio, converted to 48000 Hz mono 16-bit.
    QVERIFY(qAbs(sounds[0].toObject()["size"].toInt() - 24000) <= 64);
    // A sound taken from a data file keeps its 1001 stored bytes.
    QCOMPARE(sounds[2].toObject()["size"].toInt(), 1001);
    // Songs: those on pads, then the rest of the library; ".mid" appended.
    const QJsonArray midi = doc["midi"].toArray();
    QStringList midiNames;
    for (const QJsonValue &v : midi)
        midiNames << v.toObject()["name"].toString();
    // Groove.mid comes from the copied kit's PAD2; fixture.prcd:U00000 in the library is already
    // present, so only fill.mid is added.
    QCOMPARE(midiNames, QStringList({"groove.mid", "Groove.mid", "fill.mid"}));

    // The stored song is the single-track conversion of the file.
    const QString converted = path(QStringLiteral("groove-single.mid"));
    QCOMPARE(int(create_single_track_midi(QFile::encodeName(path(QStringLiteral("media/groove.mid"))).constData(),
                                          QFile::encodeName(converted).constData())), 0);
    const QString extracted = path(QStringLiteral("groove-extracted.mid"));
    QCOMPARE(runTool({QStringLiteral("extract"), out, QStringLiteral("--midi"), QStringLiteral("0"),
                      QStringLiteral("-o"), extracted}).exitCode, 0);
    QCOMPARE(readAll(extracted), readAll(converted));
    // The source file that writePrcdFixture wrote for the fixture's song still holds its bytes.
    QCOMPARE(readAll(path(QStringLiteral("fixture-midi-0"))), contents.midis[0].data);

    // Settings given in the project land in the kit and pad records.
    const QByteArray b = readAll(out);
    const Layout at(b);
    // Rock is kit 1, after the preset kit Factory, so its record starts one 160-byte kit record
    // after the SKIT header.
    const int rock = int(at.skit) + 79 + 160;
    // kitParams sit at offset 17 of the kit record; 0x5a is the 90 given in the project.
    QCOMPARE(b.mid(rock + 17, 6), QByteArray::fromHex("5a0102030405"));
    QCOMPARE(readLE(b, rock + 23, 4), 1500u);
    QCOMPARE(readLE(b, rock + 27, 4), 3u);
    // EXT TRIG1 of Rock; padType is read at offset 13 and padParam2 at offset 17.
    const int trig = at.pad(1, 9);
    QCOMPARE(readLE(b, trig + 13, 4), 1u);
    QCOMPARE(readLE(b, trig + 17, 1), 20u);
}

void TstTool::buildFailureLeavesNoFile()
{
    QVERIFY(writeAll(path(QStringLiteral("broken.mid")), "MThd but not really a song"));
    const QString projectPath = path(QStringLiteral("broken.json"));
    QVERIFY(writeAll(projectPath, R"({"userKits": [{"name": "A", "pads": {"PAD3": {"midi": "broken.mid"}}}]})"));
    const QString out = path(QStringLiteral("broken.prcd"));
    const ToolRun run = runTool({QStringLiteral("build"), projectPath, QStringLiteral("-o"), out});
    // A song that can't be converted fails the build with exit code 1.
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.errLines();
    QVERIFY2(lines.size() >= 2, run.err.constData());
    QVERIFY(lines[lines.size() - 2].endsWith(QStringLiteral("padsmith-tool: %1: MIDI format error!").arg(path("broken.mid"))));
    QCOMPARE(lines.last(), QStringLiteral("padsmith-tool: Failed to get MIDI list!"));
    // The pattern also catches any other file starting with broken.prcd, not only the output
    // itself.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("broken.prcd*")}, QDir::Files), QStringList());
}

void TstTool::buildNamesLatinForms()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("media"))));
    QVERIFY(writeAll(path(QStringLiteral("media/kick.wav")), mediafixture::wav(44100, 1, 4410, 60)));
    QVERIFY(writeAll(path(QStringLiteral("media/groove.mid")), mediafixture::midiFormat1()));
    const QByteArray project = u8R"({
        "userKits": [{"name": "Names", "pads": {"PAD1": {
            "soundA": {"name": "小军鼓", "file": "media/kick.wav"},
            "soundB": {"name": "Café", "file": "media/kick.wav"},
            "midi": {"name": "终曲 Encore", "file": "media/groove.mid"}}}}]
    })";
    const QString projectPath = path(QStringLiteral("names.json"));
    QVERIFY(writeAll(projectPath, project));
    const QString out = path(QStringLiteral("names.prcd"));
    const ToolRun run = runTool({QStringLiteral("build"), projectPath, QStringLiteral("-o"), out});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.errLines();
    QVERIFY2(lines.size() >= 2, run.err.constData());
    // Only names that can't be stored in Latin-1 are reported, soundA first and then the song;
    // Café is reported before neither.
    QCOMPARE(lines.mid(0, 2), QStringList({QStringLiteral("padsmith-tool: name \"小军鼓\" is written as \"xiao jun gu\""),
                                           QStringLiteral("padsmith-tool: name \"终曲 Encore\" is written as \"zhong qu E\"")}));
    // The file holds those forms; the Latin-1 name is as it was.
    const ToolRun info = runTool({QStringLiteral("info"), out, QStringLiteral("--json")});
    const QJsonObject doc = QJsonDocument::fromJson(info.out).object();
    QCOMPARE(doc["sounds"].toArray()[0].toObject()["name"].toString(), QStringLiteral("xiao jun gu"));
    // The song name gets ".mid" appended after its Latin form.
    QCOMPARE(doc["midi"].toArray()[0].toObject()["name"].toString(), QStringLiteral("zhong qu E.mid"));
}

QTEST_GUILESS_MAIN(TstTool)
#include "tst_tool.moc"
