// SPDX-License-Identifier: GPL-3.0-or-later
// Generation of the whole data file by the content code: refusals, layout,
// the preset source file, re-reading of data files, the temporary name and
// what a failed run leaves behind.
#include "app/tempfiles.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "contentworkspace.h"
#include "prcdfixture.h"
#include "readback.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// Stands in for the progress window. Each open, close and setValue call is appended to events in
// call order, so a test can compare the whole sequence of one run at once.
struct RecordingProgress : GenerationProgress {
    QStringList events;                   // "open", "close", and the values
    // Empty unless a test sets it. When set, it runs after the value has been recorded and still
    // inside the generation call. A test can therefore look at the disk at a chosen percentage
    // while the run is still under way.
    std::function<void(int)> onValue;
    void open() override { events.append("open"); }
    void close() override { events.append("close"); }
    void setValue(int v) override
    {
        events.append(QString::number(v));
        if (onValue)
            onValue(v);
    }
};

// Builds a FixtureKit that differs from a default one only by its name. Fixture files use it for
// both preset and user kits.
FixtureKit fixtureKit(const char *name)
{
    FixtureKit k;
    k.name = name;
    return k;
}

} // namespace

class TestContentGenerate : public QObject
{
    Q_OBJECT

private slots:
    // Gives each test a fresh output directory, workspace, fake media and progress record, so no
    // kits, messages or files carry over from an earlier test.
    void init();

    void refusals_data();
    void refusals();
    void exactlyMaxUserKitsGenerated();
    void newFileLayout();
    void existingFileReplacedThroughTemporaryName();
    void partialFilesOfGoneRunsRemoved();
    void partialFilesOfNotedRunsRemovedAtStart();
    void failedWriteKeepsTheChosenFile_data();
    void failedWriteKeepsTheChosenFile();
    void unwritableDirectory();
    void presetSourceGivesParaInteAndTables();
    void presetSourceChangedOnDisk_data();
    void presetSourceChangedOnDisk();
    void dataFilesReReadBeforeCopying();
    void loadedDataFileNoLongerReadable_data();
    void loadedDataFileNoLongerReadable();

private:
    // The path of a file with this name inside the current test's temporary directory. Nothing is
    // created by the call.
    QString out(const QString &name) { return dir->filePath(name); }
    QString addSoundFile(const QString &name, const QByteArray &bytes);
    // Imports a data file the way the kit import does, with no reserved output path, and appends
    // the record to ws->files. Generation can then resolve references such as path + ":U00000"
    // against a loaded file. Returns false, and appends nothing, when the import refuses the file.
    bool load(const QString &path);
    QStringList leftovers() const;
    // Runs the whole generation on the workspace context with the recording progress. Messages
    // shown on the way go to ws->prompter, and the outcome comes back in the result's ok and
    // replacedExisting.
    content::GenerationResult generate(const QString &path);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ContentWorkspace> ws;
    // Handed to the context as media tools. Tests set audioSizes on it to control the size a sound
    // is reported to have, whatever bytes the file really holds.
    FakeMedia media;
    RecordingProgress progress;
};

void TestContentGenerate::init()
{
    dir.reset(new QTemporaryDir);
    ws.reset(new ContentWorkspace);
    // media is reset before its tools are handed to the context at the next step, so the context
    // sees this test's audio sizes and not those of a previous test.
    media = FakeMedia();
    progress = RecordingProgress();
    ws->ctx.media = media.tools();
    // The "convert" subdirectory is created before it becomes the context's tempPath. It sits
    // apart from the .prcd outputs that the tests list.
    QDir().mkpath(dir->filePath("convert"));
    ws->ctx.tempPath = dir->filePath("convert");
}

QString TestContentGenerate::addSoundFile(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    writeAll(path, bytes);
    return path;
}

// Returns false, and appends nothing, when readDataFileForImport gives no record.
bool TestContentGenerate::load(const QString &path)
{
    auto record = content::readDataFileForImport(path, QString(), ws->ctx.padTable, &ws->prompter);
    if (!record)
        return false;
    ws->files.append(*record);
    return true;
}

// Files in the output directory other than the ones a test made on purpose.
QStringList TestContentGenerate::leftovers() const
{
    return QDir(dir->path()).entryList(QStringList() << "*.prcd0*", QDir::Files);
}

// Every test goes through this one entry point, so the same context and progress object are used
// for each run.
content::GenerationResult TestContentGenerate::generate(const QString &path)
{
    return content::generateDataFile(ws->ctx, path, &progress);
}

// Each row names a setup that refusals() builds and the exact messages the prompter must show, in
// order. "21 user" passes the user kit limit. "50 preset 1 user" makes 51 kits in all with the
// limit at 20 and gets the same text, while exactlyMaxUserKitsGenerated shows that 50 kits in all
// go through. The last two rows expect a specific message followed by a general one.
void TestContentGenerate::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("messages");   // kind|title|text, %1 = the directory
    // Shared by the two rows that hit the kit limit: too many user kits, and too many kits in all.
    const QString maxKits = "information|Error|The number of drum kits has reached its maximum. Please delete some of user drum kits!";
    QTest::newRow("no kits") << "none" << QStringList{"information|Error|No drum kit is set!"};
    QTest::newRow("user kits over the limit") << "21 user" << QStringList{maxKits};
    QTest::newRow("more than 50 kits") << "50 preset 1 user" << QStringList{maxKits};
    QTest::newRow("no output chosen") << "no output"
                                      << QStringList{"information|Error|The output file is not set."};
    QTest::newRow("preset file missing") << "preset missing"
                                         << QStringList{"warning|Error|%1/gone.prcd:Failed to open file!"};
    QTest::newRow("data file not loaded") << "unloaded"
                                          << QStringList{"warning|Error|%1/never.prcd:Failed to open file!"};
    QTest::newRow("101 MIDI songs") << "101 songs"
                                    << QStringList{"information|Error|The number of MIDI file is exceeded 100!",
                                                   "information|Error|Failed to get MIDI list!"};
    // 33554433 bytes is 32 × 1048576 + 1, a single byte over the limit. The message names the
    // file, the kit "NewKit" and "PAD1", which is pad[0] where the sound is set.
    QTest::newRow("sound of 32 MiB and a byte")
        << "big sound"
        << QStringList{"information|Error|%1/big.wav:\r\nThe valid data is greater than 32M bytes!\r\n"
                       "Used in kit \"NewKit\" on PAD1",
                       "information|Error|Failed to get sound list!"};
}

// Each setup changes a single thing from a valid workspace, so the expected messages come from
// that change alone. After the refusal, neither the chosen file nor any partial file may exist.
void TestContentGenerate::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, messages);
    QString chosen = out("refused.prcd");
    // One user kit by default, so that only the row's own change stops the run. The "none" row
    // clears it again.
    ws->userKits = {makeKit("NewKit")};
    if (setup == "none") {
        ws->userKits.clear();
    } else if (setup == "21 user") {
        // 21 copies of one kit, one more than the limit that exactlyMaxUserKitsGenerated shows is
        // still accepted.
        ws->userKits = QVector<soundKit>(21, makeKit("U"));
    } else if (setup == "50 preset 1 user") {
        ws->presetKits = QVector<soundKit>(50, makeKit("P"));
        // With the limit set to 20, one user kit alone is within it. The refusal here comes from
        // the 51 kits counted together.
        ws->ctx.maxUserKits = 20;
    } else if (setup == "no output") {
        // An empty name stands for "no output chosen". QFile::exists on an empty name is false, so
        // the checks at the end still hold.
        chosen.clear();
    } else if (setup == "preset missing") {
        // presetKitFile names a file that was never written, so reading the preset source fails
        // with "Failed to open file!".
        ws->ctx.presetKitFile = out("gone.prcd");
    } else if (setup == "unloaded") {
        // The data file was never loaded with load() and does not exist on disk. Generation still
        // reports it with the same open failure as a missing preset file.
        ws->userKits[0].pad[0].soundFileA = out("never.prcd") + ":U00000";
    } else if (setup == "101 songs") {
        // One library group with 101 songs, one more than the 100 the message allows. Each file
        // starts with "MThd".
        ws->ctx.midiLibrary.resize(1);
        for (int i = 0; i < 101; ++i)
            ws->ctx.midiLibrary[0].items.append({"S", addSoundFile(QString("s%1.mid").arg(i), "MThd")});
    } else if (setup == "big sound") {
        const QString big = addSoundFile("big.wav", "RIFF");
        // The file itself holds only four bytes. The refusal depends on the size that FakeMedia
        // reports for the path, not on the file's length.
        media.audioSizes[big] = 33554433;
        ws->userKits[0].pad[0].soundFileA = big;
    }

    // Every row must fail. Which messages appear, and in what order, is checked below.
    const content::GenerationResult result = generate(chosen);
    QVERIFY(!result.ok);
    QStringList shown;
    for (const auto &m : ws->prompter.messages())
        shown.append(m.kind + "|" + m.title + "|" + m.text);
    // %1 in the expected texts is replaced by the temporary directory, matching the absolute paths
    // in the messages.
    QCOMPARE(shown, messages.replaceInStrings("%1", dir->path()));
    // A refused run leaves nothing at the chosen name and no partial file beside it.
    QVERIFY(!QFile::exists(chosen));
    QVERIFY(leftovers().isEmpty());
    // The progress window, once shown, is closed before the message.
    QCOMPARE(progress.events.count("open"), progress.events.count("close"));
}

// Finds the exact edge of the kit limits. 20 user kits pass alone, and 30 preset plus 20 user, 50
// in all, also pass. The file read back keeps the two counts apart.
void TestContentGenerate::exactlyMaxUserKitsGenerated()
{
    ws->userKits = QVector<soundKit>(20, makeKit("U"));
    QVERIFY(generate(out("twenty.prcd")).ok);
    ws->presetKits = QVector<soundKit>(30, makeKit("P"));
    QVERIFY(generate(out("fifty.prcd")).ok);
    const auto r = readBack(out("fifty.prcd"));
    QVERIFY(r->ok);
    QCOMPARE(int(r->file->presetKitCount), 30);
    QCOMPARE(int(r->file->userKitCount), 20);
}

// Checks byte positions, references and order of a generated file with no preset source. It covers
// kit-level and pad-level values passing through unchanged, sounds shared between pads, a built-in
// reference without a source, and a song used on a pad and also listed in the library.
void TestContentGenerate::newFileLayout()
{
    const QString kick = addSoundFile("kick.wav", QByteArray(1000, 'k'));
    const QString snare = addSoundFile("snare.wav", QByteArray(333, 's'));
    const QString groove = addSoundFile("groove.mid", "MThd groove");
    const QString loose = addSoundFile("loose.mid", "MThd loose one");
    // Built-in content of a loaded file that is not the preset source.
    FixtureFile builtins;
    builtins.builtinSoundNames = {"B0", "B1", "B2", "B3", "B4", "B5"};
    const QString builtinFile = out("builtin.prcd");
    QVERIFY(writeAll(builtinFile, buildPrcd(builtins)));
    QVERIFY(load(builtinFile));
    soundKit a = makeKit("First");
    a.pad[0].soundNameA = "Kick";
    a.pad[0].soundFileA = kick;
    // Built-in index 4 of a file that is only loaded. The pad is written as 0xFFFF, and no sound
    // entry is added for it.
    a.pad[1].soundFileA = builtinFile + ":I00004";
    a.pad[0].midiName = "Groove";
    a.pad[0].midiFile = groove;
    // These kit and pad values are set only to be found again unchanged in the file read back.
    a.kitParams[2] = 9;
    a.kitValue1 = 1234;
    a.kitExtra[128] = 0x5A;
    a.pad[14].padExtra[61] = 0x77;
    // A name of thirteen characters, read back whole as the second kit's name.
    soundKit b = makeKit("ThirteenChars");
    b.pad[8].soundNameB = "Kick";
    b.pad[8].soundFileB = kick;
    b.pad[9].soundNameA = "Snare";
    b.pad[9].soundFileA = snare;
    ws->userKits = {a, b};
    // Groove is on a pad and also in the "Songs" group, so it is written once. Loose is in no kit
    // and still goes into the file.
    ws->ctx.midiLibrary = {{"Songs", {{"Loose", loose}, {"Groove", groove}}}};

    const content::GenerationResult result = generate(out("new.prcd"));
    QVERIFY(result.ok);
    QVERIFY(!result.replacedExisting);
    QVERIFY(ws->prompter.messages().isEmpty());
    // Fourteen events: the window opens, goes through these percentages and stops at 99 while
    // still open. The run itself never reaches 100 or closes the window.
    QCOMPARE(progress.events, QStringList({"open", "1", "5", "8", "9", "11", "11", "51", "92", "95",
                                           "96", "97", "98", "99"}));
    // reportGenerated finishes the progress at 100, closes the window and shows the Done message.
    // The two new events therefore sit at index 14 onward.
    content::reportGenerated(&ws->prompter, &progress, out("new.prcd"));
    QCOMPARE(progress.events.mid(14), QStringList({"100", "close"}));
    QCOMPARE(ws->prompter.lastMessage().title, QString("Done"));
    QCOMPARE(ws->prompter.lastMessage().text,
             "The file has been generated:\r\nFile location:\r\n" + out("new.prcd"));

    const auto r = readBack(out("new.prcd"));
    QVERIFY(r->ok);
    const QByteArray &img = r->image;
    // The first eight bytes are fixed. Bytes 12 to 15 hold the checksum, which must equal
    // prcdChecksum computed over the whole image.
    QCOMPARE(img.left(8), QByteArray::fromHex("F10C9015327E0100"));
    QCOMPARE(le32(img, 12), prcdChecksum(img));
    QCOMPARE(img.mid(16, 8), QByteArray::fromHex("494E444538000000"));
    // Without a preset source, PARA is 16 bytes and INTE 32 bytes, so SKIT starts at 72 + 16 + 32
    // = 120.
    QCOMPARE(chunkOffset(img, "PARA"), 72);
    // Without a preset source, both PARA and INTE are fixed byte strings, compared in full
    // including their headers.
    QCOMPARE(chunkBytes(img, "PARA"), QByteArray::fromHex("50415241100000000000000000000000"));
    QCOMPARE(chunkBytes(img, "INTE").toHex(),
             QByteArray("494e544520000000" "00000000" "ffffffffffffffffffffffffffffffffffff" "0000"));
    QCOMPARE(chunkOffset(img, "SKIT"), 120);
    QCOMPARE(int(r->file->presetKitCount), 0);
    QCOMPARE(int(r->file->userKitCount), 2);
    QCOMPARE(r->kitName(0), QString("First"));
    QCOMPARE(r->kitName(1), QString("ThirteenChars"));
    // Kit 0's pads begin at 79 + 320 = 399 and kit 1's 1200 bytes later, at 1599. With the SKIT
    // size of 79 + 2 × 1360 checked in the window test, this gives 1360 bytes per kit.
    QCOMPARE(r->file->kits()[0].padOffset, 79u + 320u);
    QCOMPARE(r->file->kits()[1].padOffset, 79u + 320u + 1200u);
    QCOMPARE(int(r->file->kits()[0].kitParams[2]), 9);
    QCOMPARE(r->file->kits()[0].kitValue1, 1234u);
    QCOMPARE(int(r->file->kits()[0].kitExtra[128]), 0x5A);
    const padRecord *padsA = r->file->padsOfKit(0);
    const padRecord *padsB = r->file->padsOfKit(1);
    // Stored sounds are referred to as 0x8000 plus their index, in order of first use. Kick, first
    // used on kit 0's pad 0, is 0x8000, and Snare is 0x8001.
    QCOMPARE(padsA[0].soundRefA, quint16(0x8000));
    QCOMPARE(padsB[8].soundRefB, quint16(0x8000));     // two pads share one entry
    QCOMPARE(padsB[9].soundRefA, quint16(0x8001));
    // A built-in reference is kept only when its file is the preset source. This one isn't, so the
    // pad gets 0xFFFF, as an empty pad does.
    QCOMPARE(padsA[1].soundRefA, quint16(0xFFFF));     // built-in without a preset source
    QCOMPARE(padsA[0].midiRef, quint16(0x8000));
    QCOMPARE(padsA[2].soundRefA, quint16(0xFFFF));
    QCOMPARE(int(padsA[14].padExtra[61]), 0x77);
    // The pad types of pads 13 and 10 are pinned to 7 and 1, although the test set neither pad.
    QCOMPARE(padsA[13].padType, 7u);
    QCOMPARE(padsA[10].padType, 1u);

    // Two entries although Kick is used on two pads: one sound file gives one entry.
    QCOMPARE(int(r->file->soundCount), 2);
    QCOMPARE(r->soundName(0), QString("Kick"));
    QCOMPARE(r->soundName(1), QString("Snare"));
    // The first sound's data offset is pinned at 16 + 80.
    QCOMPARE(r->file->soundEntries()[0].dataOffset, 16u + 80u);
    QCOMPARE(r->soundData(0), QByteArray(1000, 'k'));
    QCOMPARE(r->soundData(1), QByteArray(333, 's'));
    QCOMPARE(int(r->file->midiCount), 2);
    // Song names gain ".mid". Groove, used on a pad, comes before Loose, which is only in the
    // library.
    QCOMPARE(r->midiName(0), QString("Groove.mid"));
    QCOMPARE(r->midiName(1), QString("Loose.mid"));   // in no kit
    QCOMPARE(r->midiData(1), QByteArray("MThd loose one"));
    // The file ends with the sound chunk.
    QCOMPARE(qint64(img.size()), qint64(chunkOffset(img, "SOUN")) + le32(img, chunkOffset(img, "SOUN") + 4));
    // A successful run leaves no partial file either.
    QVERIFY(leftovers().isEmpty());
}

// Replacing an existing file goes through a partial name. While the run is at 99, the chosen file
// still holds its old bytes, and the first free partial name is in use beside it. Afterwards only
// the chosen file and the name taken by someone else remain, and a Tip is the only message.
void TestContentGenerate::existingFileReplacedThroughTemporaryName()
{
    ws->userKits = {makeKit("Fresh")};
    const QString chosen = out("pad.prcd");
    writeAll(chosen, "old contents");
    // This process's first partial name is taken, by whatever reason.
    const QString taken = tempfiles::partialOutputName(chosen, 0);
    writeAll(taken, "someone else's");
    QStringList seenAtEnd;
    // At 99 the file set is listed and the chosen file must still be untouched. The new contents
    // therefore arrive only after the last progress value.
    progress.onValue = [&](int v) {
        if (v == 99) {
            seenAtEnd = QDir(dir->path()).entryList({"pad.prcd*"}, QDir::Files);
            QCOMPARE(readAll(chosen), QByteArray("old contents"));
        }
    };
    const content::GenerationResult result = generate(chosen);
    QVERIFY(result.ok);
    QVERIFY(result.replacedExisting);
    // While writing, the run uses index 1 and leaves the file at index 0 alone.
    QCOMPARE(seenAtEnd, QStringList({"pad.prcd", QFileInfo(taken).fileName(),
                                     QFileInfo(tempfiles::partialOutputName(chosen, 1)).fileName()}));
    // The Tip is the only message, because generate() does not call reportGenerated, which shows
    // Done.
    QCOMPARE(ws->prompter.messages().size(), 1);
    QCOMPARE(ws->prompter.lastMessage().title, QString("Tip"));
    QCOMPARE(ws->prompter.lastMessage().text,
             QString("If you want to view the file information,import the file after generating."));
    // Afterwards the partial file at index 1 is gone and the one at index 0 is still there with
    // its bytes.
    QCOMPARE(QDir(dir->path()).entryList({"pad.prcd*"}, QDir::Files),
             QStringList({"pad.prcd", QFileInfo(taken).fileName()}));
    QCOMPARE(readAll(taken), QByteArray("someone else's"));
    const auto r = readBack(chosen);
    QVERIFY(r->ok);
    QCOMPARE(r->kitName(0), QString("Fresh"));
}

// A run killed while writing left its partial file beside the output; the
// next run that writes the same output removes it, and leaves those of
// running processes and other names alone.
void TestContentGenerate::partialFilesOfGoneRunsRemoved()
{
    // A process that has started and finished gives a pid known to be free, which processAlive
    // confirms below.
    QProcess gone;
    gone.start("true", QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QVERIFY(!tempfiles::processAlive(deadPid));
    const QString chosen = out("pad.prcd");
    // Partial names take the form "<output>.padsmith-<pid>-<n>.part". Only this one belongs to a
    // dead process writing the chosen output.
    const QString stale = QStringLiteral("%1.padsmith-%2-0.part").arg(chosen).arg(deadPid);
    const QString running = QStringLiteral("%1.padsmith-1-0.part").arg(chosen);   // pid 1 always runs
    // The pid is not running, but the output name differs, so a run for pad.prcd does not touch
    // it.
    const QString other = out("other.prcd.padsmith-999999999-0.part");
    for (const QString &f : {stale, running, other})
        writeAll(f, "partial");
    ws->userKits = {makeKit("K")};
    QVERIFY(generate(chosen).ok);
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(running));
    QVERIFY(QFile::exists(other));
}

// The window notes the output a run writes until the run ends; at the next
// start the partial files of noted runs that are gone are removed, even
// when no later run writes that name. A running process keeps its own.
void TestContentGenerate::partialFilesOfNotedRunsRemovedAtStart()
{
    // A free pid, obtained as in partialFilesOfGoneRunsRemoved.
    QProcess gone;
    gone.start("true", QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    const QString notes = out("data");
    const QString folder = notes + QStringLiteral("/outputs-in-progress");
    {
        const tempfiles::OutputNote note(notes, out("mine.prcd"));
        QCOMPARE(QDir(folder).entryList({"*.note"}, QDir::Files).size(), 1);
    }
    QVERIFY(QDir(folder).entryList({"*.note"}, QDir::Files).isEmpty());

    const QString killedOutput = out("gig.prcd");
    const QString stale = QStringLiteral("%1.padsmith-%2-0.part").arg(killedOutput).arg(deadPid);
    const QString runningOutput = out("live.prcd");
    const QString running = QStringLiteral("%1.padsmith-1-0.part").arg(runningOutput);
    writeAll(stale, "partial");
    writeAll(running, "partial");
    // A note is named "<pid>-<n>.note" and holds the output path as UTF-8. Together, pid and path
    // lead to the partial file that should be removed.
    writeAll(QStringLiteral("%1/%2-0.note").arg(folder).arg(deadPid), killedOutput.toUtf8());
    writeAll(folder + QStringLiteral("/1-0.note"), runningOutput.toUtf8());
    // Returns the count of partial files removed: one here. The dead run's note goes with its
    // partial file, and pid 1's note and partial file stay.
    QCOMPARE(tempfiles::removeNotedPartials(notes), 1);
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(running));
    QCOMPARE(QDir(folder).entryList({"*.note"}, QDir::Files), QStringList{"1-0.note"});
}

void TestContentGenerate::failedWriteKeepsTheChosenFile_data()
{
    QTest::addColumn<bool>("chosenExists");
    QTest::newRow("new name") << false;
    QTest::newRow("existing file") << true;
}

// Damage that shows up only while copying stored data must leave the chosen name as it was. A file
// that existed keeps its bytes, a new name is never created, and no partial file is left behind.
void TestContentGenerate::failedWriteKeepsTheChosenFile()
{
    QFETCH(bool, chosenExists);
    // A stored sound whose data runs past the end of its file.
    FixtureFile f;
    f.sounds = {{"Short", QByteArray(100, 'd')}};
    QByteArray image = buildPrcd(f);
    const int soun = chunkOffset(image, "SOUN");
    image[soun + 16 + 24] = char(0xF0);     // data size 100 -> 240
    const QString source = out("source.prcd");
    // Loaded while whole, damaged on disk before the generation re-reads it.
    QVERIFY(writeAll(source, buildPrcd(f)));
    QVERIFY(load(source));
    QVERIFY(writeAll(source, image));
    soundKit kit = makeKit("K");
    // The damaged stored sound is on a pad, so the run has to copy it.
    kit.pad[0].soundFileA = source + ":U00000";
    ws->userKits = {kit};

    const QString chosen = out("result.prcd");
    if (chosenExists)
        writeAll(chosen, "keep me");
    QVERIFY(!generate(chosen).ok);
    // The message is the source path followed by "File data error!", shown as a warning.
    QCOMPARE(ws->prompter.lastMessage().text, source + ":File data error!");
    QCOMPARE(ws->prompter.lastMessage().kind, QString("warning"));
    if (chosenExists)
        QCOMPARE(readAll(chosen), QByteArray("keep me"));
    else
        QVERIFY(!QFile::exists(chosen));
    QVERIFY(leftovers().isEmpty());
}

// The parent directory "missing-dir" is never made, so the output can't be opened. The warning
// offers only the Yes button.
void TestContentGenerate::unwritableDirectory()
{
    ws->userKits = {makeKit("K")};
    const QString chosen = out("missing-dir/out.prcd");
    QVERIFY(!generate(chosen).ok);
    QCOMPARE(ws->prompter.lastMessage().kind, QString("warning"));
    QCOMPARE(ws->prompter.lastMessage().text, chosen + ":Failed to open file!");
    QCOMPARE(ws->prompter.lastMessage().buttons, int(Prompter::Yes));
}

// With a preset source set, PARA, INTE and the two SKIT tables come from that file. Kit counts and
// kits come from the editor, and built-in references are checked against the source's names.
void TestContentGenerate::presetSourceGivesParaInteAndTables()
{
    FixtureFile f;
    f.paraPayload = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    for (int i = 0; i < 5; ++i)
        f.builtinMidiNames.append(QByteArray("Song") + QByteArray::number(i));
    for (int i = 0; i < 15; ++i)
        f.builtinSoundNames.append(QByteArray("Drum") + QByteArray::number(i));
    // 16 bytes repeated three times gives 48 bytes, cut to the 40 that the row table takes.
    f.rowTable = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF").repeated(3).left(40);
    // 15 bytes, the length read back at skit + 64.
    f.tailTable = QByteArray("tail-table-byte");
    FixtureKit preset = fixtureKit("SourceKit");
    // Preset kit 0 of the source refers to built-in sound 2, so the source's own kits carry
    // references.
    preset.pads[0].soundRefA = 2;
    f.presetKits = {preset, fixtureKit("Second")};
    f.userKits = {fixtureKit("SourceUser")};
    const QString source = out("source.prcd");
    const QByteArray sourceImage = buildPrcd(f);
    QVERIFY(writeAll(source, sourceImage));
    QVERIFY(load(source));

    // The editor's kits differ from the source's: one preset kit, two user kits.
    soundKit p = makeKit("EditedPreset");
    // The source has 15 built-in sound names, 0 to 14. I00014 is kept as reference 14, and I00015
    // lies past the end and becomes 0xFFFF. The song I00004 is the last of five names and stays 4.
    p.pad[0].soundFileA = source + ":I00014";
    p.pad[1].soundFileA = source + ":I00015";
    p.pad[2].midiFile = source + ":I00004";
    ws->presetKits = {p};
    ws->userKits = {makeKit("Mine"), makeKit("Yours")};
    ws->ctx.presetKitFile = source;

    QVERIFY(generate(out("with-source.prcd")).ok);
    const auto r = readBack(out("with-source.prcd"));
    QVERIFY(r->ok);
    // PARA and INTE are copied whole from the source. INTE is 432 bytes here, against 32 without a
    // source.
    QCOMPARE(r->chunk("PARA"), chunkBytes(sourceImage, "PARA"));
    QCOMPARE(r->chunk("INTE"), chunkBytes(sourceImage, "INTE"));
    QCOMPARE(r->chunk("INTE").size(), 432);
    // SKIT at 528 = 72 + 24 + 432: PARA is 8 bytes longer with its 16-byte payload, and INTE 400
    // bytes longer.
    QCOMPARE(chunkOffset(r->image, "SKIT"), 120 + 8 + 400);
    const int skit = chunkOffset(r->image, "SKIT");
    // The row table's 40 bytes sit at skit + 24, and the tail table follows at skit + 24 + 40 =
    // 64.
    QCOMPARE(r->image.mid(skit + 24, 40), f.rowTable);
    QCOMPARE(r->image.mid(skit + 64, 15), f.tailTable);
    // The source had two preset kits and one user kit. The file gets the editor's one preset kit
    // and two user kits.
    QCOMPARE(int(r->file->presetKitCount), 1);
    QCOMPARE(int(r->file->userKitCount), 2);
    QCOMPARE(r->kitName(0), QString("EditedPreset"));
    QCOMPARE(r->kitName(1), QString("Mine"));
    QCOMPARE(r->kitName(2), QString("Yours"));
    QCOMPARE(r->file->padsOfKit(0)[0].soundRefA, quint16(14));
    QCOMPARE(r->file->padsOfKit(0)[1].soundRefA, quint16(0xFFFF));
    QCOMPARE(r->file->padsOfKit(0)[2].midiRef, quint16(4));
    // The read-back file's built-in names match the source's, so reference 14 still names
    // "Drum14".
    QCOMPARE(r->file->internalSoundNames.value(14), QString("Drum14"));
    QCOMPARE(le32(r->image, 12), prcdChecksum(r->image));
}

// One row for each way the source can be unreadable at generation time, with the text that follows
// the path in the warning.
void TestContentGenerate::presetSourceChangedOnDisk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("removed") << "remove" << "Failed to open file!";
    QTest::newRow("index unreadable") << "index" << "File data error!";
    QTest::newRow("kit chunk damaged") << "skit" << "Invalid data file!";
}

// The source is intact when set as presetKitFile but is never loaded. Each row then removes it,
// overwrites four bytes at offset 16, or rewrites it with a damaged SKIT tag. Generation must stop
// with a warning made of the path and the row's text, writing nothing.
void TestContentGenerate::presetSourceChangedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    FixtureFile f;
    f.presetKits = {fixtureKit("Preset")};
    const QString source = out("source.prcd");
    QVERIFY(writeAll(source, buildPrcd(f)));
    ws->presetKits = {makeKit("Preset")};
    ws->ctx.presetKitFile = source;
    if (change == "remove") {
        QFile::remove(source);
    } else if (change == "index") {
        QByteArray image = buildPrcd(f);
        image.replace(16, 4, "XXXX");
        writeAll(source, image);
    } else {
        f.damagedSkitTag = true;
        writeAll(source, buildPrcd(f));
    }
    QVERIFY(!generate(out("out.prcd")).ok);
    QCOMPARE(ws->prompter.lastMessage().text, source + ":" + message);
    QCOMPARE(ws->prompter.lastMessage().kind, QString("warning"));
    QVERIFY(!QFile::exists(out("out.prcd")));
}

// Stored data is taken from the file as it is on disk at generation time, not as it was when
// loaded. The loaded record is brought up to date as well.
void TestContentGenerate::dataFilesReReadBeforeCopying()
{
    FixtureFile f;
    f.sounds = {{"One", "first-version"}};
    const QString source = out("library.prcd");
    QVERIFY(writeAll(source, buildPrcd(f)));
    QVERIFY(load(source));
    // The file changes on disk after it was loaded: other entries before ours.
    f.sounds = {{"Zero", QByteArray(77, 'z')}, {"One", "second-version!"}};
    QVERIFY(writeAll(source, buildPrcd(f)));

    soundKit kit = makeKit("K");
    kit.pad[0].soundNameA = "One";
    // U00001 is "One" in the new file. It is found, and its new bytes are copied.
    kit.pad[0].soundFileA = source + ":U00001";
    ws->userKits = {kit};
    QVERIFY(generate(out("out.prcd")).ok);
    const auto r = readBack(out("out.prcd"));
    QVERIFY(r->ok);
    QCOMPARE(r->soundData(0), QByteArray("second-version!"));
    // The loaded record now counts the two sounds of the rewritten file, where it had one when
    // loaded.
    QCOMPARE(ws->files[0].content.soundCount, quint16(2));
}

void TestContentGenerate::loadedDataFileNoLongerReadable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("removed") << "remove" << "Failed to open file!";
    QTest::newRow("index unreadable") << "index" << "File data error!";
    QTest::newRow("kit chunk damaged") << "skit" << "Invalid data file!";
}

// Like presetSourceChangedOnDisk, for a file that was loaded and is referred to only from a
// library song. The file is removed, its index is damaged or its SKIT tag is damaged after load(),
// and generation stops with the path and the row's text.
void TestContentGenerate::loadedDataFileNoLongerReadable()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    FixtureFile f;
    f.midis = {{"Song.mid", "MThd"}};
    const QString source = out("songs.prcd");
    QVERIFY(writeAll(source, buildPrcd(f)));
    QVERIFY(load(source));
    if (change == "remove") {
        QFile::remove(source);
    } else if (change == "index") {
        QByteArray image = buildPrcd(f);
        image[24] = 11;     // more index entries than a file may have
        writeAll(source, image);
    } else {
        f.damagedSkitTag = true;
        writeAll(source, buildPrcd(f));
    }
    ws->userKits = {makeKit("K")};
    // The only use of the file is this library song, U00000. No pad refers to it.
    ws->ctx.midiLibrary = {{"Songs", {{"Song", source + ":U00000"}}}};
    QVERIFY(!generate(out("out.prcd")).ok);
    QCOMPARE(ws->prompter.lastMessage().text, source + ":" + message);
    QVERIFY(!QFile::exists(out("out.prcd")));
}

QTEST_GUILESS_MAIN(TestContentGenerate)
#include "tst_content_generate.moc"
