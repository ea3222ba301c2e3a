// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSPACESTORE_H
#define WORKSPACESTORE_H

// The user's files of a workspace: the workspace file (the kit list) and the
// two library lists in the data directory. The store reads them into the
// workspace at start, keeping a file that cannot be read aside, and writes
// each one again when an edit changed what it holds: once per edit, on a
// writer thread, so an edit never waits for the disk.

#include "app/workspace.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class StoreWriter;
struct StoreReading;

class WorkspaceStore : public QObject
{
    Q_OBJECT

public:
    // The files live in `directory` (the data directory).
    WorkspaceStore(Workspace &ws, const QString &directory, QObject *parent = nullptr);
    ~WorkspaceStore() override;

    QString workspaceFile() const { return kitsPath; }
    QString dataFilesFile() const { return dataFilesPath; }
    QString listFile(bool midi) const { return midi ? midiPath : soundPath; }

    // A store that never writes into its folder (the folder's lock could not
    // be made): edits are kept in the window and their files named as
    // unsaved. Set before load().
    void setReadOnly(bool on) { readOnly = on; }
    bool isReadOnly() const { return readOnly; }

    // Reads the three files into the workspace; without a workspace file the
    // kit list starts with one user kit "NewKit". From here on every edit
    // is written.
    void load();
    // Starts reading the kit list and the two library lists on a thread of
    // their own, so that the window is built meanwhile; load() waits for it
    // and takes what was read. Without it load() reads them itself.
    void startReading();
    // What went wrong while loading, as texts for the user (shown once).
    QStringList takeProblems();

    // Writes every file now (the window's close), and waits for it.
    void saveAll();
    // Waits until what was asked to be written is on disk.
    void flush();
    // False when the last write of a file failed.
    bool lastWriteOk() const;
    // The files whose last write failed.
    QStringList unsavedFiles() const;
    // Writes every file into another folder (the data folder could not be
    // written); false, with *reason, when that failed too.
    bool saveAllTo(const QString &folder, QString *reason);

signals:
    // A write failed: the file and the system's reason. Every file written
    // again after a failure reports saved().
    void writeFailed(const QString &file, const QString &reason);
    void saved(const QString &file);

private:
    void edited(Workspace::Parts parts);
    void keepDamagedFileAside(const QString &path);
    void writeKits();
    void writeList(bool midi);
    void writeDataFiles();
    // The data files of the last run, read again into `state` with their groups.
    void loadDataFiles(Workspace::State &state);

    Workspace &ws;
    QString kitsPath;
    QString soundPath;
    QString midiPath;
    QString dataFilesPath;
    bool ready = false;
    bool readOnly = false;
    // Read-only: the files an edit changed since the start.
    QSet<QString> held;
    QStringList problems;
    // Files that could not be read nor kept aside: never written this run.
    QStringList untouchable;
    std::unique_ptr<StoreWriter> writer;
    std::unique_ptr<StoreReading> reading;
};

#endif // WORKSPACESTORE_H
