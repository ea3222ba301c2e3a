// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef UNDOHISTORY_H
#define UNDOHISTORY_H

// The undo history of the window: the steps the workspace records (each the
// parts one edit touched, before and after), the undo and redo keys and
// buttons with tool tips that name the edit, and a limit of 100 steps.

#include "app/workspace.h"

#include <QObject>

class QAction;
class QToolButton;
class QUndoStack;
class QWidget;

class UndoHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLimit = 100;

    // The keys work anywhere in `window`; the two buttons follow the history.
    UndoHistory(Workspace &ws, QWidget *window, QToolButton *undoButton, QToolButton *redoButton);
    ~UndoHistory() override;

    QUndoStack *stack() const { return undoStack; }
    // Nothing is undone while a generation works on the kit list.
    void setBlocked(bool blocked);

private:
    void record(QSharedPointer<const Workspace::Step> step, const QString &name);
    void updateControls();

    Workspace &ws;
    QUndoStack *undoStack = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QToolButton *undoButton = nullptr;
    QToolButton *redoButton = nullptr;
    bool blocked = false;
};

#endif // UNDOHISTORY_H
