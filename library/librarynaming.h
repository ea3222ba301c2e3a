// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYNAMING_H
#define LIBRARYNAMING_H

// Names and file references of the sound and MIDI library, free of widgets:
// display names made from paths, the data-file reference forms, the group
// names given to data-file batches and the checks of a rename.

#include <QString>
#include <QStringList>

namespace libraryname {

// The file name of `path` without directory (the part after the last native
// separator) and without its last extension.
QString nameFromFile(const QString &path);

// "Sound" or "MIDI": the last word of the data-file group names.
QString typeWord(bool isMidi);

// A reference to entry `index` of a data file: the path followed by ":I" (a
// preset entry) or ":U" (a user entry) and the index in five zero-padded digits.
QString presetReference(const QString &dataFile, int index);
QString userReference(const QString &dataFile, int index);

// True when the reference names an entry inside a data file (":I" or ":U").
bool isDataFileReference(const QString &reference);
// True when the reference names a preset entry (":I").
bool isPresetReference(const QString &reference);

// "<base> <kind> <typeWord>", or "<base>~n <kind> <typeWord>" with the lowest
// n from 1 up that no name in `existing` (compared trimmed) already takes.
QString uniqueGroupName(const QString &base, const QString &kind, bool isMidi,
                        const QStringList &existing);

// The row for a new data-file user group: after a preset group at row 0, else 0.
int userGroupRow(int rowCount, const QString &row0Text, bool isMidi);

// ---- renaming an entry -------------------------------------------------------
enum class EntryNameProblem { None, Blank, BadCharacters, TooLong };

int entryNameLimit(bool isMidi);          // 16 for sounds, 10 for MIDI songs
QString entryNameFallback(bool isMidi);   // "SOUND" / "MIDI", the word of a made-up name

// The first problem of a new entry name, in the order blank, naming rule,
// length; `followsNamingRule` is the result of the naming rule for `name`.
EntryNameProblem checkEntryName(const QString &name, bool isMidi, bool followsNamingRule);
// The text of the "Error" box for a problem (translated in the window's context).
QString entryNameMessage(EntryNameProblem problem, bool isMidi);

// ---- renaming a group --------------------------------------------------------
struct GroupRename {
    enum Outcome { Accepted, Blank, Duplicate } outcome = Accepted;
    QString storedName;   // the name the mirror takes when accepted
    QString message;      // the text of the "warning" box otherwise
};

// Checks the text typed for the group at `row`. `groupTexts` are the texts of
// all top-level rows as they stand. The sound list stores the text as typed
// and compares the other groups untrimmed; the MIDI list trims both.
GroupRename checkGroupRename(const QString &typed, int row, const QStringList &groupTexts,
                             bool isMidi);

// ---- making a new group ------------------------------------------------------
// The name of a new group as typed: trimmed, inner white space simplified.
QString newGroupName(const QString &typed);

} // namespace libraryname

#endif // LIBRARYNAMING_H
