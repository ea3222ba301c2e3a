#ifndef LIBRARYLISTMODEL_H
#define LIBRARYLISTMODEL_H

// The model of a library tree: group rows with (name, file reference) entry
// rows. A drag of an entry carries what the pad board reads: the name and
// the reference under the "mimeformat" type.

#include <QStandardItemModel>

class LibraryListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit LibraryListModel(QObject *parent = nullptr);

    // The drag payload type the pad board accepts.
    static QString mimeFormat();

    QStringList mimeTypes() const override;
    // The first entry row among `indexes`; null for groups only or an entry
    // without a name or reference.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    // Entries are dragged out, never dropped back: files from the desktop
    // are taken by the window before the view sees them.
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
    bool canDropMimeData(const QMimeData *, Qt::DropAction, int, int,
                         const QModelIndex &) const override
    {
        return false;
    }
};

#endif // LIBRARYLISTMODEL_H
