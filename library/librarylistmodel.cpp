/*
 * Gives a QStandardItemModel library tree its drag payload. An entry row's name (column 0) and
 * reference (column 1) are trimmed and packed by librarydrag under the "mimeformat" type, and the
 * header's overrides refuse every drop.
 */
#include "library/librarylistmodel.h"

#include "library/librarydrag.h"

#include <QMimeData>

LibraryListModel::LibraryListModel(QObject *parent) : QStandardItemModel(parent) {}

QString LibraryListModel::mimeFormat()
{
    return QStringLiteral("mimeformat");
}

QStringList LibraryListModel::mimeTypes() const
{
    return {mimeFormat()};
}

QMimeData *LibraryListModel::mimeData(const QModelIndexList &indexes) const
{
    for (const QModelIndex &index : indexes) {
        // Top-level rows have no valid parent, so group rows are skipped.
        if (!index.isValid() || !index.parent().isValid())
            continue;
        const QString name = index.sibling(index.row(), 0).data().toString().trimmed();
        const QString file = index.sibling(index.row(), 1).data().toString().trimmed();
        // The first entry decides: if it lacks a name or reference, no payload is made, even when
        // later indexes have both.
        if (name.isEmpty() || file.isEmpty())
            return nullptr;
        return librarydrag::mimeData(mimeFormat(), name, file);
    }
    return nullptr;
}
