// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogfolders.h"

#include "app/datalocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace dialogfolders {

namespace {
QString key(const QString &dialog)
{
    // Dialog "import" gives the settings key "folders/import".
    return QStringLiteral("folders/") + dialog;
}
} // namespace

// The Music folder is used only when music is asked for and the location exists as a folder;
// either result is in native separators.
QString firstFolder(bool music)
{
    if (music) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(folder);
    }
    return QDir::toNativeSeparators(QDir::homePath());
}

// The stored folder is kept with forward slashes and returned in native ones; the fallback is
// returned unchanged when nothing is stored or the folder has gone.
QString lastFolder(const QString &dialog, const QString &fallback)
{
    const QString folder = datalocation::settings()->value(key(dialog)).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fallback;
    return QDir::toNativeSeparators(folder);
}

void remember(const QString &dialog, const QString &chosen, bool isFolder)
{
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A chosen file gives its folder, a chosen folder itself; a relative choice is made absolute
    // against the current folder.
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    datalocation::settings()->setValue(key(dialog), QDir::fromNativeSeparators(folder));
}

// Folder "/data/out" and fileName "set.prcd" give "/data/out/set.prcd" with the native separator
// between them.
QString startFile(const QString &dialog, const QString &fallbackFolder, const QString &fileName)
{
    const QString folder = lastFolder(dialog, fallbackFolder);
    return folder + QDir::separator() + fileName;
}

} // namespace dialogfolders
