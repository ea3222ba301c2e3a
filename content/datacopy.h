// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATACOPY_H
#define DATACOPY_H

// Copying one stored entry's bytes out of a data file.

#include <QtGlobal>

class QFile;
class QFileDevice;
class QString;

namespace content {

constexpr qint64 kCopyBlock = 65536;

// Copies size bytes from offset in source to the current position of target,
// in blocks of at most 64 KiB. False when the seek fails, the source ends
// early or a write falls short.
bool copyRange(QFile &source, quint64 offset, quint64 size, QFile &target);

// text, followed on a new line by the system's reason for the file's last
// error ("No space left on device") when it has one.
QString withSystemReason(const QString &text, const QFileDevice &file);

} // namespace content

#endif // DATACOPY_H
