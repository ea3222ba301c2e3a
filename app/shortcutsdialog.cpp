// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcutsdialog.h"

#include "app/windowtext.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QTreeWidget>
#include <QVBoxLayout>

using windowtext::tr;

// window must not be null: its actions are read, and it becomes the dialog's parent.
ShortcutsDialog::ShortcutsDialog(QWidget *window) : QDialog(window)
{
    setObjectName(QStringLiteral("shortcutsDialog"));
    setWindowTitle(tr("Keyboard shortcuts"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("shortcutsList"));
    list->setAccessibleName(tr("Keyboard shortcuts"));
    list->setAccessibleDescription(tr("Each row: the keys, then what they do"));
    list->setColumnCount(2);
    list->setHeaderLabels({tr("Keys"), tr("Action")});
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Each item is created with list as its parent, which appends it as a top-level row that the
    // list owns. Rows therefore appear in the order add is called: the actions first, then the
    // fixed keys.
    auto add = [this](const QString &keys, const QString &what) { new QTreeWidgetItem(list, {keys, what}); };
    // The window's actions, with the keys they have now.
    for (QAction *action : window->actions()) {
        // Actions without a shortcut are left out.
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        // Every key sequence of the action, in the platform's notation; two sequences show as, for
        // example, "Ctrl+Shift+Z or Ctrl+Y" with the translated " or ".
        for (const QKeySequence &k : action->shortcuts())
            keys << k.toString(QKeySequence::NativeText);
        // Removing '&' drops mnemonic markers, so "&Open" shows as "Open".
        add(keys.join(tr(" or ")), action->text().remove(QLatin1Char('&')));
    }
    // Keys the widgets take themselves.
    add(tr("Tab, Shift+Tab"), tr("Next control, previous control"));
    add(tr("Arrow keys (on a pad)"), tr("Go to the pad beside"));
    add(tr("Space or Enter (on a pad)"), tr("Play the pad's sound"));
    add(tr("Delete (on a pad)"), tr("Clear the pad's sounds or song"));
    // The Copy and Paste keys are taken from the platform's standard keys, not written out, so
    // they match the keys the system assigns to Copy and Paste.
    add(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText) + tr(" (on a pad)"), tr("Copy the pad"));
    add(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText) + tr(" (on a pad)"),
        tr("Paste onto the pad"));
    add(tr("Menu key"), tr("The context menu of a pad or a list entry"));
    add(tr("Enter (in the search field)"), tr("Find the next match"));
    add(tr("Enter (in the kit list)"), tr("Show the kit on the pads"));
    add(tr("1 2 3 4 or [ ] (on the waveform)"), tr("Choose the trim start, fade in, fade out or trim end"));
    add(tr("Left, Right (on the waveform)"), tr("Move the marker by 1 ms, with Shift by 50 ms"));
    add(tr("Home, End (on the waveform)"), tr("Move the marker as far as it goes"));
    add(tr("Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)"), tr("Play PAD1-9"));
    add(tr("Q W E R (play mode)"), tr("Play EXT TRIG1-4"));
    add(tr("Z X (play mode)"), tr("Play FOOT SW1-2"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Wide enough for every row as the font draws it.
    const QFontMetrics fm(list->font());
    // The widths start from the header texts, so neither column is narrower than its heading.
    int keys = fm.horizontalAdvance(list->headerItem()->text(0));
    int actions = fm.horizontalAdvance(list->headerItem()->text(1));
    // rows() reads back every item, the action rows included, so the widest entry of each column
    // sets its width.
    for (const auto &row : rows()) {
        keys = qMax(keys, fm.horizontalAdvance(row.first));
        actions = qMax(actions, fm.horizontalAdvance(row.second));
    }
    // The margin is eight average character widths: half of it pads the Keys column, and twice it
    // is added to the window's width.
    const int margins = 8 * fm.averageCharWidth();
    list->setColumnWidth(0, keys + margins / 2);
    // For example, with keys 200, actions 300 and margins 56, the width is 612. With 20 rows and a
    // font height of 16, the height is (20+4)*22 = 528.
    resize(keys + actions + 2 * margins, (list->topLevelItemCount() + 4) * (fm.height() + 6));
}

QList<QPair<QString, QString>> ShortcutsDialog::rows() const
{
    QList<QPair<QString, QString>> out;
    // Reads columns 0 and 1 of each top-level item in list order.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.append({list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1)});
    return out;
}
