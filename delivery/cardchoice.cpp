// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/cardchoice.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace cardchoice {

namespace {

// The key as a settings path: slashes in a label must not make subgroups.
QString settingsKey(const volumes::Volume &volume)
{
    QString key = volume.key();
    key.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QStringLiteral("cards/") + key;
}

} // namespace

QString folderFor(QSettings &settings, const volumes::Volume &volume)
{
    // Kept relative to the mount point, which changes between computers and plug-ins.
    const QString relative = settings.value(settingsKey(volume)).toString();
    const QString root = QDir::cleanPath(volume.rootPath);
    if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return root;
    const QString folder = QDir::cleanPath(root + QLatin1Char('/') + relative);
    return QFileInfo(folder).isDir() ? folder : root;
}

void remember(QSettings &settings, const volumes::Volume &volume, const QString &folder)
{
    const QString relative = QDir(volume.rootPath).relativeFilePath(QDir::cleanPath(folder));
    if (relative.startsWith(QLatin1String("..")))
        return;
    settings.setValue(settingsKey(volume), relative == QLatin1String(".") ? QString() : relative);
}

} // namespace cardchoice
