// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WINDOWPANELS_H
#define WINDOWPANELS_H

// The main window with the panels it wires, for tests that drive a panel,
// and short ways to read the tree models as text.

#include "app/mainwindow.h"
#include "app/undohistory.h"
#include "app/workspacestore.h"
#include "content/capacityline.h"
#include "content/generationrunner.h"
#include "kits/kitlistmodel.h"
#include "kits/kitlistpanel.h"
#include "kits/padboard.h"
#include "library/librarymodel.h"
#include "library/librarypages.h"
#include "library/librarypanel.h"
#include "library/previewplayer.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QString>

namespace modeltext {

// The text of a cell: a top-level row, or a child of `parent`.
inline QString text(const QAbstractItemModel *m, int row, int column = 0,
                    const QModelIndex &parent = QModelIndex())
{
    return m->index(row, column, parent).data().toString();
}

// The top-level row whose text is `shown`, or an invalid index.
inline QModelIndex topRow(const QAbstractItemModel *m, const QString &shown)
{
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->index(r, 0).data().toString() == shown)
            return m->index(r, 0);
    }
    return QModelIndex();
}

// A child row's cell of `parent`.
inline QModelIndex child(const QModelIndex &parent, int row, int column = 0)
{
    return parent.model() ? parent.model()->index(row, column, parent) : QModelIndex();
}

// The texts of column 0 of every child row of every top-level row.
inline QStringList entryTexts(const QAbstractItemModel *m)
{
    QStringList out;
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex group = m->index(g, 0);
        for (int e = 0; e < m->rowCount(group); ++e)
            out << m->index(e, 0, group).data().toString();
    }
    return out;
}

// The number of child rows of a row.
inline int rows(const QModelIndex &index)
{
    return index.model() ? index.model()->rowCount(index) : 0;
}

inline bool editable(const QModelIndex &index)
{
    return index.flags() & Qt::ItemIsEditable;
}

// Edits a cell as the view's editor does.
inline bool setText(const QModelIndex &index, const QString &value)
{
    return index.isValid() && const_cast<QAbstractItemModel *>(index.model())->setData(index, value, Qt::EditRole);
}

// Edits a cell as the view's editor does.
inline bool edit(QAbstractItemModel *m, const QModelIndex &index, const QString &value)
{
    return m->setData(index, value, Qt::EditRole);
}

} // namespace modeltext

// A kit changed as a test sets it up, through the workspace's one writer.
template <class Change>
void editKit(Workspace *ws, KitSelector sel, Change change)
{
    soundKit kit = *ws->kitAt(sel);
    change(kit);
    ws->setKit(sel, kit);
}

#endif // WINDOWPANELS_H
