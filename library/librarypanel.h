// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYPANEL_H
#define LIBRARYPANEL_H

// One library list (the sounds or the MIDI songs): its tree (a view of the
// workspace's list), the new-group, add and remove buttons, the tree's
// context menu, files dropped from the desktop, and export of entries.

#include "app/workspace.h"
#include "library/librarymodel.h"
#include "library/removalplan.h"

#include <QObject>
#include <QSet>

class LibraryEmptyHint;
class MyTreeView;
class PreviewPlayer;
class Prompter;
class QPushButton;
class QWidget;

namespace Ui {
class MainWindow;
}

class LibraryPanel : public QObject
{
    Q_OBJECT

public:
    // The sound panel previews through `player`; the MIDI panel has none.
    LibraryPanel(Ui::MainWindow *ui, Workspace &ws, bool midi, PreviewPlayer *player, QWidget *window);

    void setPrompter(Prompter *p) { prompter = p; }
    LibraryEmptyHint *emptyHint() const { return hint; }
    bool isMidi() const { return midi; }
    LibraryModel *model() const { return listModel; }
    MyTreeView *tree() const { return view; }

    // Adds a batch to the list in one of the ways entries enter it; the
    // group that received entries is opened.
    void addFileToGroupList(strSoundOrMidiGroup *group, AddEntries mode);
    // Adds `chosen` as the add button does once its dialog has returned: the
    // duplicate question, data files as sources, the other files into the
    // group `groupName` (made at the end of the list when it does not
    // exist). False when nothing was left to add.
    bool addChosenFiles(const QString &groupName, const QStringList &chosen);
    // Files dropped on the list: into the group of `at`, or into a new group
    // on empty space. Returns the names and references of the entries that
    // are in the list afterwards, in order.
    QVector<strSoundOrMidiItem> addDroppedFiles(const QStringList &files, const QModelIndex &at);
    // Files dropped on a pad that the list does not hold yet go to the
    // "Dropped" group; returns each file's entry name (empty when refused).
    QStringList entriesForPad(const QStringList &files);
    // Whether an entry has this reference.
    bool holdsFile(const QString &file) const { return ws.findEntry(midi, file).first >= 0; }

public slots:
    // New group, add files, remove (each list's buttons carry its names).
    void addGroup();
    void addFiles();
    void removeSelection();
    void exportSelection();
    void on_btSoundAdd_clicked() { addGroup(); }
    void on_btMidiAdd_clicked() { addGroup(); }
    void on_btSoundImport_clicked() { addFiles(); }
    void on_btMidiImport_clicked() { addFiles(); }
    void on_btSoundRemove_clicked() { removeSelection(); }
    void on_btMidiRemove_clicked() { removeSelection(); }
    void on_treeViewSoundList_pressed(const QModelIndex &index) { pressed(index); }
    void on_treeViewMidiList_pressed(const QModelIndex &index) { pressed(index); }

signals:
    // A short message for the status line.
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString removalQuestion(const QVector<libraryremoval::SelectedRow> &rows, const QStringList &names);
    void pressed(const QModelIndex &index);
    void startEntryDrag();
    bool addDataFile(const QString &path);
    void noFileChosen();
    // Whether the list has a group of the user's own (not the preset group
    // nor a data file's).
    bool hasOwnGroup() const;
    void expandGroup(int row);
    bool fileDropEvent(QEvent *event);
    // The group files dropped on pads go to.
    QString droppedGroupName() const;

    Ui::MainWindow *ui;
    Workspace &ws;
    const bool midi;
    PreviewPlayer *player;
    Prompter *prompter = nullptr;
    MyTreeView *view;
    LibraryModel *listModel;
    LibraryEmptyHint *hint = nullptr;
    // What the tree shows of the list, by group key, kept across a rebuild
    // of the list: the open groups, the current row and the selected rows.
    struct Place {
        QString group;
        int entry = -1;
        int column = 0;
    };
    QSet<QString> openGroups;
    Place currentPlace;
    QVector<Place> selectedPlaces;
    Place placeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Place &place) const;
};

#endif // LIBRARYPANEL_H
