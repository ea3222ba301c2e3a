// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DIALOGFOLDERS_H
#define DIALOGFOLDERS_H

// Each file dialog starts in the folder it was last used in; the folders are
// kept in the settings (datalocation::settings()) under "folders/<dialog>".

#include <QString>

namespace dialogfolders {

// The dialogs whose folders are kept apart.
const QString kImport = QStringLiteral("import");           // data file to import
const QString kOutput = QStringLiteral("output");           // generated data file
const QString kExport = QStringLiteral("export");           // exported sounds and songs
const QString kAddSound = QStringLiteral("addSound");       // sounds added to the library
const QString kAddMidi = QStringLiteral("addMidi");         // songs added to the library

// The folder the dialog was last used in, or fallback when there is none or
// it no longer exists.
// Where a dialog opens before it has been used: the user's Music folder
// (music) when there is one, else the home folder.
QString firstFolder(bool music);

QString lastFolder(const QString &dialog, const QString &fallback);

// Remembers the folder of a chosen file (or a chosen folder itself, with
// isFolder). An empty choice (a cancelled dialog) changes nothing.
void remember(const QString &dialog, const QString &chosen, bool isFolder = false);

// A start path for a save dialog: fileName in the dialog's last folder, or
// in fallbackFolder.
QString startFile(const QString &dialog, const QString &fallbackFolder, const QString &fileName);

} // namespace dialogfolders

#endif // DIALOGFOLDERS_H
