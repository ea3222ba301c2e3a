// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYGROUPITEM_H
#define LIBRARYGROUPITEM_H

// A group row of a library tree. The group's stored name (its key: what the
// list file, the workspace and every lookup use) is kept in a data role of
// its own, and the row shows it with the words Padsmith gives the groups it
// makes ("Preset Sound", "User MIDI", ..., "Dropped") in the user's language.

#include <QString>
#include <Qt>

class QModelIndex;

namespace librarygroup {

constexpr int kKeyRole = Qt::UserRole + 21;

// The stored name of a group row (its text for a row made elsewhere).
QString key(const QModelIndex &group);

// The stored name of the group that files dropped from the desktop go to
// ("Dropped"; a taken name gets "~1", "~2", ...).
QString droppedKey();

// The text shown for a stored name: its data-file group words, or the word
// of the group of dropped files, translated.
QString display(const QString &key);

} // namespace librarygroup

#endif // LIBRARYGROUPITEM_H
