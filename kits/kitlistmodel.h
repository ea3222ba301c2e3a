// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITLISTMODEL_H
#define KITLISTMODEL_H

// The kit list of the workspace as a tree: a "Preset Kit" group (when there
// are preset kits) and a "User Kit" group, each kit a row of number, name
// and mark, read straight from the workspace. A user kit's name is renamed
// in place; the check of the new name is the kit list's.

#include "app/workspace.h"
#include "kits/kitnaming.h"

#include <QAbstractItemModel>

class KitListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit KitListModel(Workspace &ws, QObject *parent = nullptr);

    // The row of a group, or an invalid index when it is not shown.
    QModelIndex groupIndex(bool user) const;
    // The row of a kit (column 0), or invalid.
    QModelIndex kitIndex(KitSelector sel, int column = 0) const;
    // The kit a row names; none for a group row.
    KitSelector kitOf(const QModelIndex &index) const;
    // Whether a row is the group of user kits (or one of them).
    static bool isUserGroup(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A rename refused by the naming rule; the row shows the stored name again.
    void renameRefused(kitnaming::Problem problem);

private:
    bool presetShown() const { return !ws.presetKits().isEmpty(); }
    bool userShown() const { return ws.userGroup(); }
    // Which group a top-level row is: 1 preset, 2 user, 0 none.
    int groupKind(int row) const;

    Workspace &ws;
    bool renaming = false;
};

#endif // KITLISTMODEL_H
