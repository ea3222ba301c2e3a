// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATALOCATION_H
#define DATALOCATION_H

// Where the user's own files live: the library lists, the workspace file and
// the settings. One place decides it, so the window, the tool and the tests
// agree.
//
// The directory is, in this order of precedence: the one set with
// setDataDirectory() (the window's --data-dir), the environment variable
// PADSMITH_DATA_DIR, or the XDG application data location
// (~/.local/share/padsmith).

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace datalocation {

// "PADSMITH_DATA_DIR"
const char *environmentVariable();

// The directory of the user's files, absolute; created when it is missing.
QString dataDirectory();

// Points the program at another directory (tests, portable use); an empty
// string goes back to the environment variable or the XDG location.
void setDataDirectory(const QString &dir);

// True when the directory was chosen by setDataDirectory() or the
// environment rather than taken from XDG.
bool isOverridden();

// The path of the user file NAME in the data directory.
QString filePath(const QString &name);

// The library list files a first start adopts from its start directory.
QStringList listFileNames();

// At the first start (the data directory holds none of the list files) the
// list files found in startDir are copied into the data directory. Returns
// the names copied; empty when there was nothing to adopt.
QStringList adoptListsFrom(const QString &startDir);

// The settings (last-used folders, window geometry): the XDG configuration
// file ~/.config/padsmith/padsmith.conf, or "padsmith.conf" in an overridden
// data directory, so that a portable or test set-up keeps everything together.
// A settings file that is not a regular file (a FIFO would block the start)
// is not read: the settings are then kept for this run only.
std::unique_ptr<QSettings> settings();
// The file settings() reads.
QString settingsFile();

// This run may not write into the data directory: its lock could not be
// made and the user chose to go on read-only.
void setReadOnly(bool readOnly);
bool isReadOnly();

} // namespace datalocation

#endif // DATALOCATION_H
