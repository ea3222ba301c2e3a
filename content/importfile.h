// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef IMPORTFILE_H
#define IMPORTFILE_H

// Reading a data file for the kit import, and the library groups it yields.

#include "app/prompter.h"
#include "content/contentrecords.h"
#include "datafile/prcdread.h"
#include "library/libraryrecords.h"

#include <QString>
#include <QVector>
#include <memory>

namespace content {

// The output name the import refuses: "output/pad-content.prcd" in the last
// folder a data file was generated into, else in the documents folder.
QString reservedOutputPath();

// Validates, indexes and reads the whole data file at path (native
// separators); with EntryCheck::Refuse a file whose entries' data runs past
// its end is refused before anything changes. On success the record has fileName and filePath set, kind 3,
// and its kits and pads read (the pads into padTable); otherwise the refusal
// has been shown, null is returned and padTable is unchanged.
std::unique_ptr<READ_PRCD_FILE> readDataFileForImport(const QString &path,
                                                      const QString &reservedPath,
                                                      padTableType *padTable,
                                                      Prompter *prompter,
                                                      prcdread::EntryCheck check = prcdread::EntryCheck::Refuse);

// The four library groups of a data file, in the order they are added:
// built-in sounds, built-in MIDI songs, user sounds, user MIDI songs. Each
// group is named after the file's path and numbers its items 00000, 00001, ...
struct ImportGroups {
    strSoundOrMidiGroup builtinSounds;
    strSoundOrMidiGroup builtinMidis;
    strSoundOrMidiGroup userSounds;
    strSoundOrMidiGroup userMidis;
};
ImportGroups libraryGroupsOf(const percussionpadfile &content, const QString &path);

} // namespace content

#endif // IMPORTFILE_H
