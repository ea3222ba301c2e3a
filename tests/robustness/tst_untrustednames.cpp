// SPDX-License-Identifier: GPL-3.0-or-later
// Entry names come from data files that anyone can make: separators, "..",
// control characters and invalid UTF-8 in them must not steer an export out
// of the chosen directory.

#include "app/printabletext.h"
#include "app/scriptedprompter.h"
#include "content/exportentries.h"
#include "content/importfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The data file whose entry names the test overwrites; every run starts from these bytes.
const char *const kFixture = PADSMITH_SOURCE_DIR "/tests/fuzz/corpus/fuzz_datafile/kits-and-entries.prcd";

// Finds a chunk through the table at the start of the image: a little-endian 16-bit count at byte
// 24, then that many 8-byte entries from byte 32, each a 4-byte tag and a little-endian 32-bit
// offset. For the second entry the tag is at 40 and its offset at 44. Returns -1 when no tag
// matches.
int chunkOffset(const QByteArray &image, const char *tag)
{
    const int count = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(image.constData() + 24));
    for (int i = 0; i < count; ++i) {
        if (image.mid(32 + 8 * i, 4) == tag)
            return int(qFromLittleEndian<quint32>(
                reinterpret_cast<const uchar *>(image.constData() + 32 + 8 * i + 4)));
    }
    return -1;
}

// Overwrites the 20-byte name field at at: shorter names are padded with NUL bytes and longer ones
// are cut to 20. The image keeps its size, so every other offset in it still holds.
void setName(QByteArray &image, int at, const QByteArray &name)
{
    const QByteArray field = name.leftJustified(20, '\0', true);
    image.replace(at, 20, field);
}

} // namespace

class tst_UntrustedNames : public QObject
{
    Q_OBJECT

private slots:
    void exportStaysInsideTheChosenDirectory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile fixture(QString::fromUtf8(kFixture));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray image = fixture.readAll();
        const int soun = chunkOffset(image, "SOUN");
        const int midi = chunkOffset(image, "MIDI");
        // Both chunks must be listed; -1 means the tag was not found.
        QVERIFY(soun > 0 && midi > 0);
        // Separators of both kinds, climbs out with "..", control characters, and bytes that are
        // not valid UTF-8 before "/..". From deep/out, "../../evil" would land in the temporary
        // directory itself.
        const QList<QByteArray> soundNames = {"../../evil", "a/b\\c/../d", QByteArray("\x01\x7f\n\t", 4)};
        const QList<QByteArray> midiNames = {"\xff\xfe\xc3/..", ".."};
        // The first name lies 16 bytes past the chunk's offset; further sound names follow every
        // 40 bytes and MIDI names every 32.
        for (int i = 0; i < soundNames.size(); ++i)
            setName(image, soun + 16 + 40 * i, soundNames[i]);
        for (int i = 0; i < midiNames.size(); ++i)
            setName(image, midi + 16 + 32 * i, midiNames[i]);

        // The data file and the output sit two levels down, so a name that climbs out of deep/out
        // still lands inside the temporary directory, where the final count sees it.
        QVERIFY(QDir().mkpath(dir.filePath("deep/data")));
        QVERIFY(QDir().mkpath(dir.filePath("deep/out")));
        const QString path = dir.filePath("deep/data/hostile.prcd");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(image), qint64(image.size()));
        f.close();

        ScriptedPrompter prompter;
        static padTableType *pads = new padTableType[1];
        const auto record = content::readDataFileForImport(path, QString(), pads, &prompter);
        QVERIFY(record);
        const QVector<READ_PRCD_FILE> files{*record};
        const content::ImportGroups groups = content::libraryGroupsOf(record->content, path);
        // Every hostile entry is still read as an entry: three sounds and two MIDIs.
        QCOMPARE(groups.userSounds.items.size(), 3);
        QCOMPARE(groups.userMidis.items.size(), 2);

        const QString outDir = dir.filePath("deep/out");
        // Each row names its source by the data file's path, ":U" and the item's file, and carries
        // the item's index.
        const auto rowsOf = [&](const strSoundOrMidiGroup &group) {
            QVector<content::ExportRow> rows;
            for (int i = 0; i < group.items.size(); ++i)
                rows.append({false, group.items[i].name,
                             path + QStringLiteral(":U") + group.items[i].file, i});
            return rows;
        };
        // Twice, so that the names made unique are hostile as well.
        QStringList written;
        for (int round = 0; round < 2; ++round) {
            written += content::exportEntries(rowsOf(groups.userSounds), false, outDir, files, &prompter);
            written += content::exportEntries(rowsOf(groups.userMidis), true, outDir, files, &prompter);
        }
        // Five entries per round over two rounds gives ten files, the second five under names made
        // unique against the first.
        QCOMPARE(written.size(), 10);

        // Everything written is a plain file directly inside the chosen
        // directory, and nothing appeared anywhere else.
        const QStringList inside = QDir(outDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(inside.size(), 10);
        for (const QString &name : inside) {
            QVERIFY2(QFileInfo(QDir(outDir).filePath(name)).isFile(), qPrintable(name));
            QVERIFY2(!name.contains('/') && name != ".." && name != ".", qPrintable(name));
            // No character below 0x20 and no DEL survives in a written name.
            for (QChar c : name)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7F, qPrintable(name));
        }
        QStringList everywhere;
        // Walks every file below the temporary directory, hidden ones included, so a file written
        // outside deep/out raises the count above eleven.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            everywhere.append(QDir(dir.path()).relativeFilePath(it.next()));
        QCOMPARE(everywhere.size(), 11);   // the ten exports and the data file
    }

    // A name as the window shows it: whatever cannot be drawn or would
    // break the line is escaped, the rest stands as it is.
    void shownNameEscapesWhatCannotBeShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // A backslash and non-ASCII text stand as they are.
        QTest::newRow("plain, with a backslash") << QStringLiteral("Kick \\ 01 鼓") << QStringLiteral("Kick \\ 01 鼓");
        QTest::newRow("ESC and a line end") << QStringLiteral("a\x1b[2J\nb") << QStringLiteral("a\\x1b[2J\\nb");
        QTest::newRow("NUL and DEL") << QString(QChar(0)) + QChar(0x7f) << QStringLiteral("\\x00\\x7f");
        QTest::newRow("unpaired surrogates, U+FFFE, U+FFFF")
            << QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDC00) + QChar(0xFFFE) + QChar(0xFFFF)
            << QString(QChar(0xD800)) + QChar(0xDC00) + QStringLiteral("\\udc00\\ufffe\\uffff");
        // A high surrogate with nothing after it cannot pair, so it is escaped.
        QTest::newRow("a lone high surrogate at the end") << QStringLiteral("x") + QChar(0xD83E)
                                                         << QStringLiteral("x\\ud83e");
    }

    void shownNameEscapesWhatCannotBeShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(printabletext::shownName(name), shown);
    }
};

QTEST_GUILESS_MAIN(tst_UntrustedNames)
#include "tst_untrustednames.moc"
