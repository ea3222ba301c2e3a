// padsmith-tool run as a process: usage and exit codes, info, verify,
// extract and single-track.

#include "prcdfixture.h"
#include "toolprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

// Offsets of the five chunks as the generated index lists them.
struct Layout {
    quint32 para, inte, skit, midi, soun;
    explicit Layout(const QByteArray &b)
        : para(readLE(b, 36, 4)), inte(readLE(b, 44, 4)), skit(readLE(b, 52, 4)), midi(readLE(b, 60, 4)),
          soun(readLE(b, 68, 4)) {}
    int pad(int kit, int pad, int kits = 3) const { return int(skit) + 79 + 160 * kits + 80 * (15 * kit + pad); }
    int sound(int i, int count = 2) const { Q_UNUSED(count); return int(soun) + 16 + 40 * i; }
};

} // namespace

class TstTool : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString fixture;        // kits, entries and built-in names
    QByteArray fixtureBytes;
    FixtureSpec spec;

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
};

void TstTool::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
    const QString source = path(QStringLiteral("builtin.prcd"));
    QVERIFY(writeAll(source, builtinNamesFile({QStringLiteral("Rock Beat"), QStringLiteral("Funk")},
                                              {QStringLiteral("Kick 1"), QStringLiteral("Snare 1"),
                                               QStringLiteral("HiHat")})));
    spec.presetSource = source;
    FixtureKit factory(QStringLiteral("Factory"));
    factory.refs[0][0] = 0x0002;   // PAD1: built-in HiHat
    factory.refs[0][2] = 0x0001;   // PAD1: built-in song Funk
    FixtureKit rock(QStringLiteral("Rock"));
    rock.refs[0][0] = 0x8000;      // PAD1: Kick and Snare
    rock.refs[0][1] = 0x8001;
    rock.refs[1][2] = 0x8000;      // PAD2: Groove
    rock.refs[9][0] = 0x8001;      // EXT TRIG1: Snare
    spec.presetKits = {factory};
    spec.userKits = {rock, FixtureKit(QStringLiteral("Empty"))};
    spec.midis = {{QStringLiteral("Groove.mid"), pattern(37, 1)}};
    // An odd size makes the checksum end on a partial word.
    spec.sounds = {{QStringLiteral("Kick"), pattern(96000, 2)}, {QStringLiteral("Snare"), pattern(1001, 3)}};
    fixture = path(QStringLiteral("fixture.prcd"));
    QVERIFY(writePrcdFixture(fixture, spec, dir.path()));
    fixtureBytes = readAll(fixture);
    QVERIFY(fixtureBytes.size() > 97000);
}

void TstTool::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");   // expected start of standard output
    QTest::addColumn<QString>("err");   // expected standard error line (empty: none)

    QTest::newRow("no command") << QStringList{} << 2 << QString()
                                << "padsmith-tool: missing command (see 'padsmith-tool --help')";
    QTest::newRow("program help") << QStringList{"--help"} << 0 << "Usage: padsmith-tool COMMAND" << QString();
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QString()
                                     << "padsmith-tool: 'frob' is not a command (see 'padsmith-tool --help')";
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
    if (out.isEmpty())
        QCOMPARE(run.out, QByteArray());
    else
        QVERIFY2(QString::fromUtf8(run.out).startsWith(out), run.out.constData());
    QCOMPARE(run.errLines(), err.isEmpty() ? QStringList() : QStringList{err});
}

void TstTool::infoJson()
{
    const ToolRun run = runTool({QStringLiteral("info"), fixture, QStringLiteral("--json")});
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
    QCOMPARE(id["formatId"].toInt(), 32306);
    QCOMPARE(id["version"].toInt(), 1);
    QCOMPARE(id["storedChecksum"].toDouble(), double(readLE(fixtureBytes, 12, 4)));
    QByteArray recomputed = fixtureBytes;
    fixChecksum(recomputed);
    QCOMPARE(id["computedChecksum"].toDouble(), double(readLE(recomputed, 12, 4)));
    QCOMPARE(id["checksumOk"].toBool(), true);

    // Index: five chunks, the INTE chunk carried over with its five names.
    const QJsonObject index = doc["index"].toObject();
    QCOMPARE(index["size"].toInt(), 56);
    QCOMPARE(index["chunkCount"].toInt(), 5);
    const QJsonArray chunks = index["chunks"].toArray();
    const quint32 skitSize = 55 + 24 + 160 * 3 + 1200 * 3;
    QCOMPARE(skitSize, 4159u);
    const QVector<QPair<QString, quint32>> expected{
        {"PARA", 16}, {"INTE", 32 + 20 * 5}, {"SKIT", skitSize}, {"MIDI", 16 + 32 + 37},
        {"SOUN", 16 + 80 + 96000 + 1001}};
    QCOMPARE(chunks.size(), 5);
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
    const QList<FixtureKit> specKits{spec.presetKits[0], spec.userKits[0], spec.userKits[1]};
    const QStringList soundNames{"Kick", "Snare"}, builtinSounds{"Kick 1", "Snare 1", "HiHat"};
    const QStringList midiNames{"Groove.mid"}, builtinMidi{"Rock Beat", "Funk"};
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
                const quint16 ref = specKits[k].refs[p][s];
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
    QCOMPARE(kits[1].toObject()["pads"].toArray()[9].toObject()["label"].toString(), QStringLiteral("EXT TRIG1"));
    QCOMPARE(kits[1].toObject()["pads"].toArray()[14].toObject()["label"].toString(), QStringLiteral("FOOT SW2"));

    // Entries: data offsets from the chunk start, right after the table.
    const QJsonArray midi = doc["midi"].toArray();
    QCOMPARE(midi.size(), 1);
    QCOMPARE(midi[0].toObject()["name"].toString(), QStringLiteral("Groove.mid"));
    QCOMPARE(midi[0].toObject()["offset"].toInt(), 48);
    QCOMPARE(midi[0].toObject()["fileOffset"].toDouble(), double(at.midi + 48));
    QCOMPARE(midi[0].toObject()["size"].toInt(), 37);
    const QJsonArray sounds = doc["sounds"].toArray();
    QCOMPARE(sounds.size(), 2);
    QCOMPARE(sounds[0].toObject()["name"].toString(), QStringLiteral("Kick"));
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
                             "MIDI entries: 1", "Sound entries: 2"})
        QVERIFY2(out.contains(QLatin1String(line)), line);
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("Checksum:  stored (0x[0-9A-F]{8}), computed \\1 \\(ok\\)"))));
}

void TstTool::infoRefusesUnreadableInput_data()
{
    QTest::addColumn<QByteArray>("bytes");   // empty: the file does not exist
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << ": no such file";
    // The refusals of the window's import.
    QTest::newRow("not a data file") << QByteArray("MThd not a data file at all") << ":Invalid data file!";
    QByteArray noIndex = builtinNamesFile({}, {});
    noIndex[16] = 'X';
    QTest::newRow("no index") << noIndex << ":File data error!";
}

void TstTool::infoRefusesUnreadableInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("unreadable.prcd"));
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
              Identity, IndexCount, MidiCount, ChunkTag };

void TstTool::verify_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");   // each must appear in its own line, in order
    QTest::addColumn<int>("lineCount");       // -1: not checked

    QTest::newRow("sound file") << int(None) << 0 << QStringList() << 0;
    QTest::newRow("wrong checksum") << int(Checksum) << 1 << QStringList{"checksum: stored 0x"} << 1;
    const Layout at(fixtureBytes);
    QTest::newRow("entry beyond the file") << int(EntryBeyondFile) << 1
        << QStringList{QStringLiteral("sound entry 1 \"Snare\": its 101001 bytes at file offset %1"
                                      " lie beyond the end of the file (%2 bytes)")
                           .arg(at.soun + 96 + 96000).arg(fixtureBytes.size())} << 1;
    QTest::newRow("entry inside the table") << int(EntryInsideTable) << 1
        << QStringList{"sound entry 0 \"Kick\": its 96000 bytes at offset 10 lie outside the data of its chunk"} << 1;
    QTest::newRow("user reference") << int(UserRef) << 1
        << QStringList{"user kit 1 \"Rock\", PAD2, MIDI: reference 0x8003 names user MIDI song 3, but the file has 1"}
        << 1;
    QTest::newRow("built-in reference") << int(BuiltinRef) << 1
        << QStringList{"preset kit 1 \"Factory\", FOOT SW1, sound B: reference 0x0007 names built-in sound 7,"
                       " but the file names 3"} << 1;
    QTest::newRow("truncated") << int(Truncated) << 1
        << QStringList{"SOUN: the chunk of 97097 bytes at offset"} << -1;
    QTest::newRow("identity") << int(Identity) << 1
        << QStringList{"identity: magic 0x15900C00, format 32306, version 1 (a data file has 0x15900CF1, 32306, 1)"}
        << 1;
    QTest::newRow("index count") << int(IndexCount) << 1
        << QStringList{"index: 4 chunk entries (a data file has 5 to 10)"} << 1;
    QTest::newRow("MIDI count") << int(MidiCount) << 1
        << QStringList{"MIDI: the chunk declares 2000 entries (at most 1024)"} << 1;
    QTest::newRow("chunk tag") << int(ChunkTag) << 1 << QStringList{"SKIT: offset 72 holds 'PARA', not a SKIT chunk"}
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
    bool fix = true;
    switch (Damage(damage)) {
    case None: break;
    case Checksum: b[12] = char(b[12] ^ 0x01); fix = false; break;
    case EntryBeyondFile: writeLE(b, at.sound(1) + 24, 4, 1001 + 100000); break;
    case EntryInsideTable: writeLE(b, at.sound(0) + 20, 4, 10); break;
    case UserRef: writeLE(b, at.pad(1, 1) + 6, 2, 0x8003); break;
    case BuiltinRef: writeLE(b, at.pad(0, 13) + 3, 2, 0x0007); break;
    case Truncated: b.chop(500); break;
    case Identity: b[0] = 0; break;
    case IndexCount: writeLE(b, 24, 2, 4); break;
    case MidiCount: writeLE(b, int(at.midi) + 8, 2, 2000); break;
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
    int from = 0;
    for (const QString &expected : lines) {
        const QString prefix = QStringLiteral("padsmith-tool: %1: ").arg(file);
        while (from < errLines.size() && !errLines[from].startsWith(prefix + expected))
            ++from;
        QVERIFY2(from < errLines.size(), qPrintable(expected + QLatin1String("\n--- got:\n") + run.err));
    }
}

QTEST_GUILESS_MAIN(TstTool)
#include "tst_tool.moc"
