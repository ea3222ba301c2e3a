// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/cardwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace cardwriter {

namespace {

// The window's texts, translated in its context.
struct Text {
    // Gives this file a Text::tr that translates in the "MainWindow" context, the same context
    // sizeText and safeToRemoveText pass to QCoreApplication::translate.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Under 1024 bytes only the exact count is shown; from 1024 up, the IEC size with one decimal
// comes first, then the exact count, e.g. 1536 becomes "1.5 KiB (1536 bytes)".
QString sizeText(qint64 bytes)
{
    const QString exact = QCoreApplication::translate("MainWindow", "%1 bytes").arg(bytes);
    if (bytes < 1024)
        return exact;
    return QStringLiteral("%1 (%2)").arg(QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat), exact);
}

QString errnoText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// Three disjoint errno groups. outcomeOf maps them to NotEnoughRoom, ReadOnly and CardRemoved, and
// any other errno, such as EEXIST or EBADF, to WriteFailed.
bool isGone(int e) { return e == ENOENT || e == ENODEV || e == ENXIO || e == EIO || e == ESTALE; }
bool isFull(int e) { return e == ENOSPC || e == EDQUOT || e == EFBIG; }
bool isReadOnlyError(int e) { return e == EROFS || e == EACCES || e == EPERM; }

Outcome outcomeOf(int e)
{
    if (isFull(e))
        return Outcome::NotEnoughRoom;
    if (isReadOnlyError(e))
        return Outcome::ReadOnly;
    if (isGone(e))
        return Outcome::CardRemoved;
    return Outcome::WriteFailed;
}

// Used with O_RDONLY | O_DIRECTORY so the folder's entries (the new temp name, the rename) are
// flushed too. Returns false only when open fails or fsync fails with an errno other than EINVAL.
bool fsyncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;   // some filesystems cannot sync folders
    ::close(fd);
    return ok;
}

// Writes bytes to a new file at path and flushes it to the device; errno on failure.
int writeAndSync(const QString &path, const QByteArray &bytes)
{
    // O_EXCL makes open fail with EEXIST if the name already exists, which is why write() unlinks
    // its temp name before calling this.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    // ::write may take fewer bytes than asked, so the loop advances by n until all are written;
    // EINTR retries without moving.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            return e;
        }
        p += n;
        left -= n;
    }
    // fsync before close, so the read-back in write() checks bytes that reached the device; errors
    // from fsync and close are both returned.
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    if (::close(fd) != 0)
        return errno;
    return 0;
}

// Each character outside A-Z, a-z, 0-9, '.', '_' and '-' becomes '_', then runs of '_' collapse,
// e.g. "MY  CARD" becomes "MY__CARD" and then "MY_CARD". Empty input becomes "card", and the
// result is cut to 64 characters.
QString safeName(const QString &text)
{
    QString s = text;
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    // "__" separates the parts of a backup's name.
    s.replace(QRegularExpression(QStringLiteral("_{2,}")), QStringLiteral("_"));
    return s.isEmpty() ? QStringLiteral("card") : s.left(64);
}

// Its 15-character length is what listBackups cuts from the stamp part, so a "-2" suffix is
// ignored when parsing.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString kSeparator = QStringLiteral("__");

// VOLUME__yyyyMMdd-HHmmss__FILE, with "-2", "-3" after the time when taken.
QString backupName(const QString &dir, const QString &volume, const QString &file, const QDateTime &when)
{
    const QString base = safeName(volume) + kSeparator + when.toString(kStampFormat);
    QString name = base + kSeparator + file;
    // Two backups of the same card file in the same second get "VOL__<stamp>__data.prcd" and then
    // "VOL__<stamp>-2__data.prcd"; the count rises until the name is free.
    for (int n = 2; QFileInfo::exists(dir + QLatin1Char('/') + name); ++n)
        name = base + QStringLiteral("-%1").arg(n) + kSeparator + file;
    return name;
}

// Temporary files a killed write left on the card (their process is gone).
void removeStaleParts(const QString &cardDir, const QString &fileName)
{
    // Temp names are prefix + pid + ".part"; mid() drops the prefix and the 5 characters of
    // ".part", leaving the pid text.
    const QString prefix = QStringLiteral(".%1.padsmith-").arg(fileName);
    const QStringList names = QDir(cardDir).entryList({prefix + QStringLiteral("*.part")},
                                                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.mid(prefix.size(), name.size() - prefix.size() - 5).toLongLong(&ok);
        // kill with signal 0 only probes. The file is removed only when the probe fails with ESRCH
        // (no such process), so a live process's file, or one that gives EPERM, stays.
        if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(QDir(cardDir).filePath(name));
    }
}

// listBackups returns newest first, so everything from index kBackupsKept on is older, e.g. 12
// backups lose the 2 oldest. All volumes share the one folder and count together; files that do
// not parse as backups are never listed, so never removed.
void pruneBackups(const QString &dir)
{
    const QVector<Backup> all = listBackups(dir);
    for (int i = kBackupsKept; i < all.size(); ++i)
        QFile::remove(all.at(i).path);
}

} // namespace

// Blocks available to unprivileged users times the fragment size. -1 when statvfs fails, which
// write() treats as unknown and skips the room check.
qint64 CardIo::bytesFree(const QString &dir)
{
    struct statvfs s;
    if (::statvfs(QFile::encodeName(dir).constData(), &s) != 0)
        return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

// A read-only mount answers first. Otherwise access() decides, and only EACCES, EROFS and EPERM
// count, so a missing folder reads as writable and is caught by later steps.
bool CardIo::isReadOnly(const QString &dir)
{
    struct statvfs s;
    const QByteArray d = QFile::encodeName(dir);
    if (::statvfs(d.constData(), &s) == 0 && (s.f_flag & ST_RDONLY))
        return true;
    return ::access(d.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

bool CardIo::readBack(const QString &path, QByteArray *bytes, int *errorNumber)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *errorNumber = errno;
        return false;
    }
    // The pages are clean after fsync, so dropping them makes the reads below
    // come from the device rather than from what we just wrote into memory.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    bytes->clear();
    // 64 KiB stack buffer; reads until n == 0 (end of file), retrying on EINTR. On any other error
    // the fd is closed and errno is handed back.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *errorNumber = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes->append(buffer, int(n));
    }
    ::close(fd);
    return true;
}

QString backupDirectory(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("card-backups"));
}

// Parses VOLUME__STAMP[-n]__FILE. a is the first separator, b the second. A name with no
// separator, or one that starts with it (a == 0), is skipped.
QVector<Backup> listBackups(const QString &backupDir)
{
    QVector<Backup> out;
    const QStringList names = QDir(backupDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const int a = name.indexOf(kSeparator);
        const int b = a < 0 ? -1 : name.indexOf(kSeparator, a + kSeparator.size());
        if (a <= 0 || b < 0)
            continue;
        const QString stamp = name.mid(a + kSeparator.size(), b - a - kSeparator.size());
        const QDateTime when = QDateTime::fromString(stamp.left(kStampFormat.size()), kStampFormat);
        // Skips names whose stamp does not parse and names with nothing after the second separator
        // (no card file name).
        if (!when.isValid() || name.size() == b + kSeparator.size())
            continue;
        Backup backup;
        backup.path = QDir(backupDir).filePath(name);
        backup.volumeName = name.left(a);
        backup.fileName = name.mid(b + kSeparator.size());
        backup.taken = when;
        out.append(backup);
    }
    // Newest stamp first. Stamps have one-second precision, so ties fall to modification time and
    // then to descending path, which keeps the order fixed.
    std::sort(out.begin(), out.end(), [](const Backup &x, const Backup &y) {
        if (x.taken != y.taken)
            return x.taken > y.taken;
        return QFileInfo(x.path).lastModified() > QFileInfo(y.path).lastModified()
               || (QFileInfo(x.path).lastModified() == QFileInfo(y.path).lastModified() && x.path > y.path);
    });
    return out;
}

// A null io falls back to ownIo, the base CardIo whose methods use the real system calls.
CardWriter::CardWriter(CardIo *cardIo) : io(cardIo ? cardIo : &ownIo) {}

Result CardWriter::write(const QByteArray &bytes, const QString &cardDir, const QString &fileName,
                         const QString &backupDir, const QString &volumeName)
{
    Result r;
    r.cardFile = QDir(cardDir).filePath(fileName);
    r.needed = bytes.size();

    const QFileInfo dir(cardDir);
    // A card folder that is not there ends the write before any backup is attempted.
    if (!dir.isDir()) {
        r.outcome = Outcome::CardRemoved;
        return r;
    }
    // The card's file first goes to the backups; without that copy nothing is written.
    if (QFileInfo(r.cardFile).exists()) {
        r.hadPrevious = true;
        QFile old(r.cardFile);
        if (!old.open(QIODevice::ReadOnly)) {
            // Telling the two apart: the folder still present means the card's file itself could
            // not be opened.
            r.outcome = QFileInfo(cardDir).isDir() ? Outcome::BackupFailed : Outcome::CardRemoved;
            r.detail = old.errorString();
            return r;
        }
        const QByteArray previous = old.readAll();
        if (old.error() != QFileDevice::NoError) {
            r.outcome = Outcome::BackupFailed;
            r.detail = old.errorString();
            return r;
        }
        if (!QDir().mkpath(backupDir)) {
            r.outcome = Outcome::BackupFailed;
            r.detail = backupDir;
            return r;
        }
        const QString path = QDir(backupDir).filePath(
            backupName(backupDir, volumeName, fileName, QDateTime::currentDateTime()));
        // QSaveFile writes aside and only commit() puts the file under its name, so a failed copy
        // leaves no partial backup.
        QSaveFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(previous) != previous.size() || !copy.commit()) {
            r.outcome = Outcome::BackupFailed;
            r.detail = copy.errorString();
            return r;
        }
        r.backupFile = path;
        // Pruning runs after the new copy exists, so it counts among the kBackupsKept kept.
        pruneBackups(backupDir);
    }

    // Checked only after the backup, so even a locked card's file is copied before ReadOnly is
    // returned.
    if (io->isReadOnly(cardDir)) {
        r.outcome = Outcome::ReadOnly;
        return r;
    }
    // The old file stays until the rename, so the new one needs its whole size free.
    r.available = io->bytesFree(cardDir);
    // Skipped when available is -1. For example, needed 1000 with 800 free gives NotEnoughRoom.
    if (r.available >= 0 && r.available < r.needed) {
        r.outcome = Outcome::NotEnoughRoom;
        return r;
    }

    const QString temp = QDir(cardDir).filePath(
        QStringLiteral(".%1.padsmith-%2.part").arg(fileName).arg(QCoreApplication::applicationPid()));
    ::unlink(QFile::encodeName(temp).constData());
    removeStaleParts(cardDir, fileName);
    // Removes the temp file, sets the outcome, fills detail only for a nonzero errno, and returns
    // a copy of r.
    const auto fail = [&](Outcome outcome, int e) {
        ::unlink(QFile::encodeName(temp).constData());
        r.outcome = outcome;
        if (e)
            r.detail = errnoText(e);
        return r;
    };

    if (const int e = writeAndSync(temp, bytes))
        return fail(QFileInfo(cardDir).isDir() ? outcomeOf(e) : Outcome::CardRemoved, e);
    // The result is ignored here; the folder sync after the rename is the one that is checked.
    fsyncPath(cardDir, O_RDONLY | O_DIRECTORY);

    // Checked before the rename, so a card that gives back other bytes keeps its old file.
    QByteArray readBack;
    int e = 0;
    // A read that fails because the folder or device has gone is CardRemoved; any other read error
    // counts as VerificationFailed.
    if (!io->readBack(temp, &readBack, &e))
        return fail(QFileInfo(cardDir).isDir() && !isGone(e) ? Outcome::VerificationFailed
                                                             : Outcome::CardRemoved, e);
    // A plain mismatch carries no errno, so detail stays empty.
    if (readBack != bytes)
        return fail(Outcome::VerificationFailed, 0);

    // Only after the compare does the temp name replace the card's file name. A failed rename
    // unlinks the temp, leaving the old name untouched.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(r.cardFile).constData()) != 0) {
        const int re = errno;
        return fail(QFileInfo(cardDir).isDir() ? outcomeOf(re) : Outcome::CardRemoved, re);
    }
    // The temp name is gone after the rename, so fail() is not used here. The outcome is set
    // directly while the new file already sits under the card's name.
    if (!fsyncPath(cardDir, O_RDONLY | O_DIRECTORY) || QFileInfo(r.cardFile).size() != bytes.size()) {
        r.outcome = QFileInfo(cardDir).isDir() ? Outcome::WriteFailed : Outcome::CardRemoved;
        return r;
    }
    r.outcome = Outcome::Verified;
    r.verifiedAt = QDateTime::currentDateTime();
    return r;
}

// An unreadable backup gives NoSource, with cardFile set to the backup's path so the message names
// it. Otherwise the restore goes through write(), so the card's current file is itself backed up
// first, under backup.volumeName.
Result CardWriter::restore(const Backup &backup, const QString &cardDir, const QString &backupDir)
{
    QFile file(backup.path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result r;
        r.outcome = Outcome::NoSource;
        r.cardFile = backup.path;
        r.detail = file.errorString();
        return r;
    }
    return write(file.readAll(), cardDir, backup.fileName, backupDir, backup.volumeName);
}

QString Result::message() const
{
    const QString name = QDir::toNativeSeparators(cardFile);
    QString text;
    switch (outcome) {
    case Outcome::Verified:
        text = Text::tr("Written and verified: %1 (%2)")
                   .arg(name, QLocale().toString(verifiedAt.time(), QStringLiteral("HH:mm:ss")));
        break;
    case Outcome::NoSource:
        text = Text::tr("Cannot read %1.").arg(name);
        break;
    case Outcome::NotEnoughRoom:
        // An unknown free space (-1) selects the second wording, which names the target file
        // instead of a free size.
        text = available >= 0
                   ? Text::tr("Not enough room on the card: the file needs %1, the card has %2 free. Nothing was written.")
                         .arg(sizeText(needed), sizeText(available))
                   : Text::tr("Not enough room on the card: the file needs %1. Nothing was written under %2.")
                         .arg(sizeText(needed), name);
        break;
    case Outcome::CardRemoved:
        // Names the card folder, not the file, since the folder is what went missing.
        text = Text::tr("The card was removed: %1 is not there any more.").arg(QDir::toNativeSeparators(QFileInfo(cardFile).path()));
        break;
    case Outcome::ReadOnly:
        text = Text::tr("The card is read-only (is its lock switch on?): nothing was written to %1.").arg(name);
        break;
    case Outcome::BackupFailed:
        text = Text::tr("The file on the card could not be backed up, so nothing was written: %1").arg(name);
        break;
    case Outcome::WriteFailed:
        text = Text::tr("Writing to the card failed: %1").arg(name);
        break;
    case Outcome::VerificationFailed:
        text = Text::tr("Verification failed: the card gave back other bytes than were written.");
        break;
    }
    // For failures past the backup step, the text adds whether the card's old file is still there,
    // or, with no old file and a failed verification, that nothing was left under the name.
    if (outcome != Outcome::Verified && outcome != Outcome::NoSource && outcome != Outcome::BackupFailed) {
        if (hadPrevious && QFileInfo::exists(cardFile))
            text += QLatin1Char(' ') + Text::tr("The card's previous file is kept: %1").arg(name);
        else if (!hadPrevious && outcome == Outcome::VerificationFailed)
            text += QLatin1Char(' ') + Text::tr("Nothing was left under %1.").arg(name);
    }
    // The backup path is added for every outcome that made one, Verified included, while detail is
    // never shown on success.
    if (!backupFile.isEmpty())
        text += QLatin1Char(' ') + Text::tr("Backup of the previous file: %1").arg(QDir::toNativeSeparators(backupFile));
    if (!detail.isEmpty() && outcome != Outcome::Verified)
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

QString safeToRemoveText(const QString &volumeName)
{
    return QCoreApplication::translate("MainWindow", "It is safe to remove %1 once the system has unmounted it (Eject in the file manager).")
        .arg(volumeName);
}

} // namespace cardwriter
