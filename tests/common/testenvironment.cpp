// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test: the test's own data directory (library lists,
// workspace, settings) in a fresh temporary directory, and Qt's standard
// locations in test mode, so that no test reads or writes the user's real
// files and tests may run side by side.

#include "app/datalocation.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void isolateUserFiles()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir dataDir;
    datalocation::setDataDirectory(dataDir.path());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(isolateUserFiles)
