// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FILESTAMP_H
#define FILESTAMP_H

// What tells that a file is still the one seen before: its size, its
// modification and status-change times in nanoseconds (as the system keeps
// them, no time zone involved), device and inode. Any write, replacement or
// move of the file changes one of them.

#include <QByteArray>
#include <QString>

struct stat;

namespace filestamp {

QByteArray of(const struct stat &st);
// Empty when the file cannot be looked at.
QByteArray ofPath(const QString &path);

} // namespace filestamp

#endif // FILESTAMP_H
