// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool write-card, export-set and import-set as processes; the
// full and read-only cards are real tmpfs mounts in a private mount
// namespace where the test may make one (root with unshare).

#include "toolprocess.h"

#include "app/instancelock.h"
#include "delivery/setfixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace setfixture;

namespace {

// Builds deterministic test content: byte i is seed plus 13 times i, so pattern(3, 1) gives 1, 14,
// 27. A different seed or size gives contents that the byte comparisons below can tell apart.
QByteArray pattern(int size, char seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 13);
    return b;
}

// True only when the effective uid is 0, unshare is on PATH, and a trial unshare running true
// exits 0. The trial proves a private mount namespace can actually be made, not just that the
// program exists.
bool canMount()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()
           && QProcess::execute(QStringLiteral("unshare"), {"-m", "--propagation", "private", "true"}) == 0;
}

// Runs script in a private mount namespace; its standard output.
QString inNamespace(const QString &script)
{
    QProcess p;
    p.start(QStringLiteral("unshare"), {"-m", "--propagation", "private", "sh", "-c", script});
    // After 60 s the caller gets "did not finish", which holds none of the markers the tests look
    // for. The check then fails and shows that text.
    if (!p.waitForFinished(60000))
        return QStringLiteral("did not finish");
    // Standard error is joined to the output so the tool's and mount's messages can be matched by
    // the row's expected text.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

// Each slot runs padsmith-tool as a separate process and checks its exit code, its messages and
// the files it leaves behind.
class TestToolDelivery : public QObject
{
    Q_OBJECT

private slots:
    void writeCardToAFolder()
    {
        QTemporaryDir tmp;
        const QString card = tmp.filePath(QStringLiteral("CARD"));
        const QString data = tmp.filePath(QStringLiteral("data"));
        QDir().mkpath(card);
        put(tmp.filePath(QStringLiteral("pad-content.prcd")), pattern(5000, 1));
        // --data-dir keeps the backups this run may make inside the temporary folder.
        ToolRun run = runTool({"write-card", tmp.filePath(QStringLiteral("pad-content.prcd")), card, "--data-dir", data});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Written and verified: "), run.out.constData());
        QVERIFY(run.out.contains("safe to remove"));
        QCOMPARE(bytesOf(card + QStringLiteral("/pad-content.prcd")), pattern(5000, 1));

        // The second write replaces an existing card file, so the old 5000-byte content is copied
        // into card-backups first. Its name starts with the card folder's name and two
        // underscores. Only one backup exists, since the first write found nothing to save.
        put(tmp.filePath(QStringLiteral("pad-content.prcd")), pattern(6000, 2));
        run = runTool({"write-card", tmp.filePath(QStringLiteral("pad-content.prcd")), card, "--data-dir", data});
        QCOMPARE(run.exitCode, 0);
        const QStringList backups = QDir(data + QStringLiteral("/card-backups")).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.first().startsWith(QLatin1String("CARD__")));
        QCOMPARE(bytesOf(data + QStringLiteral("/card-backups/") + backups.first()), pattern(5000, 1));
        QCOMPARE(bytesOf(card + QStringLiteral("/pad-content.prcd")), pattern(6000, 2));
    }

    void writeCardUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Usage faults (a missing argument, an unreadable input) exit 2. A card folder that does
        // not exist exits 1; README.md serves as a readable file so only the card path fails.
        QTest::newRow("no DIR") << QStringList{"write-card", "x.prcd"} << 2 << "missing DIR";
        QTest::newRow("unreadable FILE") << QStringList{"write-card", "/nonexistent/x.prcd", "/tmp"} << 2 << "no such file";
        QTest::newRow("card gone") << QStringList{"write-card", PADSMITH_SOURCE_DIR "/README.md", "/nonexistent/card"}
                                   << 1 << "The card was removed";
    }

    void writeCardUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir data;
        // Every row gets a temporary data directory, so whatever state the tool writes stays out
        // of the user's own.
        const ToolRun run = runTool(args + QStringList{"--data-dir", data.path()});
        QCOMPARE(run.exitCode, exitCode);
        // Every error message starts with the tool's name.
        QVERIFY2(run.err.startsWith("padsmith-tool"), run.err.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
    }

    // A real card too small for the file, and a real read-only card: the old
    // file stays whole, nothing else appears on the card, the backup exists.
    void realCardFailures_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("says");
        // 300000 bytes / 1024 = 292.97, printed as 293.0 KiB. A 64k tmpfs cannot take it beside
        // the 20000-byte old file.
        QTest::newRow("full") << "64k" << "Not enough room on the card: the file needs 293.0 KiB (300000 bytes)";
        // This row mounts with size 1m, so room is not the cause; the card is remounted read-only
        // after the old file is copied on.
        QTest::newRow("read-only") << "ro" << "read-only";
    }

    void realCardFailures()
    {
        QFETCH(QString, options);
        QFETCH(QString, says);
        if (!canMount())
            QSKIP("needs root and unshare to mount a tmpfs; the seam tests in tst_cardwriter cover the logic");
        QTemporaryDir tmp;
        const QString card = tmp.filePath(QStringLiteral("card"));
        const QString data = tmp.filePath(QStringLiteral("data"));
        QDir().mkpath(card);
        put(tmp.filePath(QStringLiteral("old.prcd")), pattern(20000, 3));
        put(tmp.filePath(QStringLiteral("pad.prcd")), pattern(300000, 4));
        // The remount comes after cp in the script, so the old file is already on the card when it
        // turns read-only.
        const QString remount = options == QLatin1String("ro") ? QStringLiteral("mount -o remount,ro \"$C\" || exit 9;") : QString();
        // The tmpfs lives only inside the namespace, so the card is checked within the script. rc
        // shows the tool's exit status, and cmp proves the old file unchanged. ls -A includes
        // hidden names, and tr joins them with spaces, so the listing "pad.prcd " means no other
        // file was left on the card. A failed mount or remount exits 9 before any rc= line.
        const QString script = QStringLiteral(
            "C='%1'; mount -t tmpfs -o size=%2 padsmith-test \"$C\" || exit 9;"
            "cp '%3' \"$C/pad.prcd\" && %4"
            "'%5' write-card '%6' \"$C\" --data-dir '%7'; echo \"rc=$?\";"
            "cmp -s '%3' \"$C/pad.prcd\" && echo old-kept;"
            "echo \"listing=$(ls -A \"$C\" | tr '\\n' ' ')\"")
            .arg(card, options == QLatin1String("ro") ? QStringLiteral("1m") : options,
                 tmp.filePath(QStringLiteral("old.prcd")), remount, toolPath(),
                 tmp.filePath(QStringLiteral("pad.prcd")), data);
        const QString out = inNamespace(script);
        QVERIFY2(out.contains(QLatin1String("rc=1")), qPrintable(out));
        QVERIFY2(out.contains(says), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("old-kept")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("listing=pad.prcd \n")), qPrintable(out));
        // The data directory is on the ordinary filesystem, so the backup taken before the failed
        // write can still be read after the namespace has gone.
        const QStringList backups = QDir(data + QStringLiteral("/card-backups")).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(bytesOf(data + QStringLiteral("/card-backups/") + backups.first()), pattern(20000, 3));
    }

    void exportAndImportSet()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        const QString set = tmp.filePath(QStringLiteral("gig.padsmith-set"));
        ToolRun run = runTool({"export-set", "-o", set, "--data-dir", m.dataDir});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("The set has been written"), run.out.constData());

        const QString target = tmp.filePath(QStringLiteral("laptop"));
        const QString folder = tmp.filePath(QStringLiteral("laptop samples"));
        // Importing into a fresh data directory with a folder name holding a space; the set's
        // samples are copied into that folder.
        run = runTool({"import-set", set, "--to", folder, "--data-dir", target});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("The set has been imported: 2 kits"), run.out.constData());
        QVERIFY(QFileInfo(folder + QStringLiteral("/kick.wav")).isFile());

        // Again: the kits come in under new names.
        run = runTool({"import-set", set, "--to", folder, "--data-dir", target});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("kit renamed: Rock -> Rock~00001"), run.out.constData());

        // A window on the data directory keeps it.
        InstanceLock lock(target);
        QCOMPARE(lock.tryLock(), InstanceLock::Result::Locked);
        // Taken while the lock is held, so the failed import can be shown to have left
        // workspace.json byte for byte as it was.
        const QByteArray before = bytesOf(target + QStringLiteral("/workspace.json"));
        run = runTool({"import-set", set, "--to", folder, "--data-dir", target});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(bytesOf(target + QStringLiteral("/workspace.json")), before);
    }

    void setFailures()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        // Every missing file is named, one line each, and no set is written.
        QFile::remove(m.files.at(1));
        QFile::remove(m.files.at(3));
        const QString set = tmp.filePath(QStringLiteral("gig.padsmith-set"));
        ToolRun run = runTool({"export-set", "-o", set, "--data-dir", m.dataDir});
        QCOMPARE(run.exitCode, 1);
        // Two of the three lines name the removed files; the third line's text is not checked.
        QCOMPARE(run.errLines().size(), 3);
        QVERIFY(run.errLines().contains(QStringLiteral("padsmith-tool: %1: missing").arg(m.files.at(1))));
        QVERIFY(run.errLines().contains(QStringLiteral("padsmith-tool: %1: missing").arg(m.files.at(3))));
        QVERIFY(!QFileInfo::exists(set));

        // A refused archive is exit 2 and changes nothing.
        put(set, "PK\x03\x04 not really");
        // The snapshot is taken after the bogus set is written, so it covers the data directory
        // and would show any folder f created by the import.
        const auto before = snapshot(tmp.path());
        run = runTool({"import-set", set, "--to", tmp.filePath(QStringLiteral("f")), "--data-dir", m.dataDir});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("padsmith-tool: "), run.err.constData());
        QCOMPARE(snapshot(tmp.path()), before);

        // Missing required options are usage errors with exit 2, like a refused archive.
        run = runTool({"import-set", set, "--data-dir", m.dataDir});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("missing --to FOLDER"));
        run = runTool({"export-set", "--data-dir", m.dataDir});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("missing -o SET"));
    }
};

// Runs the slots without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_GUILESS_MAIN(TestToolDelivery)
#include "tst_tooldelivery.moc"
