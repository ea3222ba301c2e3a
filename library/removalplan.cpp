// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/removalplan.h"

#include "library/librarynaming.h"

#include <algorithm>

namespace libraryremoval {

namespace {
int entryCount(const QVector<int> &entryCounts, int group)
{
    return group >= 0 && group < entryCounts.size() ? entryCounts.at(group) : 0;
}
} // namespace

Plan planRemoval(const QVector<SelectedRow> &selection, const QVector<int> &entryCounts)
{
    Plan plan;
    if (selection.isEmpty())
        return plan;

    // Sort the selection into whole groups and per-group entry lists, keeping
    // the order in which groups first occur. A row reported twice counts once.
    QVector<int> groups;
    QVector<int> listGroups;
    QVector<QVector<int>> lists;
    for (const SelectedRow &row : selection) {
        if (row.entryRow < 0) {
            if (!groups.contains(row.groupRow))
                groups.append(row.groupRow);
            continue;
        }
        if (libraryname::isDataFileReference(row.file)) {
            plan.outcome = Plan::DataFileEntry;
            return plan;
        }
        int at = listGroups.indexOf(row.groupRow);
        if (at < 0) {
            listGroups.append(row.groupRow);
            lists.append(QVector<int>());
            at = listGroups.size() - 1;
        }
        if (!lists[at].contains(row.entryRow))
            lists[at].append(row.entryRow);
    }

    // A group selected together with only some of its entries loses just those.
    for (int i = 0; i < listGroups.size(); ++i) {
        const int g = listGroups.at(i);
        if (lists.at(i).size() != entryCount(entryCounts, g))
            groups.removeAll(g);
    }

    for (int i = 0; i < listGroups.size(); ++i) {
        const int g = listGroups.at(i);
        if (lists.at(i).size() == entryCount(entryCounts, g)) {
            // Every entry is selected: the group goes whole, none is left empty.
            if (!groups.contains(g))
                groups.append(g);
            continue;
        }
        QVector<int> rows = lists.at(i);
        std::stable_sort(rows.begin(), rows.end(), [](int a, int b) { return a > b; });
        for (int r : rows)
            plan.entries.append(qMakePair(g, r));
    }

    std::stable_sort(groups.begin(), groups.end(), [](int a, int b) { return a > b; });
    plan.groups = groups;
    plan.outcome = Plan::Remove;
    return plan;
}

} // namespace libraryremoval
