// SPDX-License-Identifier: GPL-3.0-or-later
// The one-window lock names its real problem: a lock file that cannot be
// made, or one left by a Padsmith that is gone and cannot be removed, is
// said with the system's reason, never as "already running", and the user
// chooses between a read-only run and quitting. A lock file no process holds is taken over, even one Qt cannot
// read; one that a running process holds still refuses the start.

#include "faults.h"

#include "app/instancelock.h"
#include "app/scriptedprompter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(InstanceLock::Claim)

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &time = QDateTime())
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        return false;
    return !time.isValid() || f.setFileTime(time, QFileDevice::FileModificationTime);
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), QStringList());
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class TstLockProblems : public QObject
{
    Q_OBJECT

private slots:
    void cannotCreateTheLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("answer");
        QTest::addColumn<InstanceLock::Claim>("claim");
        QTest::newRow("read-only folder, quit") << "read-only" << "Permission denied" << 1 << InstanceLock::Claim::Refused;
        QTest::newRow("read-only folder, go on") << "read-only" << "Permission denied" << 0 << InstanceLock::Claim::ReadOnly;
        QTest::newRow("the folder is a file, closed") << "file" << "Not a directory" << -1 << InstanceLock::Claim::Refused;
    }

    void cannotCreateTheLock()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(int, answer);
        QFETCH(InstanceLock::Claim, claim);
        QTemporaryDir dir;
        QString dataDir = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(dataDir));
        std::unique_ptr<ReadOnlyDirectory> readOnly;
        if (kind == QLatin1String("read-only")) {
            readOnly.reset(new ReadOnlyDirectory(dataDir));
            if (!readOnly->isActive())
                QSKIP("the folder cannot be made read-only here");
        } else {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("plain")), "x"));
            dataDir = dir.filePath(QStringLiteral("plain/data"));
        }
        InstanceLock lock(dataDir);
        ScriptedPrompter prompter;
        prompter.choiceAnswers << answer;
        QCOMPARE(lock.claim(&prompter), claim);
        QCOMPARE(lock.reason(), reason);
        QCOMPARE(prompter.records.size(), 1);
        const ScriptedPrompter::Record r = prompter.records.first();
        QCOMPARE(r.kind, QStringLiteral("choose"));
        QCOMPARE(r.extra, QStringLiteral("Open read-only|Quit"));
        QCOMPARE(r.title, QStringLiteral("Padsmith cannot lock its data folder"));
        QVERIFY2(r.text.startsWith(QStringLiteral("Padsmith cannot create its lock file %1: %2.")
                                       .arg(lock.lockFilePath(), reason)),
                 qPrintable(r.text));
        QVERIFY(!r.text.contains(QLatin1String("already running")));
        QVERIFY(!QFile::exists(lock.lockFilePath()));
    }

    void staleLockThatCannotBeRemoved()
    {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(InstanceLock::fileName());
        // As QLockFile writes it, for a process that has ended.
        QVERIFY(writeFile(lockFile,
                          QByteArray::number(endedProcess()) + "\npadsmith\n" + QSysInfo::machineHostName().toUtf8() + "\n",
                          QDateTime::currentDateTime().addSecs(-3600)));
        ReadOnlyDirectory readOnly(dir.path());
        if (!readOnly.isActive())
            QSKIP("the folder cannot be made read-only here");
        InstanceLock lock(dir.path());
        ScriptedPrompter prompter;
        prompter.choiceAnswers << 1;
        QCOMPARE(lock.claim(&prompter), InstanceLock::Claim::Refused);
        QCOMPARE(lock.reason(), QStringLiteral("Permission denied"));
        QCOMPARE(prompter.records.size(), 1);
        const ScriptedPrompter::Record r = prompter.records.first();
        QCOMPARE(r.extra, QStringLiteral("Open read-only|Quit"));
        QCOMPARE(r.title, QStringLiteral("Padsmith cannot lock its data folder"));
        QVERIFY2(r.text.startsWith(QStringLiteral("The lock file %1 was left by a Padsmith that is no longer "
                                                  "running, and it cannot be removed: Permission denied.")
                                       .arg(lockFile)),
                 qPrintable(r.text));
        QVERIFY(QFile::exists(lockFile));
    }

    // Qt cannot read an empty or garbled lock file and would call it held for
    // ever; no process holds it, so it is taken over.
    void unreadableLockNoOneHoldsIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("\x01\x02 not a lock\n");
    }

    void unreadableLockNoOneHoldsIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(InstanceLock::fileName());
        QVERIFY(writeFile(lockFile, content, QDateTime::currentDateTime().addSecs(-60)));
        InstanceLock lock(dir.path());
        QCOMPARE(lock.tryLock(), InstanceLock::Result::Locked);
        // Now it is held: a second start is refused as before.
        InstanceLock second(dir.path());
        ScriptedPrompter prompter;
        QCOMPARE(second.claim(&prompter), InstanceLock::Claim::Refused);
        QCOMPARE(prompter.lastMessage().title, QStringLiteral("Padsmith is already running"));
        QCOMPARE(prompter.lastMessage().buttons, int(Prompter::Yes));
    }

    // A lock a running process holds, even an old one in a folder that
    // cannot be written, is "already running", never removed.
    void heldLockStaysHeld()
    {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(InstanceLock::fileName());
        QLockFile held(lockFile);
        QVERIFY(held.tryLock(0));
        QFile(lockFile).setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                           QFileDevice::FileModificationTime);
        ReadOnlyDirectory readOnly(dir.path());
        InstanceLock lock(dir.path());
        QCOMPARE(lock.tryLock(), InstanceLock::Result::HeldByOther);
        QVERIFY(QFile::exists(lockFile));
    }
};

QTEST_GUILESS_MAIN(TstLockProblems)
#include "tst_lockproblems.moc"
