// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datalocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace datalocation {

namespace {

const QString kAppName = QStringLiteral("padsmith");

QString &overrideDir()
{
    static QString dir;
    return dir;
}

QString chosenDirectory()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Not AppDataLocation: that follows the name of whichever executable
    // runs (the tool, a test); the window and the tool share one place.
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (generic.isEmpty())
        return QDir::currentPath();
    return QDir(generic).filePath(kAppName);
}

} // namespace

const char *environmentVariable()
{
    return "PADSMITH_DATA_DIR";
}

QString dataDirectory()
{
    const QString dir = QFileInfo(chosenDirectory()).absoluteFilePath();
    QDir().mkpath(dir);
    return dir;
}

void setDataDirectory(const QString &dir)
{
    overrideDir() = dir.isEmpty() ? QString() : QFileInfo(dir).absoluteFilePath();
}

bool isOverridden()
{
    return !overrideDir().isEmpty() || !qEnvironmentVariableIsEmpty(environmentVariable());
}

QString filePath(const QString &name)
{
    return QDir(dataDirectory()).filePath(name);
}

QStringList listFileNames()
{
    return {QStringLiteral("soundlist.xml"), QStringLiteral("midilist.xml")};
}

QStringList adoptListsFrom(const QString &startDir)
{
    const QDir data(dataDirectory());
    const QDir start(startDir);
    if (QFileInfo(start.absolutePath()).canonicalFilePath()
        == QFileInfo(data.absolutePath()).canonicalFilePath())
        return {};
    for (const QString &name : listFileNames()) {
        if (QFileInfo::exists(data.filePath(name)))
            return {};
    }
    QStringList adopted;
    for (const QString &name : listFileNames()) {
        const QString source = start.filePath(name);
        if (QFileInfo(source).isFile() && QFile::copy(source, data.filePath(name)))
            adopted << name;
    }
    return adopted;
}

std::unique_ptr<QSettings> settings()
{
    if (isOverridden()) {
        return std::make_unique<QSettings>(filePath(QStringLiteral("padsmith.conf")),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(kAppName, kAppName);
}

} // namespace datalocation
