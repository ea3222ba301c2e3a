#ifndef KITLISTROWS_H
#define KITLISTROWS_H

// Rows of the kit list's model: its group rows, found by their key, and the
// three cells of one kit (number, name, mark).

#include "kits/kitlist.h"

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>

namespace kitlistrows {

inline bool isGroup(const QStandardItem *item, const QString &key)
{
    return item && item->data(kitlist::kGroupKeyRole).toString() == key;
}

// The top-level row of the group `key`, or nullptr.
inline QStandardItem *findGroup(QStandardItemModel *model, const QString &key)
{
    for (int r = 0; model && r < model->rowCount(); ++r) {
        QStandardItem *item = model->item(r, 0);
        if (isGroup(item, key))
            return item;
    }
    return nullptr;
}

inline QList<QStandardItem *> kitRow(int number, const QString &name, const QString &mark,
                                     bool nameEditable)
{
    auto *num = new QStandardItem(QString::number(number));
    auto *nameItem = new QStandardItem(name);
    auto *markItem = new QStandardItem(mark);
    num->setEditable(false);
    nameItem->setEditable(nameEditable);
    markItem->setEditable(false);
    return {num, nameItem, markItem};
}

} // namespace kitlistrows

#endif // KITLISTROWS_H
