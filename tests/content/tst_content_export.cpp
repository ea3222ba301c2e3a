// SPDX-License-Identifier: GPL-3.0-or-later
// Export of stored sounds (as WAV files) and songs (as MIDI files): naming,
// the WAV header, byte-exact copies, the per-row messages, hostile names.
#include "content/exportentries.h"
#include "content/importfile.h"
#include "app/scriptedprompter.h"
#include "prcdfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Deterministic, non-repeating bytes: b[i] = (i*7 + i/256) & 0xFF. For example, i = 300 gives 2100
// + 1 = 2101, whose low byte is 53.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 256) & 0xFF);
    return b;
}

// A stored song with zero bytes inside.
QByteArray songBytes()
{
    // The literal has embedded zero bytes. Passing the size (minus the terminating null) keeps
    // them all, where building from a char pointer alone would stop at the first zero.
    static const char bytes[] = "MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk-data";
    return QByteArray(bytes, sizeof bytes - 1);
}

// A plain export row: a display name, the key that tells which data file and kind it comes from,
// and the table entry index.
content::ExportRow row(const QString &name, const QString &key, int entry)
{
    content::ExportRow r;
    r.name = name;
    r.key = key;
    r.entry = entry;
    return r;
}

// Group rows carry only a name and the isGroup flag, with no key or entry.
content::ExportRow groupRow(const QString &name)
{
    content::ExportRow r;
    r.isGroup = true;
    r.name = name;
    return r;
}

// Builds the expected Done text: one CRLF-terminated line per exported name, then the location. It
// is wrapped in a one-element list so it can be compared with QStringList(text).
QStringList summaryLines(const QStringList &names, const QString &dir)
{
    QString text;
    for (const QString &n : names)
        text += n + " is successfully exported.\r\n";
    return {text + "File location:\r\n" + dir};
}

} // namespace

class TestContentExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tildeNumberingUpTo99();
    void waveHeaderAndData();
    void midiBytesUnchanged();
    void groupWarningOnceAndBothSoundsExported();
    void presetAndComputerItemsOnlyTips();
    void sizeZeroEntries();
    void hostileNamesStayInside_data();
    void hostileNamesStayInside();
    void indexBeyondTableEndsExport_data();
    void indexBeyondTableEndsExport();
    void dataFileNotLoadedEndsSilently();
    void failedCopyIsNotReportedAsExported();

private:
    // Flattens each recorded message to kind|title|text, so a whole sequence of prompts can be
    // compared at once.
    QStringList messages() const;

    QTemporaryDir tmp;
    QString dataPath;
    QVector<READ_PRCD_FILE> files;
    QByteArray kickData;
    // Recreated before every test by init, so each test starts with an empty output directory.
    std::unique_ptr<QTemporaryDir> outDir;
    // A single pad table entry, filled by the import in initTestCase.
    std::unique_ptr<padTableType[]> pads{new padTableType[1]};
    ScriptedPrompter prompter;
};

void TestContentExport::initTestCase()
{
    FixtureFile f;
    kickData = pattern(96000);
    // Table order matters to the tests: the sounds are Kick 0, Zero 1, Snare 2 and ../../evil 3,
    // and the MIDI songs are Groove.mid 0 and Empty 1. Zero and Empty have no data.
    f.sounds = {{"Kick", kickData}, {"Zero", QByteArray()}, {"Snare", "snare-bytes"},
                {"../../evil", "e"}};
    f.midis = {{"Groove.mid", songBytes()}, {"Empty", QByteArray()}};
    dataPath = tmp.filePath("store.prcd");
    QVERIFY(writeAll(dataPath, buildPrcd(f)));
    // The loaded record is shared read-only by every test through files.
    auto record = content::readDataFileForImport(dataPath, QString(), &pads[0], &prompter);
    QVERIFY(record);
    files = {*record};
}

void TestContentExport::init()
{
    // The XXXXXX template gives each test a unique directory inside tmp.
    outDir.reset(new QTemporaryDir(tmp.filePath("out-XXXXXX")));
    prompter.clear();
}

QStringList TestContentExport::messages() const
{
    QStringList out;
    for (const auto &m : prompter.messages())
        out.append(m.kind + "|" + m.title + "|" + m.text);
    return out;
}

void TestContentExport::tildeNumberingUpTo99()
{
    // Kick.wav and Kick~1.wav already exist, so the next free name is Kick~2.wav.
    const QDir dir(outDir->path());
    writeAll(dir.filePath("Kick.wav"), "a");
    writeAll(dir.filePath("Kick~1.wav"), "b");
    const QString key = dataPath + ":U00000";
    // The name's surrounding spaces are trimmed before the file name is built.
    QCOMPARE(content::exportEntries({row(" Kick ", key, 0)}, false, outDir->path(), files, &prompter),
             QStringList({"Kick~2.wav"}));
    QCOMPARE(prompter.lastMessage().title, QString("Done"));
    QCOMPARE(QStringList(prompter.lastMessage().text), summaryLines({"Kick~2.wav"}, outDir->path()));

    // Fills Kick~3..Kick~99, so Kick.wav and Kick~1..Kick~99 take 100 names and no Kick name is
    // left.
    for (int n = 3; n <= 99; ++n)
        writeAll(dir.filePath(QString("Kick~%1.wav").arg(n)), "c");
    prompter.clear();
    // Kick is skipped with a warning while Snare in the same call is still exported, so only
    // Snare.wav is returned.
    QCOMPARE(content::exportEntries({row("Kick", key, 0), row("Snare", dataPath + ":U00002", 2)},
                                    false, outDir->path(), files, &prompter),
             QStringList({"Snare.wav"}));
    QCOMPARE(prompter.messages().first().text,
             QString("It is detected that the number of files with the same name has exceeded 100, and the exceeding part will not be exported"));
    QCOMPARE(prompter.messages().first().kind, QString("warning"));
    QCOMPARE(prompter.messages().first().buttons, int(Prompter::Ok));
    // The existing Kick~99.wav is left untouched.
    QCOMPARE(readAll(dir.filePath("Kick~99.wav")), QByteArray("c"));
}

void TestContentExport::waveHeaderAndData()
{
    QVERIFY(!content::exportEntries({row("Kick", dataPath + ":U00000", 0)}, false, outDir->path(),
                                    files, &prompter)
                 .isEmpty());
    const QString wavPath = QDir(outDir->path()).filePath("Kick.wav");
    const QByteArray wav = readAll(wavPath);
    // A 44-byte header plus the 96000 data bytes.
    QCOMPARE(wav.size(), 96044);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size excludes the first 8 bytes: 96044 − 8 = 96036.
    QCOMPARE(le32(wav, 4), 96036u);
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // Standard PCM header fields: format 1, mono, 48000 Hz, byte rate 48000 × 1 × 2 = 96000, block
    // align 2 and 16 bits.
    QCOMPARE(le16(wav, 20), quint16(1));
    QCOMPARE(le16(wav, 22), quint16(1));
    QCOMPARE(le32(wav, 24), 48000u);
    QCOMPARE(le32(wav, 28), 96000u);
    QCOMPARE(le16(wav, 32), quint16(2));
    QCOMPARE(le16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // The data chunk size equals the stored entry size, and the payload follows the header byte
    // for byte.
    QCOMPARE(le32(wav, 40), 96000u);
    QCOMPARE(wav.mid(44), kickData);

    // ffprobe provides an independent check that the header is accepted as 16-bit little-endian
    // mono PCM at 48000 Hz.
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=sample_rate,channels,codec_name",
                            "-of", "default=noprint_wrappers=1", wavPath});
    QVERIFY(probe.waitForFinished(30000));
    const QString info = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(info.contains("codec_name=pcm_s16le"), qPrintable(info));
    QVERIFY2(info.contains("sample_rate=48000"), qPrintable(info));
    QVERIFY2(info.contains("channels=1"), qPrintable(info));
}

void TestContentExport::midiBytesUnchanged()
{
    // With the MIDI flag, entry 0 refers to Groove.mid, and the song is copied with its bytes
    // unchanged.
    QCOMPARE(content::exportEntries({row("Groove", dataPath + ":U00000", 0)}, true, outDir->path(),
                                    files, &prompter),
             QStringList({"Groove.mid"}));
    QCOMPARE(readAll(QDir(outDir->path()).filePath("Groove.mid")), songBytes());
    // Called directly, getDataFromPrcd returns the number of bytes written. ExportRawSound writes
    // the 11 bytes of "snare-bytes" with no header.
    QCOMPARE(content::getDataFromPrcd(files[0].content, content::ExportMidi, 0,
                                      QDir(outDir->path()).filePath("direct.mid"), &prompter),
             quint32(songBytes().size()));
    QCOMPARE(content::getDataFromPrcd(files[0].content, content::ExportRawSound, 2,
                                      QDir(outDir->path()).filePath("raw"), &prompter),
             11u);
    QCOMPARE(readAll(QDir(outDir->path()).filePath("raw")), QByteArray("snare-bytes"));
}

void TestContentExport::groupWarningOnceAndBothSoundsExported()
{
    // The group row comes first. It produces a single warning, and the two sounds after it are
    // exported in row order.
    const QVector<content::ExportRow> rows = {groupRow("store User Sound"),
                                              row("Snare", dataPath + ":U00002", 2),
                                              row("Kick", dataPath + ":U00000", 0)};
    QCOMPARE(content::exportEntries(rows, false, outDir->path(), files, &prompter),
             QStringList({"Snare.wav", "Kick.wav"}));
    QCOMPARE(messages(),
             QStringList({"warning|Warning|The export of sound group is not supported,\r\nbut this will not affect the sound export.",
                          "information|Done|" + summaryLines({"Snare.wav", "Kick.wav"}, outDir->path()).first()}));

    prompter.clear();
    // A MIDI group alone gives only the warning, with no Done message, because nothing is
    // exported.
    content::exportEntries({groupRow("Songs")}, true, outDir->path(), files, &prompter);
    QCOMPARE(messages(),
             QStringList({"warning|Warning|The export of midi group is not supported,\r\nbut this will not affect the midi export."}));
}

void TestContentExport::presetAndComputerItemsOnlyTips()
{
    // A key with the preset marker gives a "not supported" tip. A key that is a plain path names a
    // file already on the computer and gives a tip with its location. Neither writes a file.
    const QVector<content::ExportRow> rows = {row("Builtin", dataPath + ":I00003", 3),
                                              row("Mine", "/home/me/mine.wav", 0)};
    QVERIFY(content::exportEntries(rows, false, outDir->path(), files, &prompter).isEmpty());
    QCOMPARE(messages(),
             QStringList({"information|Tip|Exporting preset sound is not supported!",
                          "information|Tip|Mine sound file already exists on the computer\r\nFile location:\r\n/home/me/mine.wav"}));
    prompter.clear();
    QVERIFY(content::exportEntries({row("B", dataPath + ":I00000", 0), row("S", "/s.mid", 1)}, true,
                                   outDir->path(), files, &prompter)
                .isEmpty());
    QCOMPARE(messages(),
             QStringList({"information|Tip|Exporting preset midi is not supported!",
                          "information|Tip|S midi file already exists on the computer\r\nFile location:\r\n/s.mid"}));
    QVERIFY(QDir(outDir->path()).isEmpty());
}

void TestContentExport::sizeZeroEntries()
{
    // Entry 1 is Zero among the sounds and Empty among the songs.
    content::exportEntries({row("Zero", dataPath + ":U00001", 1)}, false, outDir->path(), files, &prompter);
    content::exportEntries({row("Empty", dataPath + ":U00001", 1)}, true, outDir->path(), files, &prompter);
    const QByteArray wav = readAll(QDir(outDir->path()).filePath("Zero.wav"));
    // A size-zero sound still yields a header-only WAV: RIFF size 36 and data size 0.
    QCOMPARE(wav.size(), 44);
    QCOMPARE(le32(wav, 4), 36u);
    QCOMPARE(le32(wav, 40), 0u);
    const QFileInfo mid(QDir(outDir->path()).filePath("Empty.mid"));
    QVERIFY(mid.exists());
    // An empty song still creates its .mid file, with size 0.
    QCOMPARE(mid.size(), 0);
    QCOMPARE(prompter.lastMessage().title, QString("Done"));
}

void TestContentExport::hostileNamesStayInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent directories") << "../../evil" << "____evil.wav";
    QTest::newRow("absolute path") << "/etc/passwd" << "_etc_passwd.wav";
    QTest::newRow("backslashes") << "..\\..\\win" << "____win.wav";
    QTest::newRow("only dots") << "...." << "__.wav";
    QTest::newRow("hidden") << ".profile" << "profile.wav";
    QTest::newRow("control characters") << "a\x01" "b\nc" << "a_b_c.wav";
    QTest::newRow("reserved characters") << "x:y*z?\"<>|" << "x_y_z_____.wav";
    QTest::newRow("device name") << "con" << "_con.wav";
    // A name of only spaces trims to empty and falls back to the default name sound.
    QTest::newRow("empty") << "   " << "sound.wav";
}

void TestContentExport::hostileNamesStayInside()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    // The name is trimmed here the way exportEntries trims it, so the two file names can be
    // compared directly.
    QCOMPARE(content::safeExportName(name.trimmed(), "sound") + ".wav", fileName);
    // Every row exports entry 3, whose data is "e", so only the name differs between rows.
    QCOMPARE(content::exportEntries({row(name, dataPath + ":U00003", 3)}, false, outDir->path(),
                                    files, &prompter),
             QStringList({fileName}));
    // QDir::Hidden makes a leading-dot file show up, so the list would reveal a name that stayed
    // hidden.
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({fileName}));
    QCOMPARE(readAll(QDir(outDir->path()).filePath(fileName)).mid(44), QByteArray("e"));
    // No evil.wav may appear in tmp, the parent of the output directory.
    QVERIFY(!QFile::exists(tmp.filePath("evil.wav")));
}

void TestContentExport::indexBeyondTableEndsExport_data()
{
    QTest::addColumn<bool>("midi");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("message");
    // The sound table has entries 0..3 and the MIDI table 0..1, so 4 and 2 are the first indices
    // past each end. The two messages are worded differently.
    QTest::newRow("sound") << false << 4 << "The index does not exist!";
    QTest::newRow("midi") << true << 2 << "The index is not exist!";
}

void TestContentExport::indexBeyondTableEndsExport()
{
    QFETCH(bool, midi);
    QFETCH(int, entry);
    QFETCH(QString, message);
    const QVector<content::ExportRow> rows = {row("First", dataPath + ":U00000", 0),
                                              row("Far", dataPath + ":U00009", entry),
                                              row("Never", dataPath + ":U00001", 1)};
    // First is exported, then Far stops the export, so Never is not reached: one name returned and
    // one file written.
    QCOMPARE(content::exportEntries(rows, midi, outDir->path(), files, &prompter).size(), 1);
    // An out-of-range index gives only the error, with no Done summary.
    QCOMPARE(messages(), QStringList({"warning|Error|" + message}));
    QCOMPARE(prompter.lastMessage().buttons, int(Prompter::Yes));
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files).size(), 1);
}

void TestContentExport::dataFileNotLoadedEndsSilently()
{
    // A row whose data file is not among the loaded files ends the export with no message and no
    // file, even for the valid Kick row after it.
    const QVector<content::ExportRow> rows = {row("Lost", "/nowhere.prcd:U00000", 0),
                                              row("Kick", dataPath + ":U00000", 0)};
    QVERIFY(content::exportEntries(rows, false, outDir->path(), files, &prompter).isEmpty());
    QVERIFY(prompter.messages().isEmpty());
    QVERIFY(QDir(outDir->path()).isEmpty());
}

void TestContentExport::failedCopyIsNotReportedAsExported()
{
    // The data file shrinks after it was loaded: the entry's bytes are gone.
    const QString shrunk = tmp.filePath("shrunk.prcd");
    QVERIFY(QFile::copy(dataPath, shrunk));
    QVector<READ_PRCD_FILE> shrunkFiles = files;
    // Both the record's name and its content path point at the copy, so reads go to the truncated
    // file.
    shrunkFiles[0].fileName = shrunk;
    shrunkFiles[0].content.filePath = shrunk;
    {
        QFile f(shrunk);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Cuts 20000 bytes from the end of the copy, after it was loaded.
        QVERIFY(f.resize(f.size() - 20000));
    }
    const QVector<content::ExportRow> rows = {row("Kick", shrunk + ":U00000", 0)};
    QVERIFY(content::exportEntries(rows, false, outDir->path(), shrunkFiles, &prompter).isEmpty());
    // A failed read gives an error instead of Done and leaves no partial WAV behind.
    QCOMPARE(messages(), QStringList({"warning|Error|Failed to read the file"}));
    QVERIFY(QDir(outDir->path()).isEmpty());

    prompter.clear();
    // The target directory does not exist, so the write fails and the call returns 0.
    QCOMPARE(content::getDataFromPrcd(files[0].content, content::ExportWave, 0,
                                      tmp.filePath("no-such-dir/x.wav"), &prompter),
             0u);
    // The system's reason follows the message.
    QCOMPARE(messages(), QStringList({"warning|Error|Failed to write the file\r\nNo such file or directory"}));
}

QTEST_GUILESS_MAIN(TestContentExport)
#include "tst_content_export.moc"
