// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef REGULARFILE_H
#define REGULARFILE_H

// Opening a file the user named, or one the program keeps, for reading. A
// FIFO or a device under that name must not hang the program on open() or
// feed it endless bytes: the path is opened without blocking, and anything
// that is not a regular file is refused before a byte is read.

#include <QIODevice>
#include <QString>

class QFile;

namespace regularfile {

enum class Status {
    Opened,
    Missing,      // "no such file"
    Directory,    // "is a directory"
    NotRegular,   // "not a regular file": a FIFO, a socket, a device
    Failed,       // the system's reason, such as "Permission denied"
};

// Opens path read-only and returns the descriptor (blocking reads again,
// close-on-exec), or -1 with *status and *error (errno) set.
int openDescriptor(const char *path, Status *status, int *error = nullptr);

// Opens path into file, read-only. Qt keeps no name for a file opened from
// a descriptor: file.fileName() is empty afterwards, callers keep path. On
// failure file stays closed and *reason, when given, says why in a few words.
Status open(QFile &file, const QString &path, QString *reason = nullptr,
            QIODevice::OpenMode mode = QIODevice::ReadOnly);

// The words for a status: "no such file", "is a directory", "not a regular
// file", or strerror(error) for Failed; empty for Opened.
QString reasonText(Status status, int error = 0);

} // namespace regularfile

#endif // REGULARFILE_H
