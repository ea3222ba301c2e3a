// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarydrag.h"

#include <QMimeData>

namespace librarydrag {

QByteArray payload(const QString &name, const QString &file)
{
    // "Kick" and "k.wav" give the bytes "Kick*k.wav".
    return (name + QLatin1Char('*') + file).toUtf8();
}

QMimeData *mimeData(const QString &format, const QString &name, const QString &file)
{
    auto *data = new QMimeData;
    data->setData(format, payload(name, file));
    // The name is also set as plain text, so a drop target that takes only text still gets the
    // name.
    data->setText(name);
    return data;
}

} // namespace librarydrag
