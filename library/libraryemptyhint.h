// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYEMPTYHINT_H
#define LIBRARYEMPTYHINT_H

// What an empty library shows: a line saying how to fill it, and an Add
// button, over the list's empty area. It goes as soon as the list holds an
// entry, and comes back when the last one is removed.

#include <QObject>

class QAbstractItemView;
class QLabel;
class QPushButton;
class QWidget;
class Workspace;

class LibraryEmptyHint : public QObject
{
    Q_OBJECT

public:
    LibraryEmptyHint(QAbstractItemView *view, Workspace &ws, bool midi, QObject *parent = nullptr);

    QWidget *widget() const { return box; }
    QPushButton *addButton() const { return add; }

signals:
    void addRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void place();

    QAbstractItemView *view;
    Workspace &ws;
    bool midi;
    QWidget *box = nullptr;
    QLabel *text = nullptr;
    QPushButton *add = nullptr;
};

#endif // LIBRARYEMPTYHINT_H
