// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DAMAGEDFILE_H
#define DAMAGEDFILE_H

// A user file that cannot be read is never written over: it is renamed
// aside, byte for byte, so the program can start afresh under the normal
// name while the user keeps the old file.

#include <QDateTime>
#include <QString>

namespace damagedfile {

// A free name beside path: path + ".damaged-" + the time (yyyyMMdd-HHmmss),
// with "-2", "-3", ... appended when that name is taken.
QString asideName(const QString &path, const QDateTime &when = QDateTime::currentDateTime());

// Renames the file at path to asideName(path). Returns the new path, or an
// empty text when the file could not be renamed (it is then left as it is).
QString keepAside(const QString &path);

} // namespace damagedfile

#endif // DAMAGEDFILE_H
