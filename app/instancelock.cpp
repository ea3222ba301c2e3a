// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instancelock.h"

#include "app/prompter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether a running process holds the lock file: QLockFile keeps an flock()
// on it for as long as it holds it, on the local and on network file
// systems. A file made in the last two seconds counts as held, so a start
// that has created it but not yet locked it is not taken for a stale lock.
// Unknown (the file cannot be opened) counts as held.
bool heldByRunningProcess(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno != ENOENT;
    struct stat info;
    bool held = ::fstat(fd, &info) != 0 || std::abs(qint64(::time(nullptr)) - qint64(info.st_mtime)) < 2;
    if (!held) {
        held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (!held)
            ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return held;
}

} // namespace

InstanceLock::InstanceLock(const QString &dataDirectory)
    : directory(dataDirectory),
      path(dataDirectory.isEmpty() ? fileName() : QDir(dataDirectory).filePath(fileName()))
{
}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::fileName()
{
    return QStringLiteral("padsmith.lock");
}

bool InstanceLock::lockOnce()
{
    lock.reset(new QLockFile(path));
    // A running Padsmith holds the lock however long it runs; only a lock of
    // a process that is gone counts as stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    lockError = lock->error();
    lock.reset();
    return false;
}

InstanceLock::Result InstanceLock::tryLock()
{
    problemReason.clear();
    if (!directory.isEmpty() && !QDir().mkpath(directory)) {
        const QByteArray dir = QFile::encodeName(QDir::cleanPath(QFileInfo(directory).absoluteFilePath()));
        problemReason = systemReason(::mkdir(dir.constData(), 0777) != 0 ? errno : EIO);
        return Result::NotPossible;
    }
    if (lockOnce())
        return Result::Locked;
    const QByteArray local = QFile::encodeName(path);
    if (lockError != QLockFile::LockFailedError) {
        // Qt keeps no reason; the same create tried again gives the system's.
        const int fd = ::open(local.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int error = fd < 0 ? errno : EIO;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(local.constData());
        }
        problemReason = systemReason(error);
        return Result::NotPossible;
    }
    if (heldByRunningProcess(local))
        return Result::HeldByOther;
    // Left behind, and Qt could not remove it (or could not read it at all,
    // as with an empty file): removed here, or its real problem is said.
    if (::unlink(local.constData()) != 0) {
        problemReason = systemReason(errno);
        return Result::StaleNotRemovable;
    }
    return lockOnce() ? Result::Locked : Result::HeldByOther;
}

QString InstanceLock::refusalTitle()
{
    return QCoreApplication::translate("MainWindow", "Padsmith is already running");
}

QString InstanceLock::refusalText(const QString &dataDirectory)
{
    const QString shown = QDir::toNativeSeparators(
        QFileInfo(dataDirectory.isEmpty() ? QDir::currentPath() : dataDirectory).absoluteFilePath());
    return QCoreApplication::translate(
               "MainWindow",
               "Padsmith is already running with the library and kits in %1. Only one window "
               "can work on them at a time; please use the window that is open.")
        .arg(shown);
}

QString InstanceLock::problemTitle()
{
    return QCoreApplication::translate("MainWindow", "Padsmith cannot lock its data folder");
}

QString InstanceLock::problemText(Result result) const
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (result == Result::StaleNotRemovable)
        return QCoreApplication::translate(
                   "MainWindow",
                   "The lock file %1 was left by a Padsmith that is no longer running, and it "
                   "cannot be removed: %2.\n\nRemove it, or make %3 writable, and start Padsmith "
                   "again.")
            .arg(shown, problemReason, folder);
    return QCoreApplication::translate(
               "MainWindow",
               "Padsmith cannot create its lock file %1: %2.\n\nWithout the lock a second "
               "Padsmith could write over the library and kits in %3. Make the folder writable, "
               "or start Padsmith with another data folder (--data-dir).")
        .arg(shown, problemReason, folder);
}

QStringList InstanceLock::problemChoices()
{
    return {QCoreApplication::translate("MainWindow", "Open read-only"),
            QCoreApplication::translate("MainWindow", "Quit")};
}

InstanceLock::Claim InstanceLock::claim(Prompter *prompter)
{
    const Result result = tryLock();
    switch (result) {
    case Result::Locked:
        return Claim::Locked;
    case Result::NotPossible:
    case Result::StaleNotRemovable: {
        const QString text = problemText(result);
        std::fprintf(stderr, "padsmith: %s\n", qPrintable(QString(text).replace(QLatin1String("\n\n"), QLatin1String(" "))));
        // Read-only is a choice the user makes knowingly; without a prompter
        // to ask, the start ends.
        if (prompter
            && prompter->choose(Prompter::Box::Warning, problemTitle(),
                                text + QStringLiteral("\n\n")
                                    + QCoreApplication::translate(
                                        "MainWindow",
                                        "You can open the folder read-only: you can look and edit, but "
                                        "nothing is saved there. Closing offers to save your changes in "
                                        "another folder."),
                                problemChoices())
                   == 0)
            return Claim::ReadOnly;
        return Claim::Refused;
    }
    case Result::HeldByOther:
        break;
    }
    const QString text = refusalText(directory);
    // Also on standard error, for a start from a terminal or a script.
    std::fprintf(stderr, "padsmith: %s\n", qPrintable(text));
    if (prompter)
        prompter->warning(refusalTitle(), text, Prompter::Yes);
    return Claim::Refused;
}
