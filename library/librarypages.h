// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYPAGES_H
#define LIBRARYPAGES_H

// The library's two pages, sounds and MIDI songs, each a LibraryPanel: the
// buttons that switch between them (the pad board shows the page's content),
// the context menu shared by both trees, and the search field with its step
// buttons over both lists.

#include "app/workspace.h"

#include <QList>
#include <QModelIndex>
#include <QObject>

class LibraryPanel;
class PreviewPlayer;
class Prompter;
class QWidget;

namespace Ui {
class MainWindow;
}

class LibraryPages : public QObject
{
    Q_OBJECT

public:
    LibraryPages(Ui::MainWindow *ui, Workspace &ws, PreviewPlayer *player, QWidget *window);

    void setPrompter(Prompter *p);
    LibraryPanel *panel(bool midi) const { return midi ? songs : sounds; }

    // The entries the last search found in each list, and the one shown.
    QList<QModelIndex> &searchHits(bool midi) { return midi ? midiSearchHits : soundSearchHits; }
    qint32 &searchPosition(bool midi) { return midi ? midiSearchPos : soundSearchPos; }
    qint32 &searchLastShown(bool midi) { return midi ? midiSearchLast : soundSearchLast; }
    // Enter in the window: with no hits on the page shown the search field
    // keeps the focus for another try; with hits it gives the focus away.
    void enterPressed();
    // Takes the sound tree's selected row as the preview target.
    void searchSoundPlay();

public slots:
    void on_btYinSe_clicked();
    void on_btYinSe_2_clicked();
    void on_btMidi_clicked();
    void on_btMidi_2_clicked();
    void on_btFindPrevious_clicked();
    void on_btFindNext_clicked();
    // Search on Enter.
    void GetSoundNode();
    void GetMidiNode();

private:
    void connectDropsHits();
    void search(bool midi);
    void step(bool next);
    void setActions(bool sound, bool midi, bool withExport);

    Ui::MainWindow *ui;
    Workspace &ws;
    PreviewPlayer *player;
    Prompter *prompter = nullptr;
    LibraryPanel *sounds = nullptr;
    LibraryPanel *songs = nullptr;
    qint32 soundSearchPos = 0;
    qint32 midiSearchPos = 0;
    qint32 soundSearchLast = -1;
    qint32 midiSearchLast = -1;
    QList<QModelIndex> soundSearchHits;
    QList<QModelIndex> midiSearchHits;
};

#endif // LIBRARYPAGES_H
