// SPDX-License-Identifier: GPL-3.0-or-later
// Batched conversion for generation: the samples are those of the one-file
// command for every format, rate and channel count; a failing batch falls
// back to one file at a time with the one-file message; batches respect
// their limits; Cancel ends a running converter and leaves nothing behind.
#include "content/collect.h"
#include "content/soundconversion.h"
#include "contentworkspace.h"
#include "media/audioconverter.h"
#include "common/testsupport.h"
#include "mediafixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

// Registers the vector types with the meta-type system so that QTest::addColumn and QFETCH can
// carry them as data columns.
Q_DECLARE_METATYPE(QVector<qint64>)
Q_DECLARE_METATYPE(QVector<QVector<int>>)

namespace {

using testsupport::readAll;
using testsupport::readRange;

// One kit whose pads use the given files (two slots per pad, kits as needed).
void useSounds(ContentWorkspace &ws, const QStringList &files)
{
    // Thirty files fill one kit: (i % 30) / 2 picks pad 0..14, and odd i uses slot B. For example,
    // i = 31 starts no kit, lands in Kit1 on pad 0, slot B, and gets the name s31.
    for (int i = 0; i < files.size(); ++i) {
        if (i % 30 == 0)
            ws.userKits.append(makeKit(QStringLiteral("Kit%1").arg(i / 30)));
        // last() depends on a kit having been appended at i == 0, so the first pass through the
        // loop must always open a kit.
        PAD_SETTING &pad = ws.userKits.last().pad[(i % 30) / 2];
        (i % 2 ? pad.soundNameB : pad.soundNameA) = QStringLiteral("s%1").arg(i);
        (i % 2 ? pad.soundFileB : pad.soundFileA) = files.at(i);
    }
}

// Writes a shell script with a shebang line in front of body and makes it runnable by its owner.
// Returns false if the file cannot be opened, otherwise returns whether the permission change
// succeeded.
bool writeScript(const QString &path, const QString &body)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(("#!/bin/sh\n" + body).toUtf8());
    f.close();
    // Without the owner-execute bit the script could not be started as a program.
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// The inputs are built and collected once in initTestCase, and batched keeps the collected
// samples. Each row of samplesMatchTheOneFileCommand then compares one input against a fresh
// one-file conversion.
class TestContentConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void samplesMatchTheOneFileCommand_data();
    void samplesMatchTheOneFileCommand();
    void failedBatchGivesTheOneFileMessage();
    void planBatches_data();
    void planBatches();
    void cancelEndsTheRunningConverter();

private:
    // Holds every generated input and output for the whole run, and is removed when the test
    // object is destroyed.
    QTemporaryDir dir;
    QStringList inputs;
    QHash<QString, QByteArray> batched;   // input -> samples the generation collected
};

void TestContentConversion::initTestCase()
{
    // Every format at every rate, mono and stereo; WAV, FLAC and AIFF made
    // by sox, MP3 and OGG by ffmpeg. Plus a file with two audio streams,
    // which a batch cannot convert like the one-file command.
    const QStringList formats = {"wav", "flac", "mp3", "ogg", "aiff"};
    // n is used by post-increment in the name, so the tone parameters see the value after it. The
    // first file is named t0_…, lasts 0.21 s and has a frequency of 210 Hz, so no two files share
    // a length or a pitch.
    int n = 0;
    for (const QString &format : formats) {
        for (int rate : {22050, 44100, 48000, 96000}) {
            for (int channels : {1, 2}) {
                const QString path = dir.filePath(QStringLiteral("t%1_%2_%3.%4").arg(n++).arg(rate).arg(channels).arg(format));
                if (format == "mp3" || format == "ogg") {
                    QVERIFY(makeTone(path, 0.2 + 0.01 * n, rate, channels, 200 + 10 * n));
                } else {
                    // sox -n uses no input file: synth makes a 16-bit sine at the requested rate
                    // and channel count, and sox writes it in the format given by the path's
                    // extension.
                    QVERIFY2(runProgram("sox", {"-n", "-r", QString::number(rate), "-c", QString::number(channels),
                                                "-b", "16", path, "synth", QString::number(0.2 + 0.01 * n), "sine",
                                                QString::number(200 + 10 * n)}),
                             qPrintable(path));
                }
                inputs.append(path);
            }
        }
    }
    // Two lavfi sine sources, the second at 22050 Hz, are both mapped into one Matroska file, so
    // it holds two audio streams at different rates.
    const QString twoStreams = dir.filePath("two-streams.mka");
    QVERIFY(runProgram("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=300:d=0.3", "-f", "lavfi", "-i",
                                  "sine=f=500:d=0.3:sample_rate=22050", "-map", "0", "-map", "1", twoStreams}));
    inputs.append(twoStreams);

    // One generation collects them all: two batches run at once.
    ContentWorkspace ws;
    // 5 formats × 4 rates × 2 channel counts + 1 gives 41 files. useSounds places them in Kit0 (30
    // files) and Kit1 (11 files).
    useSounds(ws, inputs);
    const QString temp = dir.filePath("collected");
    QVERIFY(QDir().mkpath(temp));
    ws.ctx.tempPath = temp;
    ws.ctx.batches.parallel = 2;
    QVERIFY(content::collectUserSounds(ws.ctx, nullptr));
    // The loop below pairs ws.sounds with inputs by index, so it relies on the sounds coming back
    // in input order with one entry per file.
    QCOMPARE(ws.sounds.size(), inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
        const SOUND_LIST_INFO &info = ws.sounds.at(i);
        // Stores only the sample bytes of each sound: dataSize bytes starting at sourceOffset in
        // the file the generation produced.
        batched.insert(inputs.at(i), readRange(info.sourceFile, info.sourceOffset, info.dataSize));
    }
}

void TestContentConversion::samplesMatchTheOneFileCommand_data()
{
    // One row per input, named after its file name, so a mismatch names the offending format, rate
    // and channel count.
    QTest::addColumn<QString>("input");
    for (const QString &input : inputs)
        QTest::newRow(qPrintable(QFileInfo(input).fileName())) << input;
}

void TestContentConversion::samplesMatchTheOneFileCommand()
{
    QFETCH(QString, input);
    // Every row writes to the same one.raw, overwriting the previous row's output.
    const QByteArray expected = oneFileConversion(input, dir.filePath("one.raw"));
    QVERIFY(!expected.isEmpty());
    // Comparing sizes first gives a readable length mismatch. The byte comparison follows as a
    // plain QVERIFY.
    QCOMPARE(batched.value(input).size(), expected.size());
    QVERIFY(batched.value(input) == expected);
}

void TestContentConversion::failedBatchGivesTheOneFileMessage()
{
    // A file the converter cannot read, between two good ones: the whole
    // batch fails, and the message is exactly the one-file path's.
    const QString bad = dir.filePath("bad.wav");
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 'x' bytes with no WAV header, so the converter rejects the file.
        f.write(QByteArray(4096, 'x'));
    }
    ContentWorkspace alone;
    // The one-file path on a workspace of its own returns 0 bytes for the bad file. The message it
    // prompts becomes the text the batch path must reproduce exactly.
    QCOMPARE(content::renderSound(bad, dir.filePath("alone.raw"), 0, alone.files, &alone.prompter,
                                  MediaTools::standard(), QStringLiteral("Used in kit \"Kit0\" on PAD1")),
             0u);
    const QString expected = alone.prompter.lastMessage().text;
    QVERIFY(expected.contains("Invalid data found"));

    ContentWorkspace ws;
    // The bad file sits at index 1, between two good inputs.
    useSounds(ws, {inputs.at(0), bad, inputs.at(1)});
    ws.ctx.tempPath = dir.filePath("failed");
    QVERIFY(QDir().mkpath(ws.ctx.tempPath));
    // With one parallel run, all three files fall into a single batch, so the bad file makes that
    // batch fail.
    ws.ctx.batches.parallel = 1;
    QVERIFY(!content::collectUserSounds(ws.ctx, nullptr));
    // Exactly one message: the per-file fallback reports the bad file alone, and the failed batch
    // adds no message of its own.
    QCOMPARE(ws.prompter.messages().size(), 1);
    QCOMPARE(ws.prompter.lastMessage().text, expected);
}

void TestContentConversion::planBatches_data()
{
    QTest::addColumn<QVector<qint64>>("sizes");
    QTest::addColumn<int>("maxFiles");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("parallel");
    QTest::addColumn<QVector<QVector<int>>>("expected");
    QTest::addColumn<int>("firstFiles");

    // Five 10-byte files across two runs, with generous limits, are split 3 + 2.
    QTest::newRow("spread over the runs") << QVector<qint64>(5, 10) << 50 << qint64(1000) << 2
                                          << QVector<QVector<int>>{{0, 1, 2}, {3, 4}} << 0;
    // maxFiles 2 caps each batch at two files: 5 files become 2 + 2 + 1.
    QTest::newRow("file limit") << QVector<qint64>(5, 10) << 2 << qint64(1000) << 1
                                << QVector<QVector<int>>{{0, 1}, {2, 3}, {4}} << 0;
    // 40 + 40 = 80 fits the 100-byte limit, but adding the third 40 would make 120, so a new batch
    // starts. The next batch is 40 + 10 = 50.
    QTest::newRow("size limit") << QVector<qint64>{40, 40, 40, 10} << 50 << qint64(100) << 1
                                << QVector<QVector<int>>{{0, 1}, {2, 3}} << 0;
    // The 500-byte file exceeds the limit and gets a batch of its own, and its 10-byte neighbours
    // are not joined to it.
    QTest::newRow("a file over the size limit runs alone")
        << QVector<qint64>{10, 500, 10} << 50 << qint64(100) << 1 << QVector<QVector<int>>{{0}, {1}, {2}} << 0;
    // No sizes produce no batches, whatever the limits.
    QTest::newRow("nothing") << QVector<qint64>() << 50 << qint64(100) << 2 << QVector<QVector<int>>() << 0;
    // firstFiles 2 makes the first two batches hold two files each. The remaining six are spread
    // over the two runs as 3 + 3.
    QTest::newRow("the first runs small, for early results")
        << QVector<qint64>(10, 10) << 50 << qint64(1000) << 2
        << QVector<QVector<int>>{{0, 1}, {2, 3}, {4, 5, 6}, {7, 8, 9}} << 2;
}

void TestContentConversion::planBatches()
{
    QFETCH(QVector<qint64>, sizes);
    QFETCH(int, maxFiles);
    QFETCH(qint64, maxBytes);
    QFETCH(int, parallel);
    QFETCH(QVector<QVector<int>>, expected);
    QFETCH(int, firstFiles);
    // Only the four limits from the row are set, and the other BatchLimits fields keep their
    // defaults.
    content::BatchLimits limits;
    limits.firstFiles = firstFiles;
    limits.maxFiles = maxFiles;
    limits.maxInputBytes = maxBytes;
    limits.parallel = parallel;
    QCOMPARE(content::planBatches(sizes, limits), expected);
}

void TestContentConversion::cancelEndsTheRunningConverter()
{
    // A converter that hangs: only ending its process stops the run.
    QTemporaryDir fake;
    // exec makes sleep replace the shell, so ending the started process ends the sleep itself and
    // leaves no child running on.
    QVERIFY(writeScript(fake.filePath("ffmpeg"), "exec sleep 60\n"));
    const QString temp = dir.filePath("cancelled");
    QVERIFY(QDir().mkpath(temp));
    // The first four inputs, with targets named 0..3 in the cancelled directory.
    const QStringList sources = inputs.mid(0, 4);
    QStringList targets;
    for (int i = 0; i < sources.size(); ++i)
        targets.append(temp + QStringLiteral("/%1").arg(i));
    // The pre-existing targets must be gone after cancelling as well, not only the outputs of this
    // run.
    for (const QString &t : targets) {   // stale files of an earlier run
        QFile f(t);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stale");
    }

    // Shared between the canceller thread and convertSounds, hence atomic.
    std::atomic_bool cancel{false};
    content::SoundConversion how;
    how.program = fake.filePath("ffmpeg");
    how.limits.parallel = 2;
    how.cancel = &cancel;
    // Raises the flag after 300 ms, while the fake converter is still sleeping.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    QVector<content::ConvertedSound> results;
    const bool finished = content::convertSounds(sources, targets, how, results, {});
    // Joined before the checks, because a std::thread that is still joinable at destruction calls
    // std::terminate.
    canceller.join();
    QVERIFY(!finished);
    // The bound is far below the script's 60-second sleep, so passing shows the process was ended
    // rather than waited for.
    QVERIFY2(clock.elapsed() < 10000, "the hanging converter was not ended");
    // Neither the stale files nor any partial output may remain after the cancel.
    QCOMPARE(QDir(temp).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// Runs with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestContentConversion)
#include "tst_content_conversion.moc"
