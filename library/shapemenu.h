// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHAPEMENU_H
#define SHAPEMENU_H

// The sound library's shaping actions, in its context menu: "Sound editor"
// (shows the editor), "Normalise…" (the selected sounds, the kit on the
// board or every kit, to a peak or loudness target) and "Trim silence" for
// the selected sounds. Each is one undoable edit.

#include "app/workspace.h"
#include "library/normalisedialog.h"

#include <QObject>

#include <functional>
#include <optional>

class BackgroundJobs;
class QAction;
class QMenu;
class QTreeView;
class QWidget;

class ShapeMenu : public QObject
{
    Q_OBJECT

public:
    ShapeMenu(Workspace &ws, QTreeView *soundTree, QWidget *window);
    ~ShapeMenu() override;

    // Adds the actions to a menu (the sound tree's).
    void addActionsTo(QMenu *menu);
    QAction *editorAction() const { return editor; }
    QAction *normaliseAction() const { return normaliseSounds; }
    QAction *trimAction() const { return trimSounds; }

    // What "Normalise…" asks; tests answer in its place.
    using Ask = std::function<std::optional<NormaliseChoice>(int selected, const QString &kitName)>;
    void setAsk(Ask a) { ask = std::move(a); }

    // The sound files of the entries selected in the sound tree, each once.
    QStringList selectedFiles() const;
    // Normalises the sounds a choice names in one edit; the number of sounds set.
    int normalise(const NormaliseChoice &choice);
    // Waits for a "Trim silence" under way. For tests.
    void waitIdle();

public slots:
    void normaliseChosen();
    void trimSelected();

signals:
    void editorRequested();
    void statusMessage(const QString &text);

private:
    Workspace &ws;
    QTreeView *tree;
    QWidget *window;
    BackgroundJobs *jobs;
    Ask ask;
    QAction *editor;
    QAction *normaliseSounds;
    QAction *trimSounds;
};

#endif // SHAPEMENU_H
