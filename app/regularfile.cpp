// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/regularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

// Opens read-only and without blocking, then runs fstat on the descriptor itself, so the type
// checked is that of the file actually opened. Only a regular file keeps its descriptor; in every
// other case it is closed and -1 is returned. status and error may each be null.
int openDescriptor(const char *path, Status *status, int *error)
{
    int err = 0;
    Status st = Status::Opened;
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    int fd = path ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) : -1;
    if (fd < 0) {
        // A null path is reported as ENOENT, so it counts as Missing, like a name that does not
        // exist.
        err = path ? errno : ENOENT;
        // ENOTDIR also counts as Missing: in "a.txt/b", where a.txt is a file, the path names
        // nothing.
        st = err == ENOENT || err == ENOTDIR ? Status::Missing : Status::Failed;
    } else {
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            err = errno;
            st = Status::Failed;
        } else if (S_ISDIR(info.st_mode)) {
            st = Status::Directory;
        } else if (!S_ISREG(info.st_mode)) {
            st = Status::NotRegular;
        } else {
            // Reads of a regular file never block; drop the flag anyway so
            // the descriptor behaves as one opened the usual way.
            const int flags = ::fcntl(fd, F_GETFL);
            // If F_GETFL fails, the descriptor stays non-blocking but is still returned as Opened.
            if (flags != -1)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
        if (st != Status::Opened) {
            ::close(fd);
            fd = -1;
        }
    }
    if (status)
        *status = st;
    if (error)
        *error = err;
    return fd;
}

Status open(QFile &file, const QString &path, QString *reason, QIODevice::OpenMode mode)
{
    file.close();
    Status status = Status::Failed;
    int error = 0;
    // An empty path never reaches open(); status is then set to Missing below, with error 0.
    const int fd = path.isEmpty() ? -1 : openDescriptor(QFile::encodeName(path).constData(), &status, &error);
    if (path.isEmpty()) {
        status = Status::Missing;
    } else if (fd >= 0) {
        // AutoCloseHandle gives the descriptor to file, which closes it on file.close(). ReadOnly
        // is always added, so mode can only add flags to it.
        if (file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return Status::Opened;
        ::close(fd);
        status = Status::Failed;
        error = EIO;
    }
    if (reason)
        *reason = reasonText(status, error);
    return status;
}

QString reasonText(Status status, int error)
{
    switch (status) {
    case Status::Opened:
        return QString();
    case Status::Missing:
        return QStringLiteral("no such file");
    case Status::Directory:
        return QStringLiteral("is a directory");
    case Status::NotRegular:
        return QStringLiteral("not a regular file");
    case Status::Failed:
        break;
    }
    // Only Failed reaches this line and uses the errno text.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace regularfile
