// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The main window: the form, and the panels over one Workspace that it
// wires together: the kit list, the pad board, the library pages, the
// preview player, the capacity line and the generation runner. The panels
// handle their own widgets and events and follow the workspace's signals;
// the store keeps the user's files, the history undoes edits.

#include "app/prompter.h"
#include "app/workspace.h"

#include <QMainWindow>

#include <memory>

class AppMenu;
class CapacityLine;
class ClipMarks;
class CheckPanel;
class DeliveryMenu;
class GenerationRunner;
class KitListPanel;
class LibraryPages;
class PadBoard;
class PadProblemMarks;
class PlayMode;
class PreviewPlayer;
class ShapeMenu;
class SoundEditorPanel;
class QCloseEvent;
class QDockWidget;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class UndoHistory;
class WorkspaceStore;

QT_BEGIN_NAMESPACE
namespace Ui {
class MainWindow;
}
QT_END_NAMESPACE

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window shows and edits `workspace`, which must outlive it; without
    // one it makes its own. The user's files are read from the data
    // directory into the workspace here.
    explicit MainWindow(Workspace *workspace, QWidget *parent = nullptr);
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace *workspace() const { return ws; }
    // Message boxes and dialogs go through the prompter; tests install a
    // ScriptedPrompter (the window does not take ownership of it).
    void setPrompter(Prompter *p);
    Prompter *currentPrompter() const { return prompter; }
    // The widget tree, for tests.
    Ui::MainWindow *widgets() const { return ui; }

    // The panels.
    KitListPanel *kitList() const { return kits; }
    PadBoard *board() const { return padBoard; }
    PlayMode *playMode() const { return play; }
    LibraryPages *library() const { return pages; }
    PreviewPlayer *player() const { return preview; }
    CapacityLine *capacityLine() const { return capacity; }
    CheckPanel *checkPanel() const { return check; }
    GenerationRunner *generation() const { return runner; }
    UndoHistory *history() const { return undo; }
    WorkspaceStore *store() const { return files.get(); }
    DeliveryMenu *delivery() const { return deliveryMenu; }
    PadProblemMarks *padProblemMarks() const { return padProblems; }
    // The sound editor and its dock are made at their first use.
    SoundEditorPanel *soundEditor() const;
    QDockWidget *soundEditorDock() const;
    ShapeMenu *shapeMenu() const { return shapeActions; }
    ClipMarks *clipMarks() const { return clips; }
    AppMenu *appMenu() const { return menu; }

    QString interfaceFont() const { return uiFontFamily; }
    // The status line's mark while a user file could not be written.
    QLabel *notSavedMark() const { return notSaved; }

public slots:
    // A short message on the status line.
    void showStatus(const QString &text, int timeout = 8000);
    // Shows, once, what went wrong with the user's files at start-up.
    void reportStartupProblems();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Closing during a generation cancels it first, then closes.
    void closeEvent(QCloseEvent *event) override;
    // Data files dropped anywhere on the window are imported.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void initDisplay();
    // Names for screen readers and the Tab order.
    void initKeyboard();
    void saveFailed(const QString &file, const QString &reason);
    void fileSaved();
    // Asks what to do with changes the data folder did not take; false keeps
    // the window open.
    bool closeWithUnsavedFiles();
    bool takesDataFileDrag(QDragMoveEvent *e) const;
    // Makes the sound editor's dock, hidden, showing the library's current sound.
    void makeSoundEditor();

    Ui::MainWindow *ui = nullptr;
    std::unique_ptr<Workspace> ownWorkspace;
    Workspace *ws = nullptr;
    std::unique_ptr<WorkspaceStore> files;
    Prompter *prompter = nullptr;
    std::unique_ptr<Prompter> ownPrompter;
    QString uiFontFamily;
    QStringList startupProblems;
    QLabel *notSaved = nullptr;
    bool saveFailureShown = false;

    KitListPanel *kits = nullptr;
    PadBoard *padBoard = nullptr;
    PlayMode *play = nullptr;
    LibraryPages *pages = nullptr;
    PreviewPlayer *preview = nullptr;
    CapacityLine *capacity = nullptr;
    CheckPanel *check = nullptr;
    GenerationRunner *runner = nullptr;
    UndoHistory *undo = nullptr;
    DeliveryMenu *deliveryMenu = nullptr;
    PadProblemMarks *padProblems = nullptr;
    SoundEditorPanel *shapeEditor = nullptr;
    QDockWidget *editorDock = nullptr;
    ShapeMenu *shapeActions = nullptr;
    ClipMarks *clips = nullptr;
    AppMenu *menu = nullptr;
};

#endif // MAINWINDOW_H
