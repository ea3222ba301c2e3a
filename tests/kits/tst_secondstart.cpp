// SPDX-License-Identifier: GPL-3.0-or-later
// A second start with a data file hands the file to the window already open
// on the same data folder, which imports it; the second start ends at once.
// Without a window listening nothing waits.

#include "app/filehandoff.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstSecondStart : public QObject
{
    Q_OBJECT

private slots:
    // With no window serving this folder, send must return false, and the timer requires it to
    // give up in under two seconds instead of waiting.
    void nobodyListening()
    {
        QTemporaryDir dir;
        QElapsedTimer clock;
        clock.start();
        // The file named here is never created in the fresh temporary folder; only its path is
        // passed.
        QVERIFY(!FileHandoff::send(dir.path(), {dir.filePath(QStringLiteral("a.prcd"))}));
        QVERIFY(clock.elapsed() < 2000);
    }

    void fileGoesToTheOpenWindow()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QString file = dir.filePath(QStringLiteral("handed.prcd"));
        QVERIFY(QFile::copy(QStringLiteral(PADSMITH_SOURCE_DIR "/tests/fuzz/corpus/fuzz_datafile/kits-and-entries.prcd"),
                            file));
        // HOME and the XDG folders all point into the temporary directory, so both processes keep
        // their settings and files there and not in the user's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.insert(QLatin1String(var), dir.path());
        const QString program = QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith");

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(dir.path());
        first.start(program, {QStringLiteral("--data-dir"), data});
        QVERIFY(first.waitForStarted(30000));
        // The first instance counts as ready once a socket can connect, within one second, to the
        // name derived from the data folder; QTRY retries this for up to a minute.
        const auto listening = [&] {
            QLocalSocket probe;
            probe.connectToServer(FileHandoff::serverName(data));
            return probe.waitForConnected(1000);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 60000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(dir.path());
        // The second start uses the same data folder and passes the file as its last argument. It
        // must finish on its own with exit code 0 and report the handoff on standard error.
        second.start(program, {QStringLiteral("--data-dir"), data, file});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("handed to the Padsmith window"));

        // The open window imported it: its record of loaded data files names it.
        const QString loaded = QDir(data).filePath(QStringLiteral("datafiles.json"));
        // The import happens in the first process at its own pace, so this polls for up to a
        // minute. The lambda is evaluated only after the record file exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(loaded) && [&] {
            QFile f(loaded);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("handed.prcd");
        }(), 60000);
        // The handoff must not have ended the first instance; the test then kills it, because the
        // test owns its lifetime.
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(TstSecondStart)
#include "tst_secondstart.moc"
