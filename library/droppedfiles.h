// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DROPPEDFILES_H
#define DROPPEDFILES_H

// Files dropped from a file manager: the local paths a drag carries as
// text/uri-list, and what kind of file each one is.

#include <QString>
#include <QStringList>

class QMimeData;

namespace droppedfiles {

enum class Kind { Audio, Midi, DataFile, Other };

// The audio extensions the converter is asked to accept, lower case.
const QStringList &audioExtensions();

// By the text after the last dot. A data file is "prcd" in lower case only,
// as the add button decides; audio and MIDI extensions in any case.
Kind kindOf(const QString &path);

// True when the drag carries at least one local file (text/uri-list).
bool hasLocalFiles(const QMimeData *mime);
// The local files of the drag in their order, in native separators; folders
// and remote URLs are left out.
QStringList localFiles(const QMimeData *mime);

// The one audio filter of the add dialog: "Audio Files(*.wav *.flac ...)".
QString audioFilter();

} // namespace droppedfiles

#endif // DROPPEDFILES_H
