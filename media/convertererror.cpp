// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/convertererror.h"

#include <QCoreApplication>
#include <QStringList>

namespace convertererror {

namespace {

// A line of the banner that follows "ffmpeg version": indented, and naming
// the compiler, the configuration or one of the libraries.
bool isBannerDetail(const QString &line)
{
    if (line.isEmpty() || !line.at(0).isSpace())
        return false;
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("built with")) || t.startsWith(QLatin1String("configuration:"))
           || t.startsWith(QLatin1String("lib"));
}

} // namespace

QString errorLines(const QString &output)
{
    QStringList kept;
    bool inBanner = false;
    for (QString line : output.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("ffmpeg version"))) {
            inBanner = true;
            continue;
        }
        if (inBanner && isBannerDetail(line))
            continue;
        inBanner = false;
        if (!line.trimmed().isEmpty())
            kept.append(line);
    }
    return kept.join(QStringLiteral("\r\n"));
}

Message describe(const QString &firstLine, const QString &path, const QStringList &more,
                 const QString &output)
{
    QStringList lines{firstLine};
    if (!path.isEmpty())
        lines.append(path);
    for (const QString &line : more) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return {lines.join(QStringLiteral("\r\n")), output};
}

QString stoppedText()
{
    return QCoreApplication::translate("MainWindow", "The converter stopped unexpectedly");
}

QString notRegularFileText()
{
    return QCoreApplication::translate("MainWindow", "not a regular file");
}

} // namespace convertererror
