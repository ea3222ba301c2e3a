// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYDRAG_H
#define LIBRARYDRAG_H

// What a library entry carries when it is dragged onto a pad.

#include <QByteArray>
#include <QString>

class QMimeData;

namespace librarydrag {

// The UTF-8 text name + "*" + file reference.
QByteArray payload(const QString &name, const QString &file);

// MIME data with the payload under `format` and the name as plain text; the
// caller owns it.
QMimeData *mimeData(const QString &format, const QString &name, const QString &file);

} // namespace librarydrag

#endif // LIBRARYDRAG_H
