// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up clean-up: the temporary folders of runs whose process is gone are
// removed; everything else in the temp directory stays.

#include "app/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Tests the start-up clean-up of temporary folders; initTestCase must run first, because every
// staleFolders row with %D relies on the pid it records.
class TstTempFiles : public QObject
{
    Q_OBJECT

private:
    // Pid of a process that has already exited; it stands for a run that is gone. It stays 0 until
    // initTestCase sets it.
    qint64 deadPid = 0;

private slots:
    void initTestCase()
    {
        QProcess gone;
        // The `true` command exits at once, so its pid belongs to no live process once it
        // finishes.
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        // Checks processAlive both ways, so the staleFolders rows can depend on it.
        QVERIFY(!tempfiles::processAlive(deadPid));
        QVERIFY(tempfiles::processAlive(QCoreApplication::applicationPid()));
    }

    void staleFolders_data()
    {
        // staleFolders replaces %D with deadPid and %S with this test's own pid.
        QTest::addColumn<QString>("name");    // %D a gone process, %S this one
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("removed");
        QTest::newRow("window run gone") << "padsmith-%D-a1B2c3" << true << true;
        QTest::newRow("tool run gone") << "padsmith-tool-%D-a1B2c3" << true << true;
        // Process 1 runs for the whole session, so its folder must stay.
        QTest::newRow("process still running") << "padsmith-1-a1B2c3" << true << false;
        QTest::newRow("this process") << "padsmith-%S-a1B2c3" << true << false;
        QTest::newRow("without a process id") << "padsmith-a1B2c3" << true << false;
        QTest::newRow("another program") << "padsmithx-%D-a1B2c3" << true << false;
        // A plain file with a stale-looking name is left alone; only folders are removed.
        QTest::newRow("a file of that name") << "padsmith-%D-a1B2c3" << false << false;
    }

    void staleFolders()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, removed);
        QTemporaryDir temp;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // Pointing TMPDIR at an empty directory means the clean-up sees only this row's entry. It
        // is restored before the existence check.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        name.replace(QLatin1String("%D"), QString::number(deadPid))
            .replace(QLatin1String("%S"), QString::number(QCoreApplication::applicationPid()));
        const QString path = temp.filePath(name);
        if (folder) {
            // A nested file makes the folder non-empty, so removing it has to be recursive.
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
            QFile f(path + QStringLiteral("/inner/00000"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The return value is the number of folders removed.
        QCOMPARE(tempfiles::removeStaleFolders(), removed ? 1 : 0);
        qputenv("TMPDIR", oldTmp);
        QCOMPARE(QFileInfo::exists(path), !removed);
    }

    // This run's own folder follows the pattern, and start-up keeps a write
    // past the file size limit from killing the process.
    void startUp()
    {
        QVERIFY(tempfiles::folderTemplate(QStringLiteral("padsmith"))
                    .endsWith(QStringLiteral("/padsmith-%1-XXXXXX").arg(QCoreApplication::applicationPid())));
        QTemporaryDir temp;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        tempfiles::startUp();
        qputenv("TMPDIR", oldTmp);
        // std::signal returns the previous handler, so startUp must have set SIGXFSZ to ignored.
        // The handler is left at its default afterwards.
        const auto previous = std::signal(SIGXFSZ, SIG_DFL);
        QVERIFY(previous == SIG_IGN);
    }
};

QTEST_GUILESS_MAIN(TstTempFiles)
#include "tst_tempfiles.moc"
