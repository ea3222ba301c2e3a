// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef COMMANDS_H
#define COMMANDS_H

// The commands of padsmith-tool. Each takes the words after its name and
// returns the process exit status.

#include <QStringList>

int runInfo(const QStringList &args);
int runVerify(const QStringList &args);
int runExtract(const QStringList &args);
int runSingleTrack(const QStringList &args);
int runBuild(const QStringList &args);
int runWriteCard(const QStringList &args);
int runExportSet(const QStringList &args);
int runImportSet(const QStringList &args);

#endif // COMMANDS_H
