// SPDX-License-Identifier: GPL-3.0-or-later
// Faults while writing: a full disk (a file size limit) at every stage of a
// generated data file, and an output directory that turns read-only during
// the run. The run must say it failed and leave the chosen name as it was:
// absent, or the old file unchanged, with no partial file beside it. The
// library list files must survive the same faults.

#include "faults.h"
#include "common/testsupport.h"

#include "content/generate.h"
#include "content/generationprogress.h"
#include "contentworkspace.h"
#include "library/soundfilexml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testsupport::readAll;
using testsupport::writeAll;

namespace {

const QStringList kFailureTexts = {QStringLiteral("Failed to write the file"),
                                   QStringLiteral("Failed to open file!"),
                                   QStringLiteral("Failed to write MIDI data!"),
                                   QStringLiteral("Failed to write sound data!")};

// Fills the disk when generation reaches the writing of the data file
// (progress 96), after every conversion.
struct DiskFullAtOutput : GenerationProgress {
    explicit DiskFullAtOutput(qint64 bytes) : limit(bytes) {}
    void open() override {}
    void close() override {}
    void setValue(int value) override
    {
        if (value == 96 && !diskFull)
            diskFull.reset(new FileSizeLimit(limit));
    }
    qint64 limit;
    std::unique_ptr<FileSizeLimit> diskFull;
};

} // namespace

class tst_WriteFaults : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ContentWorkspace> ws;
    FakeMedia media;
    QString outDir;

    // Sounds of 20000 bytes each and one song: the data file is about 62 KB.
    void useKitWithContent()
    {
        soundKit kit = makeKit(QStringLiteral("Faulty"));
        for (int i = 0; i < 3; ++i) {
            const QString sound = dir->filePath(QStringLiteral("sound%1.wav").arg(i));
            QVERIFY(writeAll(sound, QByteArray(20000, char('a' + i))));
            kit.pad[i].soundNameA = QStringLiteral("S%1").arg(i);
            kit.pad[i].soundFileA = sound;
        }
        const QString song = dir->filePath(QStringLiteral("song.mid"));
        QVERIFY(writeAll(song, QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26)));
        kit.pad[0].midiName = QStringLiteral("Song");
        kit.pad[0].midiFile = song;
        ws->userKits = {kit};
    }

    // The name chosen for the data file. When it is to exist already, the
    // user's previous file is put there and handed back in before (else
    // before stays null). Empty when that file cannot be written.
    QString chosenOutput(bool exists, QByteArray *before)
    {
        const QString chosen = QDir(outDir).filePath(QStringLiteral("pad-content.prcd"));
        if (exists) {
            *before = QByteArray("the user's previous file");
            if (!writeAll(chosen, *before))
                return QString();
        }
        return chosen;
    }

    // Whatever is in the output directory besides the chosen name.
    QStringList leftovers(const QString &chosenName) const
    {
        QStringList names = QDir(outDir).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(chosenName);
        return names;
    }

    void verifyFailedRun(const content::GenerationResult &result, const QString &chosen,
                         const QByteArray &before, const QString &what)
    {
        QVERIFY2(!result.ok, qPrintable(what));
        const QString text = ws->prompter.lastMessage().text;
        bool known = false;
        for (const QString &t : kFailureTexts)
            known = known || text.endsWith(t) || text.contains(t + QStringLiteral("\r\n"));
        QVERIFY2(known, qPrintable(what + ": " + text));
        for (const auto &m : ws->prompter.messages())
            QVERIFY2(m.title != QStringLiteral("Done"), qPrintable(what));
        if (before.isNull())
            QVERIFY2(!QFile::exists(chosen), qPrintable(what));
        else
            QVERIFY2(readAll(chosen) == before, qPrintable(what));
        QVERIFY2(leftovers(QFileInfo(chosen).fileName()).isEmpty(),
                 qPrintable(what + ": " + leftovers(QFileInfo(chosen).fileName()).join(' ')));
    }

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        ws.reset(new ContentWorkspace);
        media = FakeMedia();
        ws->ctx.media = media.tools();
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("convert"))));
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("out"))));
        ws->ctx.tempPath = dir->filePath(QStringLiteral("convert"));
        outDir = dir->filePath(QStringLiteral("out"));
    }

    // The limit falls inside the header chunks, the MIDI chunk, the sound
    // data and just short of the end.
    // The file: the header chunks up to byte 1559, the MIDI chunk up to 1633,
    // then the sound chunk.
    void diskFullWhileGenerating_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("chosenExists");
        QTest::addColumn<QString>("message");
        const QString header = QStringLiteral("Failed to write the file");
        const QString midi = QStringLiteral("Failed to write MIDI data!");
        const QString sound = QStringLiteral("Failed to write sound data!");
        const QVector<QPair<qint64, QString>> cases = {
            {0, header}, {10, header}, {100, header}, {1000, header}, {1558, header},
            {1600, midi}, {1632, midi}, {1640, sound}, {4000, sound}, {45000, sound},
            {61500, sound}};
        for (bool exists : {false, true}) {
            const char *tag = exists ? "existing file" : "new file";
            for (const auto &c : cases)
                QTest::addRow("%s, %lld bytes", tag, c.first) << c.first << exists << c.second;
        }
    }

    void diskFullWhileGenerating()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, chosenExists);
        QFETCH(QString, message);
        useKitWithContent();
        QByteArray before;
        const QString chosen = chosenOutput(chosenExists, &before);
        QVERIFY(!chosen.isEmpty());

        // Without a fault the file is larger than every limit tried.
        QVERIFY(content::generateDataFile(ws->ctx, dir->filePath("probe.prcd"), nullptr).ok);
        QVERIFY(QFileInfo(dir->filePath("probe.prcd")).size() > 61500);
        ws->prompter.clear();

        // The disk fills once the sounds are converted, as the data file is
        // about to be written.
        DiskFullAtOutput progress(limit);
        const content::GenerationResult result = content::generateDataFile(ws->ctx, chosen, &progress);
        QVERIFY(progress.diskFull);
        progress.diskFull.reset();
        verifyFailedRun(result, chosen, before, QStringLiteral("limit %1").arg(limit));
        // A write refused by the file system gives the system's reason.
        QVERIFY2(ws->prompter.lastMessage().text.endsWith(message + QStringLiteral("\r\nFile too large")),
                 qPrintable(ws->prompter.lastMessage().text.toUtf8().toPercentEncoding(" /:")));
    }

    // The directory is writable when the run starts and read-only by the
    // time the data file is written.
    void directoryTurnsReadOnly_data()
    {
        QTest::addColumn<bool>("chosenExists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }

    void directoryTurnsReadOnly()
    {
        QFETCH(bool, chosenExists);
        useKitWithContent();
        QByteArray before;
        const QString chosen = chosenOutput(chosenExists, &before);
        QVERIFY(!chosen.isEmpty());
        std::unique_ptr<ReadOnlyDirectory> readOnly;
        const auto convert = ws->ctx.media.convertAudio;
        const QString target = outDir;
        ws->ctx.media.convertAudio = [&](const QString &in, const QString &out, bool wave,
                                         ConverterRun &run) {
            if (!readOnly)
                readOnly.reset(new ReadOnlyDirectory(target));
            convert(in, out, wave, run);
        };
        const content::GenerationResult result = content::generateDataFile(ws->ctx, chosen, nullptr);
        QVERIFY(readOnly && readOnly->isActive());
        readOnly.reset();
        verifyFailedRun(result, chosen, before, QStringLiteral("read-only"));
        QVERIFY(ws->prompter.lastMessage().text.endsWith(QStringLiteral("Failed to open file!")));
    }

    // The list files are rewritten whole at exit: a failed save keeps the
    // previous list, byte for byte, and leaves nothing beside it.
    void listFileSaveFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("disk full") << 0;
        QTest::newRow("read-only directory") << 1;
    }

    void listFileSaveFaults()
    {
        QFETCH(int, fault);
        const QString listDir = dir->filePath(QStringLiteral("lists"));
        QVERIFY(QDir().mkpath(listDir));
        const QString file = QDir(listDir).filePath(QStringLiteral("soundlist.xml"));
        using Group = soundfilexml::strSoundGroup;
        const QVector<Group> old{{QStringLiteral("Mine"),
                                  {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}}}};
        QVERIFY(soundfilexml().writeSoundFileListXml(file, old));
        const QByteArray before = readAll(file);
        QVector<Group> bigger{{QStringLiteral("Mine"), {}}};
        for (int i = 0; i < 500; ++i)
            bigger[0].items.append({QStringLiteral("s%1").arg(i), QStringLiteral("/s/%1.wav").arg(i)});

        bool written = true;
        if (fault == 0) {
            FileSizeLimit diskFull(before.size() + 100);
            written = soundfilexml().writeSoundFileListXml(file, bigger);
        } else {
            ReadOnlyDirectory readOnly(listDir);
            QVERIFY(readOnly.isActive());
            written = soundfilexml().writeSoundFileListXml(file, bigger);
        }
        QVERIFY(!written);
        QCOMPARE(readAll(file), before);
        QCOMPARE(QDir(listDir).entryList(QDir::Files | QDir::Hidden), QStringList({"soundlist.xml"}));
        QVector<Group> read;
        QVERIFY(soundfilexml().readSoundFileListXml(file, read));
        QCOMPARE(read.size(), 1);
    }

    // Names and paths may hold characters that XML cannot: the list is still
    // written as XML that reads back whole and exact (found by fuzzing the
    // list reader).
    void listFileWithCharactersXmlCannotHold()
    {
        const QString file = dir->filePath(QStringLiteral("midilist.xml"));
        using Group = soundfilexml::strSoundGroup;
        const QString odd = QStringLiteral("a") + QChar(0x01) + QChar(0xFFFF) + QChar(0xD800)
                            + QStringLiteral("b");
        const QVector<Group> list{{odd, {{odd, QStringLiteral("/s/") + odd + QStringLiteral(".mid")},
                                         {QStringLiteral("plain"), QStringLiteral("/s/plain.mid")}}},
                                  {QStringLiteral("second"), {}}};
        QVERIFY(soundfilexml().writeSoundFileListXml(file, list));
        QVector<Group> read;
        QVERIFY(soundfilexml().readSoundFileListXml(file, read));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].items.size(), 2);
        QCOMPARE(read[0].name, odd);
        QCOMPARE(read[0].items[0].name, odd);
        QCOMPARE(read[0].items[0].file, QStringLiteral("/s/") + odd + QStringLiteral(".mid"));
        QCOMPARE(read[0].items[1].file, QStringLiteral("/s/plain.mid"));

        // The same through the reader: a character reference that the parser
        // takes in but XML cannot hold.
        QVERIFY(writeAll(file, "<groups><group name=\"g\"><sound><name>x&#x10FFFF;y</name>"
                               "<file>/s/x.mid</file></sound></group></groups>"));
        read.clear();
        QVERIFY(soundfilexml().readSoundFileListXml(file, read));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, read));
        QVector<Group> again;
        QVERIFY(soundfilexml().readSoundFileListXml(file, again));
        QCOMPARE(again.size(), 1);
        QCOMPARE(again[0].items.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_WriteFaults)
#include "tst_writefaults.moc"
