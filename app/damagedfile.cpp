// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/damagedfile.h"

#include <QFile>

namespace damagedfile {

QString asideName(const QString &path, const QDateTime &when)
{
    // The time goes in with seconds, so two damaged copies of one file differ unless they fall in
    // the same second.
    const QString base = path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // Counting starts at 2, so the first clash gives base-2, then base-3, stopping at the first
    // name not taken.
    for (int n = 2; QFile::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

// An empty result tells the caller the rename failed and the original name is still in use.
QString keepAside(const QString &path)
{
    const QString target = asideName(path);
    // QFile::rename never replaces an existing file.
    return QFile::rename(path, target) ? target : QString();
}

} // namespace damagedfile
