// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATADIROPTION_H
#define DATADIROPTION_H

// The --data-dir option of the commands that work on the user's files: the
// same directory the window uses unless one is given.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace tool {

QCommandLineOption dataDirOption();
// The directory the option names, else the window's (PADSMITH_DATA_DIR or XDG).
QString dataDirectory(const QCommandLineParser &parser, const QCommandLineOption &option);

} // namespace tool

#endif // DATADIROPTION_H
