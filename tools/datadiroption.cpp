// SPDX-License-Identifier: GPL-3.0-or-later
#include "datadiroption.h"

#include "app/datalocation.h"

#include <QDir>
#include <QFileInfo>

namespace tool {

QCommandLineOption dataDirOption()
{
    return QCommandLineOption(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
}

// A non-empty --data-dir value is made absolute and handed to datalocation::setDataDirectory
// before dataDirectory() is asked. An empty or absent value leaves the existing location in force.
QString dataDirectory(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    if (parser.isSet(option) && !parser.value(option).isEmpty())
        datalocation::setDataDirectory(QFileInfo(parser.value(option)).absoluteFilePath());
    return datalocation::dataDirectory();
}

} // namespace tool
