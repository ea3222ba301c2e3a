// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYMODEL_H
#define LIBRARYMODEL_H

// A library list of the workspace as a tree: group rows with (name, file
// reference) entry rows, read straight from the workspace's records. Group
// names show with the words Padsmith gives its groups translated; renames
// go to the workspace, which checks them. A drag of an entry carries what
// the pad board reads: the name and the reference under "mimeformat".

#include "app/workspace.h"

#include <QAbstractItemModel>
#include <QHash>

class SoundTwinFinder;

class LibraryModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    LibraryModel(Workspace &ws, bool midi, QObject *parent = nullptr);

    // The drag payload type the pad board accepts.
    static QString mimeFormat();
    // The role that holds a group's stored name (its key).
    static constexpr int kKeyRole = Qt::UserRole + 21;

    bool isMidi() const { return midi; }
    // The (group, entry) of an index; entry -1 for a group row.
    static int groupOf(const QModelIndex &index);
    static int entryOf(const QModelIndex &index);
    QModelIndex groupIndex(int group) const { return index(group, 0); }
    QModelIndex entryIndex(int group, int entry, int column = 0) const
    {
        return index(entry, column, index(group, 0));
    }

    // A sound the converter cannot read: its entries carry a warning mark
    // with the reason as tool tip (the converter's lines below it), until
    // the file converts or changes.
    void markUnconvertible(const QString &file, const QString &reason);
    QString unconvertibleReason(const QString &file) const { return unconvertible.value(file); }
    // Sounds whose converted samples equal another entry's carry a mark and
    // the tool tip "Same sound as "X"" (the sound list only; else null).
    SoundTwinFinder *twinFinder() const { return twins; }
    // Sound files whose shaped result goes above full scale, with its peak
    // (dBFS): their entries carry a clip mark saying so.
    void setClipping(const QHash<QString, double> &peaks);
    // Files the set check finds a problem with (gone, too large), with its
    // text: their entries carry a warning mark saying so.
    void setProblems(const QHash<QString, QString> &problems);
    QString problemOf(const QString &file) const { return fileProblems.value(file); }
    const QHash<QString, double> &clipping() const { return clipPeaks; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QStringList mimeTypes() const override;
    // The first entry row among `indexes`; null for groups only or an entry
    // without a name or reference.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    // Entries are dragged out, never dropped back: files from the desktop
    // are taken by the panel before the view sees them.
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
    bool canDropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) const override
    {
        return false;
    }

signals:
    // A rename the workspace refused, with the message for the user; the
    // row shows its stored name again.
    void groupRenameRefused(const QString &message);
    void entryRenameRefused(const QString &message);

private:
    const QVector<soundfilexml::strSoundGroup> &groups() const { return ws.libraryList(midi); }
    // The twin mark of an entry for a role, or nothing.
    QVariant twinMark(const soundfilexml::strSoundItem &item, int role) const;
    void twinsFound();
    void entriesChanged(const QString &file);
    // The converter's lines of file's remembered failure, and whether there
    // is one for the file as it is now.
    QString failureDetails(const QString &file) const;
    bool knownFailure(const QString &file) const;

    Workspace &ws;
    const bool midi;
    QHash<QString, QString> unconvertible;
    SoundTwinFinder *twins = nullptr;
    QHash<QString, double> clipPeaks;
    QHash<QString, QString> fileProblems;
    bool renaming = false;
};

#endif // LIBRARYMODEL_H
