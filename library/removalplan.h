// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef REMOVALPLAN_H
#define REMOVALPLAN_H

// Which rows a remove action takes out of a library list, worked out from the
// selection alone, before anything is asked or changed.

#include <QPair>
#include <QString>
#include <QVector>

namespace libraryremoval {

// One selected row as the selection model reports it.
struct SelectedRow {
    int groupRow = -1;   // row of the group (the row itself for a group row)
    int entryRow = -1;   // row inside the group; -1 for a group row
    QString file;        // column 1 text of an entry row
};

struct Plan {
    enum Outcome {
        NothingSelected,   // nothing to do: ask the user to select something
        DataFileEntry,     // an entry refers into a data file: refuse the whole action
        Remove             // remove `entries`, then `groups`, in the given order
    } outcome = NothingSelected;
    // (group row, entry row) pairs, each valid at the moment it is removed.
    QVector<QPair<int, int>> entries;
    // Group rows, highest first.
    QVector<int> groups;
};

// `entryCounts[g]` is the number of entries of the group at row g.
Plan planRemoval(const QVector<SelectedRow> &selection, const QVector<int> &entryCounts);

} // namespace libraryremoval

#endif // REMOVALPLAN_H
