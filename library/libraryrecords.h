// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYRECORDS_H
#define LIBRARYRECORDS_H

#include <QString>
#include <QVector>

// The ways a batch enters a library list through addFileToGroupList.
enum class AddEntries : unsigned char {
    // A data file's built-in entries: a new group at row 0, which becomes the
    // list's preset group; references "<file>:I00000".
    AsPresetGroup,
    // A data file's own entries: a new group before the user's groups;
    // references "<file>:U00000".
    AsDataFileGroup,
    // A new group at the end, with a unique name; references as given.
    AsNewGroup,
    // Into the group of that name, made at the end when missing.
    IntoNamedGroup,
};

// A batch of entries handed to addFileToGroupList.
struct strSoundOrMidiItem {
    QString name;   // display name; empty = made from the file reference
    QString file;   // file reference
};

struct strSoundOrMidiGroup {
    QString name;   // group name, or the data file path for a batch from a data file
    QVector<strSoundOrMidiItem> items;
};

#endif // LIBRARYRECORDS_H
