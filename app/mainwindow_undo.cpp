// The undo history: each edit of the kit list, the pads or the library is
// recorded as the workspace's state before and after it, and undo or redo
// puts one of the two back whole.
#include "app/mainwindow.h"
#include "library/librarygroupitem.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTreeView>
#include <QUndoStack>

namespace {

class WorkspaceStep : public QUndoCommand
{
public:
    WorkspaceStep(Workspace *workspace, const QString &name, Workspace::State stateBefore,
                  Workspace::State stateAfter)
        : QUndoCommand(name), ws(workspace), before(std::move(stateBefore)),
          after(std::move(stateAfter))
    {
    }
    void undo() override { ws->restore(before); }
    void redo() override
    {
        // Pushed after the edit was made: the first redo has nothing to do.
        if (done)
            ws->restore(after);
        done = true;
    }

private:
    Workspace *ws;
    Workspace::State before;
    Workspace::State after;
    bool done = false;
};

// The names of the groups of a tree that are open.
QSet<QString> expandedGroups(const QTreeView *view, const QStandardItemModel *model)
{
    QSet<QString> open;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (view->isExpanded(model->index(r, 0)))
            open.insert(librarygroup::key(model->item(r)));
    }
    return open;
}

void expandGroups(QTreeView *view, const QStandardItemModel *model, const QSet<QString> &open)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        if (open.contains(librarygroup::key(model->item(r))))
            view->expand(model->index(r, 0));
    }
}

} // namespace

MainWindow::Edit::Edit(MainWindow *window, const QString &name) : w(window)
{
    w->beginEdit(name);
}

MainWindow::Edit::~Edit()
{
    w->endEdit();
}

void MainWindow::initUndo()
{
    undoStack = new QUndoStack(this);
    undoAction = new QAction(tr("Undo"), this);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = new QAction(tr("Redo"), this);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {undoAction, redoAction}) {
        action->setEnabled(false);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(ui->btUndo, &QToolButton::clicked, undoStack, &QUndoStack::undo);
    connect(ui->btRedo, &QToolButton::clicked, undoStack, &QUndoStack::redo);

    // The buttons and keys follow the history.
    connect(undoStack, &QUndoStack::indexChanged, this, &MainWindow::updateUndoControls);
    updateUndoControls();
    connect(ws, &Workspace::restored, this, &MainWindow::showState);
}

void MainWindow::updateUndoControls()
{
    if (!undoStack)
        return;
    // Nothing is undone while a generation works on the kit list.
    const bool canUndo = undoStack->canUndo() && !generationRunning;
    const bool canRedo = undoStack->canRedo() && !generationRunning;
    undoAction->setEnabled(canUndo);
    redoAction->setEnabled(canRedo);
    ui->btUndo->setEnabled(canUndo);
    ui->btRedo->setEnabled(canRedo);
    // The tool tips name the edit the button takes back or makes again.
    ui->btUndo->setToolTip(undoStack->canUndo() ? tr("Undo: %1").arg(undoStack->undoText())
                                                : tr("Nothing to undo"));
    ui->btRedo->setToolTip(undoStack->canRedo() ? tr("Redo: %1").arg(undoStack->redoText())
                                                : tr("Nothing to redo"));
}

void MainWindow::syncLibrary()
{
    updateSoundGroupList(soundItemModel, ws->soundGroups);
    updateSoundGroupList(midiItemModel, ws->midiGroups);
}

void MainWindow::beginEdit(const QString &name)
{
    if (openEdits++ > 0)
        return;
    // The workspace's lists match the models after every finished edit, so
    // this is the state before, even for a rename the model has already taken.
    stateBeforeEdit = ws->state();
    openEditName = name;
}

void MainWindow::endEdit()
{
    if (--openEdits > 0)
        return;
    syncLibrary();
    Workspace::State after = ws->state();
    // Redrawing a state undo put back is not an edit of its own.
    if (!showingState && !stateBeforeEdit.sameAs(after) && undoStack)
        undoStack->push(new WorkspaceStep(ws, openEditName, std::move(stateBeforeEdit), std::move(after)));
    stateBeforeEdit = Workspace::State();
}

void MainWindow::showState(const Workspace::State &state)
{
    showingState = true;
    // The kit list and the board.
    showRestoredKits(state.presetKits, state.userKits, state.userMarks, state.userGroup, state.curKit);

    // The two library trees, with the groups that were open still open.
    const struct {
        QStandardItemModel *model;
        QTreeView *view;
        const QVector<soundfilexml::strSoundGroup> &groups;
        const QString &presetGroup;
    } lists[] = {{soundItemModel, ui->treeViewSoundList, state.soundGroups, state.presetSoundGroup},
                 {midiItemModel, ui->treeViewMidiList, state.midiGroups, state.presetMidiGroup}};
    for (const auto &list : lists) {
        const QSet<QString> open = expandedGroups(list.view, list.model);
        list.model->removeRows(0, list.model->rowCount());
        soundListToItemModel(list.groups, list.model);
        // The entries of the preset group keep their names, as when it was added.
        for (int r = 0; r < list.model->rowCount() && !list.presetGroup.isEmpty(); ++r) {
            QStandardItem *group = list.model->item(r);
            if (librarygroup::key(group) != list.presetGroup)
                continue;
            for (int e = 0; e < group->rowCount(); ++e)
                group->child(e, 0)->setEditable(false);
        }
        expandGroups(list.view, list.model, open);
    }
    reapplyUnconvertibleMarks();

    kitListChanged();
    libraryChanged();
    scheduleCapacityLine();
    showingState = false;
}
