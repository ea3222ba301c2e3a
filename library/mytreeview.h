// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MYTREEVIEW_H
#define MYTREEVIEW_H

// The tree view of the sound and MIDI libraries, with its context menu.

#include <QList>
#include <QTreeView>

class QAction;
class QMenu;

class MyTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit MyTreeView(QWidget *parent = nullptr);

    // The context actions of this view, owned by it. Each view's menu offers
    // all six; the window connects and enables them for both views alike.
    QAction *const add_sound;
    QAction *const del_sound;
    QAction *const export_sound;
    QAction *const add_midi;
    QAction *const del_midi;
    QAction *const export_midi;
    // The context menu, for panels that add actions of their own.
    QMenu *menu() const { return contextMenu; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QMenu *contextMenu = nullptr;
};

// True while the last mouse press on either library view was a right-button press.
extern bool rBO;

#endif // MYTREEVIEW_H
