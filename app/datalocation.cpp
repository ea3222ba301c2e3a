#include "app/datalocation.h"

#include <QDir>

namespace datalocation {

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString dataDirectory()
{
    return overrideDir();
}

void setDataDirectory(const QString &dir)
{
    overrideDir() = dir;
}

QString filePath(const QString &name)
{
    const QString dir = dataDirectory();
    if (dir.isEmpty())
        return name;
    return QDir(dir).filePath(name);
}

} // namespace datalocation
