// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/mytreeview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

// Set on every press in any of these views: true only for a press with the right button alone.
// startEntryDrag reads it to skip the drag.
bool rBO = false;

// The texts belong to the window's translation context, like every other text.
MyTreeView::MyTreeView(QWidget *parent)
    : QTreeView(parent),
      add_sound(new QAction(QCoreApplication::translate("MainWindow", "add sound group"), this)),
      del_sound(new QAction(QCoreApplication::translate("MainWindow", "delet sound group/sound"), this)),
      export_sound(new QAction(QCoreApplication::translate("MainWindow", "export sound"), this)),
      add_midi(new QAction(QCoreApplication::translate("MainWindow", "add midi group"), this)),
      del_midi(new QAction(QCoreApplication::translate("MainWindow", "delete midi group/midi"), this)),
      export_midi(new QAction(QCoreApplication::translate("MainWindow", "export midi"), this))
{
    // The menu is a child of the view, so Qt deletes it together with the view.
    contextMenu = new QMenu(this);
    // At least as wide as it was drawn, wider for a large font.
    contextMenu->setMinimumWidth(200);
    contextMenu->addAction(add_sound);
    contextMenu->addAction(del_sound);
    contextMenu->addAction(export_sound);
    contextMenu->addSeparator();
    contextMenu->addAction(add_midi);
    contextMenu->addAction(del_midi);
    contextMenu->addAction(export_midi);
}

void MyTreeView::mousePressEvent(QMouseEvent *event)
{
    // The exact comparison means a press with both right and left buttons takes the else branch.
    // The menu runs modally before the base handler. A press on an empty area clears the
    // selection. The base handler runs after either branch.
    if (event->buttons() == Qt::RightButton) {
        rBO = true;
        contextMenu->exec(event->globalPos());
    } else {
        rBO = false;
        if (!indexAt(event->pos()).isValid())
            clearSelection();
    }
    QTreeView::mousePressEvent(event);
}
