// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/kitlistmodel.h"

#include "kits/kitlist.h"

#include "app/windowtext.h"

namespace {

// internalId encodes the row: 0 for a group row, and for a kit row the kind of its group. The kind
// values are also what groupKind returns, and 0 there means no group.
constexpr quintptr kGroupRow = 0;
constexpr quintptr kPresetKind = 1;
constexpr quintptr kUserKind = 2;

} // namespace

KitListModel::KitListModel(Workspace &workspace, QObject *parent)
    : QAbstractItemModel(parent), ws(workspace)
{
    // A model reset would close the open editor, so during a rename started in setData only
    // dataChanged is emitted for the top-level rows.
    connect(&ws, &Workspace::kitListChanged, this, [this] {
        // A rename made here shows in its row; the view keeps its editor.
        if (renaming) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, 2));
            return;
        }
        beginResetModel();
        endResetModel();
    });
    // Only the changed kit's three columns are redrawn; a selector with no row in the model gives
    // an invalid index and nothing is emitted.
    connect(&ws, &Workspace::kitChanged, this, [this](KitSelector sel) {
        const QModelIndex first = kitIndex(sel, 0);
        if (first.isValid())
            emit dataChanged(first, kitIndex(sel, 2));
    });
}

int KitListModel::groupKind(int row) const
{
    // The preset group takes row 0 when shown and the user group follows it. Rows past the shown
    // groups give 0.
    if (presetShown()) {
        if (row == 0)
            return int(kPresetKind);
        return row == 1 && userShown() ? int(kUserKind) : 0;
    }
    return row == 0 && userShown() ? int(kUserKind) : 0;
}

QModelIndex KitListModel::groupIndex(bool user) const
{
    // At most two top-level rows are searched.
    for (int r = 0; r < rowCount(); ++r) {
        if (groupKind(r) == int(user ? kUserKind : kPresetKind))
            return index(r, 0);
    }
    return QModelIndex();
}

QModelIndex KitListModel::kitIndex(KitSelector sel, int column) const
{
    if (sel.isNone())
        return QModelIndex();
    return index(sel.index(), column, groupIndex(sel.isUser()));
}

KitSelector KitListModel::kitOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == kGroupRow)
        return KitSelector::none();
    return KitSelector::of(index.internalId() == kUserKind, index.row());
}

bool KitListModel::isUserGroup(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    // Kit rows answer from their internalId. Group rows are compared by their untranslated key, so
    // the shown translation does not matter.
    if (index.internalId() != kGroupRow)
        return index.internalId() == kUserKind;
    return index.data(kitlist::kGroupKeyRole).toString() == kitlist::userGroupKey();
}

QModelIndex KitListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= 3)
        return QModelIndex();
    // Only rows that groupKind names give a top-level index.
    if (!parent.isValid())
        return groupKind(row) ? createIndex(row, column, kGroupRow) : QModelIndex();
    // Only column 0 of a group row has children.
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return QModelIndex();
    const int kind = groupKind(parent.row());
    const int count = kind == int(kUserKind) ? ws.userKits().size()
                      : kind == int(kPresetKind) ? ws.presetKits().size() : 0;
    if (row >= count)
        return QModelIndex();
    // Kit rows carry their group kind, which is how parent() finds the group without a stored
    // pointer.
    return createIndex(row, column, quintptr(kind));
}

QModelIndex KitListModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return QModelIndex();
    return groupIndex(child.internalId() == kUserKind);
}

int KitListModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return (presetShown() ? 1 : 0) + (userShown() ? 1 : 0);
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return 0;
    switch (groupKind(parent.row())) {
    case int(kPresetKind): return ws.presetKits().size();
    case int(kUserKind): return ws.userKits().size();
    default: return 0;
    }
}

int KitListModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant KitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.internalId() == kGroupRow) {
        if (index.column() != 0)
            return QVariant();
        const bool user = groupKind(index.row()) == int(kUserKind);
        if (role == Qt::DisplayRole)
            return user ? windowtext::tr("User Kit") : windowtext::tr("Preset Kit");
        if (role == kitlist::kGroupKeyRole)
            return user ? kitlist::userGroupKey() : kitlist::presetGroupKey();
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const bool user = index.internalId() == kUserKind;
    const QVector<soundKit> &kits = user ? ws.userKits() : ws.presetKits();
    if (index.row() >= kits.size())
        return QVariant();
    switch (index.column()) {
    // Column 0 shows a 1-based number.
    case 0: return QString::number(index.row() + 1);
    case 1: return kits.at(index.row()).name;
    // A user kit with no mark stored shows an empty string. Preset kits always show "*".
    default: return user ? ws.userMarks().value(index.row()) : QStringLiteral("*");
    }
}

bool KitListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const KitSelector kit = kitOf(index);
    // Only the name column of a user kit is editable. A second call while a rename is still
    // running is refused.
    if (role != Qt::EditRole || !kit.isUser() || index.column() != 1 || renaming)
        return false;
    const QString text = value.toString();
    // The stored name itself needs no check.
    if (text == ws.userKits().value(kit.index()).name)
        return false;
    const kitnaming::Problem problem = kitnaming::checkRenamedKitName(text);
    if (problem != kitnaming::Problem::None) {
        emit renameRefused(problem);
        // dataChanged makes the view show the stored name again after the refused text.
        emit dataChanged(index, index);
        return false;
    }
    // The flag makes the kitListChanged handler emit dataChanged instead of resetting while
    // renameUserKit runs.
    renaming = true;
    const Workspace::Edit edit(ws, windowtext::tr("Rename kit"));
    const bool renamed = ws.renameUserKit(kit.index(), text);
    renaming = false;
    return renamed;
}

Qt::ItemFlags KitListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (kitOf(index).isUser() && index.column() == 1)
        f |= Qt::ItemIsEditable;
    if (index.internalId() != kGroupRow)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

QVariant KitListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return windowtext::tr("Kit No.");
    case 1: return windowtext::tr("Kit Name");
    // The mark column has an empty header.
    default: return QString();
    }
}
