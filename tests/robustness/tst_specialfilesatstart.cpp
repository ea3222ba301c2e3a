// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started on a data folder whose list files and
// workspace file are FIFOs: nothing waits on them. Each is refused as not a
// regular file and kept aside like any damaged file, so the start goes on.
// A settings file that is a FIFO is not read: the settings of that run are
// kept for the run only.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TstSpecialFilesAtStart : public QObject
{
    Q_OBJECT

private slots:
    void fifosAreKeptAsideNotWaitedOn()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QStringList names{QStringLiteral("workspace.json"), QStringLiteral("soundlist.xml"),
                                QStringLiteral("midilist.xml")};
        for (const QString &name : names)
            QCOMPARE(mkfifo(QFile::encodeName(QDir(data).filePath(name)).constData(), 0600), 0);
        const QString settings = QDir(data).filePath(QStringLiteral("padsmith.conf"));
        QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(QLatin1String(var), dir.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith"), {QStringLiteral("--data-dir"), data});
        QVERIFY(program.waitForStarted(30000));

        // The window then waits in its message box, which is not ours to answer here.
        const auto keptAside = [&] {
            return QDir(data).entryList({QStringLiteral("*.damaged-*")}, QDir::System | QDir::Files).size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(keptAside() == names.size(), 30000);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains("settings are not kept"), 30000);
        QVERIFY2(said.contains(QFile::encodeName(settings) + " is not a regular file"), said.constData());
        const qint64 ms = clock.elapsed();
        program.kill();
        QVERIFY(program.waitForFinished(30000));
        qInfo("all three FIFOs kept aside %lld ms after the start", ms);

        // Kept aside as they were: still FIFOs, under the damaged names.
        for (const QString &aside : QDir(data).entryList({QStringLiteral("*.damaged-*")}, QDir::System)) {
            struct stat info;
            QCOMPARE(lstat(QFile::encodeName(QDir(data).filePath(aside)).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
        // The settings FIFO is left where it is: it is not a damaged file of ours.
        struct stat info;
        QCOMPARE(lstat(QFile::encodeName(settings).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        for (const QString &name : names) {
            const QFileInfo now(QDir(data).filePath(name));
            QVERIFY2(!now.exists() || now.isFile(), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TstSpecialFilesAtStart)
#include "tst_specialfilesatstart.moc"
