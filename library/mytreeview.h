#ifndef MYTREEVIEW_H
#define MYTREEVIEW_H

// The tree view of the sound and MIDI libraries, with the shared context menu.

#include <QTreeView>

class QAction;
class QMenu;

class MyTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit MyTreeView(QWidget *parent = nullptr);

    // Context actions shared by both views, made once at program start.
    static QAction *add_sound;
    static QAction *del_sound;
    static QAction *export_sound;
    static QAction *add_midi;
    static QAction *del_midi;
    static QAction *export_midi;
    static void createActions();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QMenu *contextMenu = nullptr;
};

// True while the last mouse press on either library view was a right-button press.
extern bool rBO;

#endif // MYTREEVIEW_H
