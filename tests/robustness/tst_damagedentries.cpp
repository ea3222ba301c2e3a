// SPDX-License-Identifier: GPL-3.0-or-later
// Data files whose entries' data does not lie where the entry tables say,
// through every reader: the kit import, a data file added to the sound
// library, generation (a source re-read, and the preset source), and
// padsmith-tool verify and extract. Data past the end of the file refuses
// the file before anything changes; data inside the file but outside its own
// chunk is accepted and reported by verify.

#include "app/scriptedprompter.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "contentworkspace.h"
#include "library/librarywindowfixture.h"
#include "prcdfixture.h"
#include "tool/toolprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void set32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The index entry of a chunk tag in a file image.
int indexEntry(const QByteArray &image, const char tag[4])
{
    for (int i = 0; i < le16(image, 24); ++i) {
        if (image.mid(32 + 8 * i, 4) == QByteArray(tag, 4))
            return 32 + 8 * i;
    }
    return -1;
}

// One user kit, two sounds and one song; each entry's data is its own byte.
QByteArray intact()
{
    FixtureFile f;
    f.sounds = {{"Kick", QByteArray(3000, 'k')}, {"Snare", QByteArray(2000, 's')}};
    f.midis = {{"Beat", QByteArray(100, 'm')}};
    FixtureKit kit;
    kit.name = "Kit";
    kit.pads[0].soundRefA = 0x8000;
    f.userKits = {kit};
    return buildPrcd(f);
}

// The same file with the MIDI chunk moved behind the sound chunk.
QByteArray midiLast(const QByteArray &image)
{
    const int midi = chunkOffset(image, "MIDI");
    const int soun = chunkOffset(image, "SOUN");
    QByteArray moved = image.left(midi) + image.mid(soun) + image.mid(midi, soun - midi);
    set32(moved, indexEntry(moved, "SOUN") + 4, quint32(midi));
    set32(moved, indexEntry(moved, "MIDI") + 4, quint32(midi + image.size() - soun));
    return moved;
}

// Where the table entry i of a chunk keeps its data offset and size.
int entryField(const QByteArray &image, const char tag[4], int entrySize, int i)
{
    return chunkOffset(image, tag) + 16 + entrySize * i + 20;
}

} // namespace

class tst_DamagedEntries : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString damagedPath() const { return dir.filePath(QStringLiteral("damaged.prcd")); }

private slots:
    void everyReader_data();
    void everyReader();
};

void tst_DamagedEntries::everyReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("verifyLine");      // %P the path
    QTest::addColumn<QStringList>("notExtracted"); // "sound 1 \"Snare\"", ...
    const QByteArray whole = intact();

    {
        const QByteArray bytes = whole.left(whole.size() - 1000);
        const quint32 at = quint32(chunkOffset(whole, "SOUN")) + le32(whole, entryField(whole, "SOUN", 40, 1));
        QTest::newRow("cut inside the SOUN data")
            << bytes << true
            << QStringLiteral("%P: sound entry 1 \"Snare\": its 2000 bytes at file offset %1 lie beyond the end "
                              "of the file (%2 bytes)").arg(at).arg(bytes.size())
            << QStringList{"sound entry 1 \"Snare\""};
    }
    {
        const QByteArray moved = midiLast(whole);
        const QByteArray bytes = moved.left(moved.size() - 40);
        const quint32 at = quint32(chunkOffset(moved, "MIDI")) + le32(moved, entryField(moved, "MIDI", 32, 0));
        QTest::newRow("cut inside the MIDI data")
            << bytes << true
            << QStringLiteral("%P: MIDI entry 0 \"Beat\": its 100 bytes at file offset %1 lie beyond the end "
                              "of the file (%2 bytes)").arg(at).arg(bytes.size())
            << QStringList{"MIDI entry 0 \"Beat\""};
    }
    {
        QByteArray bytes = whole;
        set32(bytes, entryField(whole, "SOUN", 40, 0), 0x00FFFFFFu);
        const quint32 at = quint32(chunkOffset(whole, "SOUN")) + 0x00FFFFFFu;
        QTest::newRow("an entry offset past the end")
            << bytes << true
            << QStringLiteral("%P: sound entry 0 \"Kick\": its 3000 bytes at file offset %1 lie beyond the end "
                              "of the file (%2 bytes)").arg(at).arg(bytes.size())
            << QStringList{"sound entry 0 \"Kick\""};
    }
    {
        // The song's data runs 50 bytes into the sound chunk that follows.
        QByteArray bytes = whole;
        set32(bytes, entryField(whole, "MIDI", 32, 0) + 4, 150);
        const quint32 offset = le32(whole, entryField(whole, "MIDI", 32, 0));
        QTest::newRow("an entry overlapping the next chunk")
            << bytes << false
            << QStringLiteral("%P: MIDI entry 0 \"Beat\": its 150 bytes at offset %1 lie outside the data of its "
                              "chunk (48 to 148)").arg(offset)
            << QStringList();
    }
}

void tst_DamagedEntries::everyReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QFETCH(QString, verifyLine);
    QFETCH(QStringList, notExtracted);
    const QString path = damagedPath();
    const QString refusal = path + QStringLiteral(":File data error!");

    // The kit import.
    QVERIFY(writeAll(path, bytes));
    {
        ScriptedPrompter prompter;
        auto pads = std::make_unique<padTableType[]>(1);
        pads[0][0][0].soundRefA = 0x1234;
        const auto record = content::readDataFileForImport(path, QString(), &pads[0], &prompter);
        QCOMPARE(record == nullptr, refused);
        QCOMPARE(prompter.messages().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(prompter.lastMessage().text, refusal);
            QCOMPARE(pads[0][0][0].soundRefA, quint16(0x1234));   // the pad table as it was
        }
    }

    // A data file added to the sound library.
    {
        LibraryWindowFixture f;
        f.start();
        f.addGroup(false, "Mine", {"/s/a.wav"});
        f.tree(false)->setCurrentIndex(f.group(false, "Mine"));
        const int loaded = f.w->workspace()->prcdFileList().size();
        f.sp.fileListAnswers << QStringList{path};
        f.w->library()->panel(false)->on_btSoundImport_clicked();
        if (refused) {
            QCOMPARE(f.sp.messages().size(), 1);
            QCOMPARE(f.sp.lastMessage().kind, QStringLiteral("warning"));
            QCOMPARE(f.sp.lastMessage().text, refusal);
            QCOMPARE(f.describe(false), QStringLiteral("Mine[a]"));
            QCOMPARE(f.w->workspace()->prcdFileList().size(), loaded);
        } else {
            QVERIFY(f.sp.messages().isEmpty());
            QCOMPARE(f.describe(false), QStringLiteral("Mine[a] damaged User Sound[Kick,Snare]"));
        }
        f.stop();
    }

    // Generation: a source loaded while whole and damaged since, and the
    // same file as the preset source.
    for (bool asPresetSource : {false, true}) {
        QVERIFY(writeAll(path, intact()));
        ContentWorkspace ws;
        FakeMedia media;
        ws.ctx.media = media.tools();
        ws.ctx.tempPath = dir.path();
        auto record = content::readDataFileForImport(path, QString(), ws.ctx.padTable, &ws.prompter);
        QVERIFY(record);
        soundKit kit = makeKit(QStringLiteral("K"));
        if (asPresetSource) {
            ws.ctx.presetKitFile = path;
        } else {
            ws.files.append(*record);
            kit.pad[0].soundNameA = QStringLiteral("Kick");
            kit.pad[0].soundFileA = path + QStringLiteral(":U00000");
        }
        ws.userKits = {kit};
        QVERIFY(writeAll(path, bytes));
        const QString chosen = dir.filePath(QStringLiteral("out.prcd"));
        QFile::remove(chosen);
        const content::GenerationResult result = content::generateDataFile(ws.ctx, chosen, nullptr);
        QCOMPARE(result.ok, !refused);
        if (refused) {
            QCOMPARE(ws.prompter.lastMessage().text, refusal);
            QVERIFY(!QFile::exists(chosen));
        }
    }

    // padsmith-tool verify names the entry.
    QVERIFY(writeAll(path, bytes));
    const ToolRun verify = runTool({QStringLiteral("verify"), path});
    QCOMPARE(verify.exitCode, 1);
    QVERIFY2(verify.errLines().contains(QStringLiteral("padsmith-tool: ") + QString(verifyLine).replace("%P", path)),
             verify.err.constData());

    // padsmith-tool extract --all writes what it can and names what it cannot.
    const QString outDir = dir.filePath(QStringLiteral("extracted"));
    QDir(outDir).removeRecursively();
    const ToolRun extract = runTool({QStringLiteral("extract"), path, QStringLiteral("--all"),
                                     QStringLiteral("-o"), outDir});
    QStringList expected;
    for (const QString &entry : notExtracted)
        expected << QStringLiteral("padsmith-tool: %1: %2: Failed to read the file").arg(path, entry);
    if (!notExtracted.isEmpty())
        expected << QStringLiteral("padsmith-tool: %1: %2 of 3 entries could not be extracted")
                        .arg(path).arg(notExtracted.size());
    QCOMPARE(extract.errLines(), expected);
    QCOMPARE(extract.exitCode, notExtracted.isEmpty() ? 0 : 1);
    QCOMPARE(QDir(outDir).entryList(QDir::Files).size(), 3 - notExtracted.size());
}

QTEST_MAIN(tst_DamagedEntries)
#include "tst_damagedentries.moc"
