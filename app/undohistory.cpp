// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undohistory.h"

#include "app/windowtext.h"

#include <QAction>
#include <QToolButton>
#include <QUndoStack>
#include <QWidget>

using windowtext::tr;

namespace {

// An undo command that holds one shared Step and hands it to Workspace::apply, with true for undo
// and false for redo.
class WorkspaceStep : public QUndoCommand
{
public:
    WorkspaceStep(Workspace &workspace, const QString &name, QSharedPointer<const Workspace::Step> s)
        : QUndoCommand(name), ws(workspace), step(std::move(s))
    {
    }
    void undo() override { ws.apply(*step, true); }
    void redo() override
    {
        // Pushed after the edit was made: the first redo has nothing to do.
        if (done)
            ws.apply(*step, false);
        // push() calls redo() at once; done makes that first call do nothing, and later redos
        // apply the step again.
        done = true;
    }

private:
    // A reference: the workspace must outlive every command, which the destructor ensures.
    Workspace &ws;
    QSharedPointer<const Workspace::Step> step;
    bool done = false;
};

} // namespace

UndoHistory::UndoHistory(Workspace &workspace, QWidget *window, QToolButton *undoBt,
                         QToolButton *redoBt)
    : QObject(window), ws(workspace), undoButton(undoBt), redoButton(redoBt)
{
    undoStack = new QUndoStack(this);
    // Once kLimit commands are stored, QUndoStack drops the oldest as new ones are pushed.
    undoStack->setUndoLimit(kLimit);
    undoAction = new QAction(tr("Undo"), this);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = new QAction(tr("Redo"), this);
    // Two redo keys. shortcut() returns only the first, so the tool tip shows Ctrl+Shift+Z.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {undoAction, redoAction}) {
        action->setEnabled(false);
        // WindowShortcut: the keys work while any widget in the window has focus.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(undoButton, &QToolButton::clicked, undoStack, &QUndoStack::undo);
    connect(redoButton, &QToolButton::clicked, undoStack, &QUndoStack::redo);
    // indexChanged follows every push, undo and redo, so the controls and tool tips stay current.
    connect(undoStack, &QUndoStack::indexChanged, this, &UndoHistory::updateControls);
    // Each step the workspace records becomes one command on the stack.
    connect(&ws, &Workspace::stepRecorded, this, &UndoHistory::record);
    // At the start the stack is empty, so both keys and both buttons start disabled.
    updateControls();
}

UndoHistory::~UndoHistory()
{
    // The steps go before the workspace they refer to can.
    delete undoStack;
    // With the stack null, an updateControls call that arrives during teardown returns early.
    undoStack = nullptr;
}

void UndoHistory::record(QSharedPointer<const Workspace::Step> step, const QString &name)
{
    undoStack->push(new WorkspaceStep(ws, name, std::move(step)));
}

void UndoHistory::setBlocked(bool b)
{
    // Blocking only disables the keys and buttons; the tool tips still name the edits.
    blocked = b;
    updateControls();
}

void UndoHistory::updateControls()
{
    if (!undoStack)
        return;
    const bool canUndo = undoStack->canUndo() && !blocked;
    const bool canRedo = undoStack->canRedo() && !blocked;
    undoAction->setEnabled(canUndo);
    redoAction->setEnabled(canRedo);
    undoButton->setEnabled(canUndo);
    redoButton->setEnabled(canRedo);
    // The tool tips name the edit the button takes back or makes again.
    // ... and the key that does the same.
    const auto withKey = [](const QString &tip, const QAction *action) {
        return QStringLiteral("%1 (%2)").arg(tip, action->shortcut().toString(QKeySequence::NativeText));
    };
    // For example "Undo: Rename kit (Ctrl+Z)"; undoText() is the name given to record().
    undoButton->setToolTip(withKey(undoStack->canUndo() ? tr("Undo: %1").arg(undoStack->undoText())
                                                        : tr("Nothing to undo"),
                                   undoAction));
    redoButton->setToolTip(withKey(undoStack->canRedo() ? tr("Redo: %1").arg(undoStack->redoText())
                                                        : tr("Nothing to redo"),
                                   redoAction));
}
