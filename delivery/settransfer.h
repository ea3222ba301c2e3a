// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETTRANSFER_H
#define SETTRANSFER_H

// "Export set…" and "Import set…" for the window: the archive work runs on a
// worker thread behind a progress dialog with Cancel; an import is checked
// whole before anything changes, its samples unpacked into the folder the
// user chose, and the kits and lists merged into the workspace as one
// undoable edit (the store then writes the files).

#include "app/prompter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QWidget;
class Workspace;
class WorkspaceStore;

class SetTransfer : public QObject
{
    Q_OBJECT

public:
    // store: flushed before an export reads the data directory's files.
    SetTransfer(Workspace &ws, WorkspaceStore *store, const QString &dataDir, QWidget *parent);
    void setPrompter(Prompter *p) { prompter = p; }

    // Each asks for its files through the prompter; true when done.
    bool exportSet();
    bool importSet();
    // The same without asking, for tests and drops.
    bool exportTo(const QString &setPath);
    bool importFrom(const QString &setPath, const QString &folder);

signals:
    void statusMessage(const QString &text);

private:
    // Runs work on a worker thread, spinning the event loop with a progress
    // dialog whose Cancel sets the flag.
    void runWithProgress(const QString &label, const std::function<void()> &work);

    Workspace &ws;
    WorkspaceStore *store;
    QString dataDir;
    QWidget *parentWidget;
    Prompter *prompter = nullptr;
    std::atomic_bool cancel{false};
};

#endif // SETTRANSFER_H
