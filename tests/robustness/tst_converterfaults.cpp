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
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
        const QString wrong = QStringLiteral("Wrong data in file：\r\n");
        QTest::newRow("missing") << QByteArray() << true
                                 << "Missing some files for the program!" << 0u;
        QTest::newRow("not executable") << standIn("echo never >&2") << false
                                        << "Missing some files for the program!" << 0u;
        QTest::newRow("exits with an error")
            << standIn("echo 'stand-in: cannot decode' >&2; exit 1") << true
            << wrong + "stand-in: cannot decode\n" << 0u;
        QTest::newRow("reports a failure but writes")
            << standIn("echo 'Conversion failed!' >&2; printf xx > \"$out\"") << true
            << wrong + "Conversion failed!\n" << 0u;
        QTest::newRow("writes nothing") << standIn("echo 'stand-in ran' >&2") << true
                                        << wrong + "stand-in ran\n" << 0u;
        QTest::newRow("writes an empty file")
            << standIn("echo 'stand-in ran' >&2; : > \"$out\"") << true
            << wrong + "stand-in ran\n" << 0u;
        QTest::newRow("writes more than 32 MiB")
            << standIn("echo ok >&2; head -c 33554433 /dev/zero > \"$out\"") << true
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
        QCOMPARE(messages[1].text, message.arg(source));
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
