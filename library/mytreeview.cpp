#include "library/mytreeview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

bool rBO = false;
QAction *MyTreeView::add_sound = nullptr;
QAction *MyTreeView::del_sound = nullptr;
QAction *MyTreeView::export_sound = nullptr;
QAction *MyTreeView::add_midi = nullptr;
QAction *MyTreeView::del_midi = nullptr;
QAction *MyTreeView::export_midi = nullptr;

// The texts belong to the window's translation context, like every other text.
void MyTreeView::createActions()
{
    if (add_sound)
        return;
    add_sound = new QAction(QCoreApplication::translate("MainWindow", "add sound group"));
    del_sound = new QAction(QCoreApplication::translate("MainWindow", "delet sound group/sound"));
    export_sound = new QAction(QCoreApplication::translate("MainWindow", "export sound"));
    add_midi = new QAction(QStringLiteral("add midi group"));
    del_midi = new QAction(QStringLiteral("delete midi group/midi"));
    export_midi = new QAction(QStringLiteral("export midi"));
}

MyTreeView::MyTreeView(QWidget *parent) : QTreeView(parent)
{
    createActions();
    contextMenu = new QMenu(this);
    contextMenu->setFixedWidth(200);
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
