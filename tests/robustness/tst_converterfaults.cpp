// SPDX-License-Identifier: GPL-3.0-or-later
// Converter faults: stand-in programs placed where the converter is looked
// for, run as real child processes. Each fault gives its own message, and a
// generation that meets it writes nothing under the chosen name.

#include "app/scriptedprompter.h"
#include "common/testsupport.h"
#include "content/collect.h"
#include "content/generate.h"
#include "contentworkspace.h"
#include "media/audioconverter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using testsupport::writeAll;

namespace {

// A shell script in place of ffmpeg: $body runs with $out set to the output
// file named by the last argument.
QByteArray standIn(const QByteArray &body)
{
    return "#!/bin/sh\nfor a; do last=$a; done\nout=${last#file:}\n" + body + "\n";
}

} // namespace

class tst_ConverterFaults : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString source;

    void placeConverter(const QByteArray &script, bool executable)
    {
        const QString program = dir->filePath(QStringLiteral("bin/ffmpeg"));
        QVERIFY(writeAll(program, script));
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(program, p));
    }

    void addCases(bool withAccepted)
    {
        QTest::addColumn<QByteArray>("script");     // empty: no converter at all
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("message");       // %1 = the source path
        QTest::addColumn<quint32>("size");
        const QString wrong = QStringLiteral("Wrong data in file：\r\n%1\r\n");
        QTest::newRow("missing") << QByteArray() << true
                                 << "Missing some files for the program!" << 0u;
        QTest::newRow("not executable") << standIn("echo never >&2") << false
                                        << "Missing some files for the program!" << 0u;
        QTest::newRow("exits with an error")
            << standIn("echo 'stand-in: cannot decode' >&2; exit 1") << true
            << wrong + "stand-in: cannot decode" << 0u;
        QTest::newRow("reports a failure but writes")
            << standIn("echo 'Conversion failed!' >&2; printf xx > \"$out\"") << true
            << wrong + "Conversion failed!" << 0u;
        QTest::newRow("writes nothing") << standIn("echo 'stand-in ran' >&2") << true
                                        << wrong + "stand-in ran" << 0u;
        QTest::newRow("writes an empty file")
            << standIn("echo 'stand-in ran' >&2; : > \"$out\"") << true
            << wrong + "stand-in ran" << 0u;
        QTest::newRow("writes more than 32 MiB")
            << standIn("echo ok >&2; head -c 33554433 /dev/zero > \"$out\"") << true
            << "%1:\r\nThe valid data is greater than 32M bytes!" << 0u;
        // Killed by a signal: said as such, not taken for a missing program;
        // its banner stays in the details.
        QTest::newRow("kills itself")
            << standIn("echo 'ffmpeg version 9.9 Copyright' >&2; echo '  built with cc' >&2; kill -9 $$")
            << true << "%1:\r\nThe converter stopped unexpectedly" << 0u;
        // Endless output is stopped at the limit, not after the whole output.
        QTest::newRow("writes without end")
            << standIn("echo ok >&2; exec cat /dev/zero > \"$out\"") << true
            << "%1:\r\nThe valid data is greater than 32M bytes!" << 0u;
        if (withAccepted)
            QTest::newRow("writes exactly 32 MiB")
                << standIn("echo ok >&2; head -c 33554432 /dev/zero > \"$out\"") << true
                << QString() << 33554432u;
    }

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("convert"))));
        audioconverter::setConverterDirectory(dir->filePath(QStringLiteral("bin")));
        source = dir->filePath(QStringLiteral("my sound.wav"));
        QVERIFY(writeAll(source, QByteArray(4000, 'w')));
    }

    void cleanup() { audioconverter::setConverterDirectory(QString()); }

    void faults_data() { addCases(true); }

    void faults()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, executable);
        QFETCH(QString, message);
        QFETCH(quint32, size);
        if (!script.isEmpty())
            placeConverter(script, executable);

        ScriptedPrompter prompter;
        const QString target = dir->filePath(QStringLiteral("convert/00000"));
        const quint32 got = content::renderSound(source, target, 0, {}, &prompter,
                                                 MediaTools::standard());
        QCOMPARE(got, size);
        if (message.isEmpty()) {
            QVERIFY(prompter.records.isEmpty());
            return;
        }
        QCOMPARE(prompter.records.size(), 1);
        QCOMPARE(prompter.lastMessage().kind, QStringLiteral("information"));
        QCOMPARE(prompter.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(prompter.lastMessage().buttons, int(Prompter::Ok));
        QCOMPARE(prompter.lastMessage().text, message.arg(source));
        QVERIFY(!QFile::exists(target));
    }

    // A cancel ends a converter that would run for a long time: the run stops
    // at once, leaves no output and shows no message (the caller says why).
    void cancelStopsTheConverter()
    {
        placeConverter(standIn("echo started >&2; : > \"$out\"; exec sleep 60"), true);
        std::atomic_bool cancel{false};
        QTimer::singleShot(300, [&cancel] { cancel = true; });
        ScriptedPrompter prompter;
        const QString target = dir->filePath(QStringLiteral("convert/00000"));
        QElapsedTimer clock;
        clock.start();
        QThread *worker = QThread::create([&] {
            QCOMPARE(content::renderSound(source, target, 0, {}, &prompter, MediaTools::standard(),
                                          QString(), &cancel),
                     0u);
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 20000);
        delete worker;
        QVERIFY2(clock.elapsed() < 20000, "the converter was not stopped");
        QVERIFY(prompter.records.isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    // Paths that are no regular file never reach the converter, which would
    // block on them or read without end.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "dir";
        QTest::newRow("/dev/zero") << "device";
    }

    void notARegularFile()
    {
        QFETCH(QString, kind);
        placeConverter(standIn("echo 'must not run' >&2; exit 1"), true);
        QString path = dir->filePath(QStringLiteral("odd"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(path));
        else
            path = QStringLiteral("/dev/zero");
        ScriptedPrompter prompter;
        QCOMPARE(content::renderSound(path, dir->filePath(QStringLiteral("convert/00000")), 0, {},
                                      &prompter, MediaTools::standard(), QStringLiteral("Used here")),
                 0u);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.lastMessage().text, path + QStringLiteral(":\r\nnot a regular file\r\nUsed here"));
    }

    // Through a whole generation: the converter's message, then the
    // generation's, and the chosen file as it was.
    void generationStopsBeforeWriting_data() { addCases(false); }

    void generationStopsBeforeWriting()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, executable);
        QFETCH(QString, message);
        if (!script.isEmpty())
            placeConverter(script, executable);

        ContentWorkspace ws;
        ws.ctx.media = MediaTools::standard();
        ws.ctx.tempPath = dir->filePath(QStringLiteral("convert"));
        soundKit kit = makeKit(QStringLiteral("K"));
        kit.pad[0].soundNameA = QStringLiteral("Mine");
        kit.pad[0].soundFileA = source;
        ws.userKits = {kit};
        const QString chosen = dir->filePath(QStringLiteral("pad-content.prcd"));
        QVERIFY(writeAll(chosen, "previous"));

        QVERIFY(!content::generateDataFile(ws.ctx, chosen, nullptr).ok);
        const auto messages = ws.prompter.messages();
        QCOMPARE(messages.size(), 3);   // the tip about the existing file first
        // The message names the kit and pad that use the file.
        const QString usage = message.startsWith(QLatin1String("Missing"))
                                  ? QString()
                                  : QStringLiteral("\r\nUsed in kit \"K\" on PAD1");
        QCOMPARE(messages[1].text, message.arg(source) + usage);
        QCOMPARE(messages[2].text, QStringLiteral("Failed to get sound list!"));
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("previous"));
        QCOMPARE(QDir(dir->path()).entryList({"pad-content.prcd*"}, QDir::Files),
                 QStringList({"pad-content.prcd"}));
    }
};

QTEST_GUILESS_MAIN(tst_ConverterFaults)
#include "tst_converterfaults.moc"
