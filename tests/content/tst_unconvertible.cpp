// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds the converter cannot read: the readable cause made from the real
// converter's output, the record that keeps it by the file's stamp, and the
// background conversion that tells a known failure without converting again.
#include "common/testsupport.h"
#include "content/preconverter.h"
#include "media/audioconverter.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "media/conversionfailures.h"
#include "mediafixture.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using convertererror::Cause;
// Registers Cause with Qt's meta-type system, which QTest::addColumn<Cause> and QFETCH need to
// carry it through the data table.
Q_DECLARE_METATYPE(Cause)

namespace {

// Prepends a "#!/bin/sh" line, then makes the file readable, writable and executable by its owner
// only; it returns false at whichever step fails, so callers can wrap it in QVERIFY.
bool makeScript(const QString &path, const QByteArray &body)
{
    if (!testsupport::writeAll(path, "#!/bin/sh\n" + body))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the background conversion reported, in order.
struct Reports {
    // Guards both lists, since the direct connections run the lambdas on whichever thread emits
    // the signal, while the test thread reads the lists.
    QMutex mutex;
    QStringList converted;
    // File and text are joined into one string so a single list comparison checks both, in order.
    QStringList failed;     // "file|text"

    // With Qt::DirectConnection each lambda runs as the signal is emitted, so the lists fill
    // without the test spinning an event loop; pre is the context object, so the connections end
    // when it is destroyed.
    void listen(Preconverter &pre)
    {
        QObject::connect(&pre, &Preconverter::converted, &pre, [this](const QString &file) {
            QMutexLocker lock(&mutex);
            converted.append(file);
        }, Qt::DirectConnection);
        QObject::connect(&pre, &Preconverter::failed, &pre, [this](const QString &file, const QString &text) {
            QMutexLocker lock(&mutex);
            failed.append(file + QLatin1Char('|') + text);
        }, Qt::DirectConnection);
    }
};

} // namespace

class TestUnconvertible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void causeOfAFailedRun_data();
    void causeOfAFailedRun();
    void recordFollowsTheFile();
    void damagedRecordIsIgnored_data();
    void damagedRecordIsIgnored();
    void knownFailureIsNotConvertedAgain();

private:
    // Shared by every test function for the whole run; it holds good.wav and the fixtures, and is
    // removed with the test object.
    QTemporaryDir dir;
    // A valid tone made once, copied wherever a fixture needs a readable sound, and used as the
    // second file in the background run.
    QString good;
};

void TestUnconvertible::initTestCase()
{
    // The next check stops the whole run at once when no converter program is found, instead of
    // failing every row.
    audioconverter::setConverterDirectory(QString());
    QVERIFY(!audioconverter::converterProgram().isEmpty());
    good = dir.filePath("good.wav");
    QVERIFY(makeTone(good, 0.2, 44100, 1, 440));
}

// Each row names a fixture to build, the Cause that causeOf must find for it, and the text
// causeText must give.
void TestUnconvertible::causeOfAFailedRun_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QString>("text");
    QTest::newRow("text file named .wav") << "text" << Cause::NotAudio << "not an audio file";
    QTest::newRow("WAV cut after its header") << "cut" << Cause::Damaged << "the file is damaged or cut short";
    QTest::newRow("picture, no audio stream") << "picture" << Cause::NoSound << "the file holds no sound";
    QTest::newRow("directory") << "directory" << Cause::NotRegular << "not a regular file";
    // No branch below handles "gone", so the input is never created and the converter is pointed
    // at a missing path.
    QTest::newRow("gone") << "gone" << Cause::Gone << "the file is gone";
    QTest::newRow("no permission") << "noperm" << Cause::NoPermission << "no permission to read it";
    QTest::newRow("converter missing") << "noconverter" << Cause::ConverterMissing << "the converter is missing";
    QTest::newRow("converter crashes") << "crash" << Cause::ConverterStopped
                                       << "the converter stopped unexpectedly";
}

// Run as the background conversion runs it: through "nice", with the
// batch's arguments.
void TestUnconvertible::causeOfAFailedRun()
{
    QFETCH(QString, fixture);
    QFETCH(Cause, cause);
    QFETCH(QString, text);
    // The real converter, unless the noconverter or crash row replaces it.
    QString program = audioconverter::converterProgram();
    const QString input = dir.filePath(fixture + ".wav");
    if (fixture == "text") {
        QVERIFY(testsupport::writeAll(input, "These are the drum parts for Friday.\n"));
    } else if (fixture == "cut") {
        // Keeps only the first 44 bytes of a generated WAV: the header with no samples after it.
        QVERIFY(testsupport::writeAll(input, testsupport::monoWav(96000).left(44)));
    } else if (fixture == "picture") {
        const QString png = dir.filePath("picture.png");
        // Makes a single 4x4 picture and renames it to .wav, so the converter meets an image with
        // no audio stream.
        QVERIFY(runProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=4x4", "-frames:v", "1",
                                      "-y", png}));
        QVERIFY(QFile::rename(png, input));
    } else if (fixture == "directory") {
        QVERIFY(QDir().mkpath(input));
    } else if (fixture == "noperm") {
        // Root ignores permission bits, so the chmod below would not stop the read and the row
        // could not give NoPermission.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(QFile::copy(good, input));
        QVERIFY(::chmod(QFile::encodeName(input).constData(), 0) == 0);
    } else if (fixture == "noconverter") {
        program = dir.filePath("no-such-converter");
        QVERIFY(QFile::copy(good, input));
    } else if (fixture == "crash") {
        program = dir.filePath("crashing-converter");
        // The script sends SIGSEGV to its own shell, so the run ends by a signal rather than by an
        // exit code.
        QVERIFY(makeScript(program, "kill -SEGV $$\n"));
        QVERIFY(QFile::copy(good, input));
    }
    batchconverter::Run run;
    run.start(program, batchconverter::rawArguments({input}, {dir.filePath(fixture + ".raw")}), true);
    // The row fails if poll returns false, which keeps a hung converter from stalling the suite.
    QVERIFY(run.poll(60000));
    // A run reported as successful still passes if its .raw output is missing or empty;
    // QFileInfo::size gives 0 for a missing file.
    QVERIFY(!run.succeeded() || QFileInfo(dir.filePath(fixture + ".raw")).size() <= 0);
    // The cause is judged from how the run ended and from its error text; QVERIFY2 prints that
    // text, so an unexpected converter message shows up in the log.
    const Cause found = convertererror::causeOf(run.end(), run.errorText());
    QVERIFY2(found == cause, qPrintable(run.errorText()));
    QCOMPARE(convertererror::causeText(found), text);
    // The cause survives a record on disk.
    QCOMPARE(convertererror::causeFromKey(convertererror::causeKey(found)), cause);
}

// Kept by the file's stamp: read back by a new record, unknown once the
// file changes or for another converter, gone once forgotten.
void TestUnconvertible::recordFollowsTheFile()
{
    // A fresh directory, so the test starts with no failures.json.
    QTemporaryDir cache;
    const QString bad = dir.filePath("record.wav");
    const QString other = dir.filePath("other.wav");
    QVERIFY(testsupport::writeAll(bad, "not a sound"));
    QVERIFY(testsupport::writeAll(other, "not a sound either"));
    {
        // The block ends before the second object is built, so the reads below see only what
        // reached disk.
        ConversionFailures record(cache.path());
        // The output starts with a banner line and a build line, which the details check below
        // expects to be dropped; "ffmpeg version 5.1" is the converter version the entry is tied
        // to.
        record.remember(bad, Cause::NotAudio,
                        "ffmpeg version 5.1\n  built with gcc\nfile:" + bad.toUtf8()
                            + ": Invalid data found when processing input\n",
                        "how", "ffmpeg version 5.1");
        // No output and no converter version are given here, which is why current() with a version
        // leaves this entry out.
        record.remember(other, Cause::Damaged, QString(), "how");
    }   // saved as it goes
    {
        // A new object on the same directory, which must load both entries from the file.
        ConversionFailures again(cache.path());
        const auto f = again.of(bad);
        QVERIFY(f);
        QCOMPARE(f->cause, Cause::NotAudio);
        QCOMPARE(f->how, QByteArray("how"));
        // The converter's own lines, without its banner.
        QCOMPARE(f->details, "file:" + bad + ": Invalid data found when processing input");
        // The message is built from the path and the cause alone, not from the stored details.
        QCOMPARE(ConversionFailures::problemText(bad, f->cause),
                 QStringLiteral("Cannot convert %1: not an audio file").arg(bad));
        // Compared as sets, since the order of the keys is not part of what is checked.
        const QList<QString> known = again.current().keys();
        QCOMPARE(QSet<QString>(known.begin(), known.end()), (QSet<QString>{bad, other}));
        // Another converter may read them.
        QCOMPARE(again.current("ffmpeg version 5.1").keys(), QList<QString>{bad});
        // No entry carries this version, so nothing is listed.
        QVERIFY(again.current("ffmpeg version 6.0").isEmpty());
        again.forget(other);
        // Replaced: tried again, so no longer known.
        QVERIFY(QFile::remove(bad));
        QVERIFY(testsupport::writeAll(bad, "not a sound"));
        QVERIFY(!again.of(bad));
        // Listed to be tried again, once.
        QStringList retry;
        again.current(QString(), &retry);
        QCOMPARE(retry, QStringList{bad});
        retry.clear();
        // The second call lists nothing, so the first call already dropped the stale entry.
        again.current(QString(), &retry);
        QCOMPARE(retry, QStringList());
        again.save();
    }
    // Neither is kept in the record any more.
    QVERIFY(!testsupport::readAll(cache.filePath("failures.json")).contains("wav"));
}

void TestUnconvertible::damagedRecordIsIgnored_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("not JSON") << "garbage";
    QTest::newRow("another format") << "format";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("directory") << "directory";
}

void TestUnconvertible::damagedRecordIsIgnored()
{
    QFETCH(QString, damage);
    QTemporaryDir cache;
    // Each row puts something unreadable at the record's path before the object loads it.
    const QString path = cache.filePath("failures.json");
    const QString bad = dir.filePath("damaged-record.wav");
    QVERIFY(testsupport::writeAll(bad, "not a sound"));
    if (damage == "garbage")
        QVERIFY(testsupport::writeAll(path, QByteArray(300, '\xff')));
    else if (damage == "format")
        QVERIFY(testsupport::writeAll(path, "{\"format\":\"padsmith-failures 99\",\"files\":[{\"file\":\"" + bad.toUtf8()
                                                + "\",\"stamp\":\"00\",\"cause\":\"damaged\"}]}"));
    else if (damage == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkpath(path));
    // The constructor must accept each kind of damage and start with no entries.
    ConversionFailures record(cache.path());
    QVERIFY(!record.of(bad));
    QVERIFY(record.current().isEmpty());
    // A record can still be kept where a file stood.
    record.remember(bad, Cause::NotAudio, QString());
    record.save();
    // The directory row skips the read-back; the other rows must find bad again, so save replaced
    // the garbage, the foreign format or the FIFO.
    if (damage != "directory")
        QVERIFY(ConversionFailures(cache.path()).of(bad));
}

void TestUnconvertible::knownFailureIsNotConvertedAgain()
{
    QTemporaryDir cacheDir;
    const QString bad = dir.filePath("kick.wav");
    QVERIFY(testsupport::writeAll(bad, "These are the drum parts for Friday.\n"));
    // The expected failed report: the path, then the problem text that names the same path.
    const QString text = QStringLiteral("%1|Cannot convert %1: not an audio file").arg(bad);
    {
        ConversionCache cache(cacheDir.path());
        // The program is obtained through a function, so each phase can choose which converter
        // runs.
        Preconverter pre(&cache, [] { return audioconverter::converterProgram(); });
        Reports reports;
        reports.listen(pre);
        // bad must fail and good must convert, which leaves a failure entry in cacheDir for the
        // next phase.
        pre.add({bad, good});
        QVERIFY(pre.waitIdle(60000));
        QCOMPARE(reports.failed, QStringList{text});
        QCOMPARE(reports.converted, QStringList{good});
    }
    // The next run: told at once, by a converter that must not be started
    // (it would leave its mark).
    const QString marker = dir.filePath("converter-ran");
    const QString fake = dir.filePath("fake-ffmpeg");
    // The fake answers -version through the real converter, so its version matches the recorded
    // one; any other call leaves the marker and exits 1.
    QVERIFY(makeScript(fake, "if [ \"$1\" = -version ]; then exec " + QFile::encodeName(audioconverter::converterProgram())
                                 + " -version; fi\ntouch " + QFile::encodeName(marker) + "\nexit 1\n"));
    {
        ConversionCache cache(cacheDir.path());
        Preconverter pre(&cache, [&] { return fake; });
        Reports reports;
        reports.listen(pre);
        pre.add({bad});
        QVERIFY(pre.waitIdle(60000));
        // The same report as in the first phase, although no conversion ran, so it came from the
        // stored record.
        QCOMPARE(reports.failed, QStringList{text});
        QVERIFY(!QFile::exists(marker));
    }
    // Replaced by a good sound: converted, and forgotten as a failure.
    QVERIFY(QFile::remove(bad));
    // The copy gives bad a new stamp, so the stored failure no longer applies and a real
    // conversion is expected.
    QVERIFY(QFile::copy(good, bad));
    {
        ConversionCache cache(cacheDir.path());
        Preconverter pre(&cache, [] { return audioconverter::converterProgram(); });
        Reports reports;
        reports.listen(pre);
        pre.add({bad});
        QVERIFY(pre.waitIdle(60000));
        QCOMPARE(reports.failed, QStringList());
        QCOMPARE(reports.converted, QStringList{bad});
    }
    // After a successful conversion the entry is removed both from a freshly loaded record and
    // from the JSON file.
    QVERIFY(!ConversionFailures(cacheDir.path()).of(bad));
    QVERIFY(!testsupport::readAll(cacheDir.filePath("failures.json")).contains("kick.wav"));
}

QTEST_GUILESS_MAIN(TestUnconvertible)
#include "tst_unconvertible.moc"
