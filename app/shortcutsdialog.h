// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHORTCUTSDIALOG_H
#define SHORTCUTSDIALOG_H

// The keyboard shortcuts: those of the window's actions, as they are set,
// and the keys the pads, the lists and play mode take.

#include <QDialog>

class QTreeWidget;

class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    // Lists the shortcuts of `window`'s actions and the fixed keys.
    explicit ShortcutsDialog(QWidget *window);

    QTreeWidget *table() const { return list; }
    // Rows of the list: keys, then what they do.
    QList<QPair<QString, QString>> rows() const;

private:
    QTreeWidget *list = nullptr;
};

#endif // SHORTCUTSDIALOG_H
