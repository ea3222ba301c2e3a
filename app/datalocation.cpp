// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datalocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>

namespace datalocation {

namespace {

const QString kAppName = QStringLiteral("padsmith");

QString &overrideDir()
{
    static QString dir;
    return dir;
}

bool &readOnlyFlag()
{
    static bool flag = false;
    return flag;
}

// QSettings reads its file as it is made: a FIFO there would block the
// start for good, a device would feed it endless bytes.
bool usableSettingsFile(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;   // missing: made on the first save
    return S_ISREG(info.st_mode);
}

// Settings kept for this run only, in a folder removed at exit.
std::unique_ptr<QSettings> settingsForThisRunOnly(const QString &unusable)
{
    static QTemporaryDir scratch;
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "padsmith: the settings file %s is not a regular file; settings are not kept this time.\n",
                     qPrintable(QDir::toNativeSeparators(unusable)));
    }
    return std::make_unique<QSettings>(scratch.filePath(QStringLiteral("padsmith.conf")), QSettings::IniFormat);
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

QString settingsFile()
{
    if (isOverridden())
        return filePath(QStringLiteral("padsmith.conf"));
    // Where QSettings(kAppName, kAppName) keeps its file on this system.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(kAppName + QLatin1Char('/') + kAppName + QStringLiteral(".conf"));
}

std::unique_ptr<QSettings> settings()
{
    const QString file = settingsFile();
    if (!usableSettingsFile(file))
        return settingsForThisRunOnly(file);
    if (isOverridden())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(kAppName, kAppName);
}

void setReadOnly(bool readOnly)
{
    readOnlyFlag() = readOnly;
}

bool isReadOnly()
{
    return readOnlyFlag();
}

} // namespace datalocation
