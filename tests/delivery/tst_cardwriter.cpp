// SPDX-License-Identifier: GPL-3.0-or-later
// The card writer against a folder standing in for the card: every failure
// leaves the card's file whole (old or new, never partial) and the backup of
// the previous file in place; the real read-only and full-card paths run in
// tst_tooldelivery, where a tmpfs can be mounted.

#include "delivery/cardchoice.h"
#include "delivery/cardwriter.h"
#include "delivery/volumes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace cardwriter;

namespace {

// Returns an empty array when the file cannot be opened, so a backup path that does not exist
// compares unequal to any non-empty pattern.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates no parent folders, so every caller writes into a folder that already exists: the card
// made in init, the temporary dir itself, or paths made with mkpath first.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Byte i is seed + 7*i, wrapping within char; for example, seed 2 gives 2, 9, 16, and so on. Each
// seed gives different contents, so the tests can tell which write a card file or backup came
// from.
QByteArray pattern(int size, char seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

// The seam's faults: a card with little room, a read-only card, a card that
// is pulled while the new file is read back, a read-back that differs.
class FaultyCard : public CardIo
{
public:
    // A single fault is chosen at construction; None passes every call through to the real CardIo.
    enum Fault { None, Full, ReadOnlyCard, Removed, Differs };
    explicit FaultyCard(Fault f) : fault(f) {}
    qint64 bytesFree(const QString &dir) override
    {
        // A Full card reports 100 bytes free, so the 10000-byte write in failuresKeepTheOldFile
        // fails the room check. 10000 / 1024 = 9.77, which the message shows as 9.8 KiB.
        return fault == Full ? 100 : CardIo::bytesFree(dir);
    }
    bool isReadOnly(const QString &dir) override
    {
        // The fault is ORed with the real check, so a folder that really is read-only still
        // reports read-only when the fault is not set.
        return fault == ReadOnlyCard || CardIo::isReadOnly(dir);
    }
    bool readBack(const QString &path, QByteArray *bytes, int *e) override
    {
        // Deletes the folder holding the written file before it is read back, as a pulled card
        // would. This is why that test row checks that the card folder is gone.
        if (fault == Removed)
            QDir(QFileInfo(path).path()).removeRecursively();
        const bool ok = CardIo::readBack(path, bytes, e);
        // Flips the lowest bit of the middle byte of a successful, non-empty read; for 10000 bytes
        // that is index 5000. The write landed, but the comparison must fail.
        if (ok && fault == Differs && !bytes->isEmpty())
            (*bytes)[bytes->size() / 2] = char((*bytes)[bytes->size() / 2] ^ 0x01);
        return ok;
    }
    Fault fault;
};

} // namespace

// Each test runs against a fresh temporary folder named CARD. The backups folder is left
// uncreated, so a test can see whether the writer made it.
class TestCardWriter : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Resetting the pointer deletes the previous test's temporary dir, so no card files or
        // backups carry over between tests.
        dir.reset(new QTemporaryDir);
        card = dir->filePath(QStringLiteral("CARD"));
        backups = dir->filePath(QStringLiteral("data/card-backups"));
        QVERIFY(QDir().mkpath(card));
    }

    // The card writer's main path: first write, second write with backup, listing the backups,
    // then restoring one.
    void writesAndVerifiesWithBackup()
    {
        const QByteArray first = pattern(5000, 1);
        const QByteArray second = pattern(7000, 2);
        CardWriter writer;
        Result r = writer.write(first, card, QStringLiteral("pad-content.prcd"), backups, QStringLiteral("CARD"));
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QVERIFY(r.backupFile.isEmpty());   // nothing was on the card
        QVERIFY(r.message().startsWith(QLatin1String("Written and verified")));
        QCOMPARE(bytesOf(card + QStringLiteral("/pad-content.prcd")), first);

        // What a killed write left on the card goes with the next write; a running one's stays.
        const QString stale = card + QStringLiteral("/.pad-content.prcd.padsmith-999999999.part");
        // The number after "padsmith-" reads as a process id. 999999999 stands for a process that
        // no longer runs. Process 1 always exists, so its part file counts as a running write and
        // must survive.
        const QString running = card + QStringLiteral("/.pad-content.prcd.padsmith-1.part");
        put(stale, "half");
        put(running, "busy");
        r = writer.write(second, card, QStringLiteral("pad-content.prcd"), backups, QStringLiteral("CARD"));
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QCOMPARE(bytesOf(card + QStringLiteral("/pad-content.prcd")), second);
        QCOMPARE(bytesOf(r.backupFile), first);
        QVERIFY(!QFileInfo::exists(stale));
        // The running write's part file is removed here, so the next check sees only the card's
        // file.
        QVERIFY(QFile::remove(running));
        QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pad-content.prcd")});

        const QVector<Backup> list = listBackups(backups);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().volumeName, QStringLiteral("CARD"));
        QCOMPARE(list.first().fileName, QStringLiteral("pad-content.prcd"));

        // "Restore previous card content" puts the first file back, and keeps the second aside.
        r = writer.restore(list.first(), card, backups);
        // Restoring is itself a write. The file it replaces (the second) becomes the new backup,
        // as the last comparison checks.
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QCOMPARE(bytesOf(card + QStringLiteral("/pad-content.prcd")), first);
        QCOMPARE(bytesOf(r.backupFile), second);
    }

    // Thirteen writes: the first finds nothing to back up, and writes 2 to 13 back up the files of
    // writes 1 to 12. That makes twelve backups, pruned to kBackupsKept.
    void keepsTheLastTenBackups()
    {
        CardWriter writer;
        for (int i = 0; i < 13; ++i) {
            const Result r = writer.write(pattern(100, char(i)), card, QStringLiteral("a.prcd"), backups,
                                          QStringLiteral("My  Card"));
            QVERIFY2(r.ok(), qPrintable(r.message()));
        }
        const QVector<Backup> list = listBackups(backups);
        QCOMPARE(list.size(), kBackupsKept);
        // The double space in "My  Card" becomes a single underscore in the stored volume name.
        QCOMPARE(list.first().volumeName, QStringLiteral("My_Card"));
        // The newest is the file written second to last.
        QCOMPARE(bytesOf(list.first().path), pattern(100, 11));
        QCOMPARE(bytesOf(list.last().path), pattern(100, 2));
    }

    // Each row gives a fault, whether an old file was on the card, the expected Outcome as an int,
    // and a substring the message must contain.
    void failuresKeepTheOldFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("says");
        QTest::newRow("not enough room") << int(FaultyCard::Full) << true << int(Outcome::NotEnoughRoom)
                                         << QStringLiteral("the file needs 9.8 KiB (10000 bytes), the card has 100 bytes free");
        QTest::newRow("read-only") << int(FaultyCard::ReadOnlyCard) << true << int(Outcome::ReadOnly)
                                   << QStringLiteral("read-only");
        QTest::newRow("removed before verify") << int(FaultyCard::Removed) << true << int(Outcome::CardRemoved)
                                               << QStringLiteral("The card was removed");
        QTest::newRow("read-back differs") << int(FaultyCard::Differs) << true << int(Outcome::VerificationFailed)
                                           << QStringLiteral("The card's previous file is kept:");
        QTest::newRow("read-back differs, nothing before") << int(FaultyCard::Differs) << false
                                                           << int(Outcome::VerificationFailed)
                                                           << QStringLiteral("Nothing was left under");
    }

    void failuresKeepTheOldFile()
    {
        QFETCH(int, fault);
        QFETCH(bool, previous);
        QFETCH(int, outcome);
        QFETCH(QString, says);
        const QString name = QStringLiteral("pad-content.prcd");
        const QByteArray old = pattern(3000, 5);
        if (previous)
            put(card + QLatin1Char('/') + name, old);

        // The writer is given a pointer to io, which lives on the stack for the whole test.
        FaultyCard io{FaultyCard::Fault(fault)};
        CardWriter writer(&io);
        const Result r = writer.write(pattern(10000, 9), card, name, backups, QStringLiteral("CARD"));
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY2(r.message().contains(says), qPrintable(r.message()));
        QVERIFY(!r.ok());

        if (previous) {
            // The backup is made before any check of the card.
            QCOMPARE(bytesOf(r.backupFile), old);
            QVERIFY(r.message().contains(QDir::toNativeSeparators(r.backupFile)));
        }
        // A removed card has no folder left to list, so the remaining checks would not apply.
        if (fault == FaultyCard::Removed) {
            QVERIFY(!QFileInfo::exists(card));
            return;
        }
        // The card holds exactly what it held: the whole old file and nothing else.
        const QStringList left = QDir(card).entryList(QDir::Files | QDir::Hidden);
        // Hidden files are listed too, so a part file left from the failed write would show up
        // here.
        QCOMPARE(left, previous ? QStringList{name} : QStringList());
        if (previous)
            QCOMPARE(bytesOf(card + QLatin1Char('/') + name), old);
    }

    // A write that the system stops half-way (here: the file-size limit, as
    // a full card would with ENOSPC) removes its temporary file.
    void writeStoppedHalfWay()
    {
        const QString name = QStringLiteral("pad-content.prcd");
        const QByteArray old = pattern(2000, 3);
        put(card + QLatin1Char('/') + name, old);
        // The current file-size limit is saved so the process can be put back as it was.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored, so going over the limit makes the write call fail instead of killing
        // the test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // 8192 bytes lets the 2000-byte old file and its backup be written, but stops the
        // 100000-byte new file part-way through.
        small.rlim_cur = 8192;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        CardWriter writer;
        const Result r = writer.write(pattern(100000, 4), card, name, backups, QStringLiteral("CARD"));
        // The limit and handler are restored before any assertion, so a failing QCOMPARE cannot
        // leave the small limit on for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(int(r.outcome), int(Outcome::NotEnoughRoom));
        QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(bytesOf(card + QLatin1Char('/') + name), old);
        QCOMPARE(bytesOf(r.backupFile), old);
    }

    void missingCardFolder()
    {
        CardWriter writer;
        const Result r = writer.write(pattern(10, 1), card + QStringLiteral("/gone"), QStringLiteral("a.prcd"),
                                      backups, QStringLiteral("CARD"));
        QCOMPARE(int(r.outcome), int(Outcome::CardRemoved));
        // With the card folder missing, the writer must not create the backups folder either.
        QVERIFY(!QFileInfo::exists(backups));
    }

    // A card whose file cannot be copied aside is not written at all.
    void backupFailureWritesNothing()
    {
        const QString name = QStringLiteral("a.prcd");
        put(card + QLatin1Char('/') + name, "old");
        // "blocker" is a regular file, so "blocker/sub" can never be made a folder, and copying
        // the old file aside fails.
        put(dir->filePath(QStringLiteral("blocker")), "x");
        CardWriter writer;
        const Result r = writer.write(pattern(10, 1), card, name, dir->filePath(QStringLiteral("blocker/sub")),
                                      QStringLiteral("CARD"));
        QCOMPARE(int(r.outcome), int(Outcome::BackupFailed));
        QCOMPARE(bytesOf(card + QLatin1Char('/') + name), QByteArray("old"));
    }

    void sysBlockFlags()
    {
        // A fake /sys/block: sdb removable, sda fixed but on USB, nvme0n1 fixed.
        QTemporaryDir sys;
        const QString root = sys.path();
        // sda sits under a usb1 device path and is reached through a symlink from block/sda, as in
        // a real sysfs tree. Its removable flag is 0, yet it must count as removable.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/devices/pci/usb1/sda/sda1")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/block/sdb/sdb1")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/block/nvme0n1/nvme0n1p2")));
        QVERIFY(QFile::link(root + QStringLiteral("/devices/pci/usb1/sda"), root + QStringLiteral("/block/sda")));
        put(root + QStringLiteral("/block/sdb/removable"), "1\n");
        put(root + QStringLiteral("/block/nvme0n1/removable"), "0\n");
        put(root + QStringLiteral("/devices/pci/usb1/sda/removable"), "0\n");
        const QString block = root + QStringLiteral("/block");
        // The partition's number is stripped to find its disk's folder.
        QCOMPARE(volumes::diskOf(QStringLiteral("/dev/sdb1"), block), QStringLiteral("sdb"));
        QVERIFY(volumes::isRemovable(QStringLiteral("/dev/sdb1"), block));
        QVERIFY(volumes::isRemovable(QStringLiteral("/dev/sda1"), block));
        QVERIFY(!volumes::isRemovable(QStringLiteral("/dev/nvme0n1p2"), block));
        // loop9 has no folder in the fake tree and is treated as not removable.
        QVERIFY(!volumes::isRemovable(QStringLiteral("/dev/loop9"), block));

        QVERIFY(QDir().mkpath(root + QStringLiteral("/by-uuid")));
        put(root + QStringLiteral("/dev-sdb1"), "");
        // The by-uuid folder holds a link named by the UUID that points at the device node. uuidOf
        // finds the device by following these links.
        QVERIFY(QFile::link(root + QStringLiteral("/dev-sdb1"), root + QStringLiteral("/by-uuid/1234-ABCD")));
        QCOMPARE(volumes::uuidOf(root + QStringLiteral("/dev-sdb1"), root + QStringLiteral("/by-uuid")),
                 QStringLiteral("1234-ABCD"));
        volumes::Volume v;
        v.uuid = QStringLiteral("1234-ABCD");
        v.rootPath = QStringLiteral("/media/me/PADS");
        // With no label, the UUID is the name shown, and the key is built from the UUID.
        QCOMPARE(v.displayName(), QStringLiteral("1234-ABCD"));
        QCOMPARE(v.key(), QStringLiteral("uuid:1234-ABCD"));
        v.label = QStringLiteral("PADS");
        QCOMPARE(v.displayName(), QStringLiteral("PADS"));
        v.fileSystem = QStringLiteral("vfat");
        v.bytesFree = 3 * 1024 * 1024;
        // 1536 KiB is 1.5 MiB, and 3 MiB free is enough room for it.
        QCOMPARE(volumes::describe(v, 1536 * 1024), QStringLiteral("PADS (vfat): 3.0 MiB free, the file takes 1.5 MiB"));
        // 4 MiB is more than the 3 MiB free.
        QVERIFY(!volumes::fits(v, 4 * 1024 * 1024));
        QVERIFY(volumes::describe(v, 4 * 1024 * 1024).endsWith(QLatin1String("not enough room")));

        // A plain folder stands in for a card, named by itself, with real free space.
        const volumes::FolderVolumes folders({card});
        // The folder's own name, CARD, is the name shown, and its free space comes from the real
        // file system.
        const QVector<volumes::Volume> listed = folders.list();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().displayName(), QStringLiteral("CARD"));
        QCOMPARE(listed.first().rootPath, card);
        QVERIFY(listed.first().bytesFree > 0);
    }

    // A card is recognised by its UUID wherever it is mounted next time.
    void folderChosenOncePerCard()
    {
        // The settings go to an INI file in the temporary dir, so the user's real settings are
        // never read or changed.
        QSettings settings(dir->filePath(QStringLiteral("test.conf")), QSettings::IniFormat);
        volumes::Volume v;
        v.uuid = QStringLiteral("1234-ABCD");
        v.rootPath = card;
        // With nothing remembered for this UUID, the card's root is the folder.
        QCOMPARE(cardchoice::folderFor(settings, v), card);
        QVERIFY(QDir().mkpath(card + QStringLiteral("/PADS/sets")));
        cardchoice::remember(settings, v, card + QStringLiteral("/PADS/sets"));
        // A folder outside the card's root is not remembered, so the earlier choice stands.
        cardchoice::remember(settings, v, dir->filePath(QStringLiteral("elsewhere")));   // outside: ignored
        const QString otherMount = dir->filePath(QStringLiteral("media/1234-ABCD"));
        QVERIFY(QDir().mkpath(otherMount + QStringLiteral("/PADS/sets")));
        v.rootPath = otherMount;
        // The same UUID mounted at another path finds the chosen folder under the new mount.
        QCOMPARE(cardchoice::folderFor(settings, v), otherMount + QStringLiteral("/PADS/sets"));
        volumes::Volume other;
        other.label = QStringLiteral("OTHER");
        other.rootPath = otherMount;
        // A volume with a label but no UUID gets no remembered folder, even at the same mount.
        QCOMPARE(cardchoice::folderFor(settings, other), otherMount);
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString card;
    QString backups;
};

QTEST_GUILESS_MAIN(TestCardWriter)
#include "tst_cardwriter.moc"
