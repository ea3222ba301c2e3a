// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarypages.h"

#include "app/prompter.h"
#include "app/windowtext.h"
#include "library/librarypanel.h"
#include "library/mytreeview.h"
#include "library/previewplayer.h"
#include "library/searchstep.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QItemSelectionModel>

using windowtext::tr;

LibraryPages::LibraryPages(Ui::MainWindow *form, Workspace &workspace, PreviewPlayer *preview,
                           QWidget *window)
    : QObject(window), ui(form), ws(workspace), player(preview)
{
    // The sound panel gets the preview player and the tree chosen by the false flag; the song
    // panel below gets no player, so presses on song rows never choose a preview target.
    sounds = new LibraryPanel(ui, ws, false, player, window);
    songs = new LibraryPanel(ui, ws, true, nullptr, window);
    // The pages own their two lists.
    sounds->setParent(this);
    songs->setParent(this);

    // btYinSe and btMidi_2 only switch the page. btYinSe_2 and btMidi also clear the search field,
    // that page's hits and its selection, and update the export actions.
    connect(ui->btYinSe, &QPushButton::clicked, this, &LibraryPages::on_btYinSe_clicked);
    connect(ui->btYinSe_2, &QPushButton::clicked, this, &LibraryPages::on_btYinSe_2_clicked);
    connect(ui->btMidi, &QPushButton::clicked, this, &LibraryPages::on_btMidi_clicked);
    connect(ui->btMidi_2, &QPushButton::clicked, this, &LibraryPages::on_btMidi_2_clicked);
    connect(ui->btFindPrevious, &QToolButton::clicked, this, &LibraryPages::on_btFindPrevious_clicked);
    connect(ui->btFindNext, &QToolButton::clicked, this, &LibraryPages::on_btFindNext_clicked);
    // Index 0 is the sound page and 1 the MIDI page; search, step and enterPressed read this index
    // to tell which list is shown.
    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
    // Hit dropping is wired before the early return, so it applies even without a scratch
    // directory.
    connectDropsHits();

    // Without the run's scratch directory nothing can be previewed or added:
    // the menu and the search stay unconnected, as the start left them.
    if (!ws.hasScratchDirectory())
        return;
    // Both trees offer the same menu; an action first shows its page.
    for (MyTreeView *view : {ui->treeViewSoundList, ui->treeViewMidiList}) {
        // The song actions start disabled; setActions turns them on when a MIDI page button is
        // used.
        view->del_midi->setEnabled(false);
        view->add_midi->setEnabled(false);
        view->export_midi->setEnabled(false);
        // Each action is connected twice: first to a page switch, then to the panel handler. Qt
        // calls slots in connection order, so the page is shown before the panel acts. Delete uses
        // the switch that keeps the selection, because removeSelection reads it.
        connect(view->add_sound, &QAction::triggered, this, &LibraryPages::on_btYinSe_2_clicked);
        connect(view->add_sound, &QAction::triggered, sounds, &LibraryPanel::addGroup);
        connect(view->del_sound, &QAction::triggered, this, &LibraryPages::on_btYinSe_clicked);
        connect(view->del_sound, &QAction::triggered, sounds, &LibraryPanel::removeSelection);
        connect(view->add_midi, &QAction::triggered, this, &LibraryPages::on_btMidi_clicked);
        connect(view->add_midi, &QAction::triggered, songs, &LibraryPanel::addGroup);
        connect(view->del_midi, &QAction::triggered, this, &LibraryPages::on_btMidi_2_clicked);
        connect(view->del_midi, &QAction::triggered, songs, &LibraryPanel::removeSelection);
        connect(view->export_sound, &QAction::triggered, sounds, &LibraryPanel::exportSelection);
        connect(view->export_midi, &QAction::triggered, songs, &LibraryPanel::exportSelection);
    }
    // Enter runs both searches, sound first; each one reports "not found" only when its own page
    // is shown.
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &LibraryPages::GetSoundNode);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &LibraryPages::GetMidiNode);
}

// Wires every row, reset and layout change of either model to reset that list's hits, position 0
// and last shown -1, the same state a new search starts from.
void LibraryPages::connectDropsHits()
{
    // Search hits are plain model indexes: once rows come or go they may
    // point at other rows, so they are dropped.
    for (bool midi : {false, true}) {
        QAbstractItemModel *model = panel(midi)->model();
        auto drop = [this, midi] {
            searchHits(midi).clear();
            searchPosition(midi) = 0;
            searchLastShown(midi) = -1;
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, drop);
        connect(model, &QAbstractItemModel::rowsRemoved, this, drop);
        connect(model, &QAbstractItemModel::modelReset, this, drop);
        connect(model, &QAbstractItemModel::layoutChanged, this, drop);
    }
}

// The prompter is handed to both panels; search and the panels use it without a check, so it must
// be set before any of them runs.
void LibraryPages::setPrompter(Prompter *p)
{
    prompter = p;
    sounds->setPrompter(p);
    songs->setPrompter(p);
}

// Applies to both trees' menus. With withExport false the export actions keep their state, so
// on_btYinSe_clicked and on_btMidi_2_clicked leave export as it was. For example, (false, true,
// true) disables add, delete and export for sounds and enables them for songs.
void LibraryPages::setActions(bool sound, bool midi, bool withExport)
{
    for (MyTreeView *view : {ui->treeViewSoundList, ui->treeViewMidiList}) {
        view->add_sound->setEnabled(sound);
        view->del_sound->setEnabled(sound);
        view->add_midi->setEnabled(midi);
        view->del_midi->setEnabled(midi);
        if (withExport) {
            view->export_sound->setEnabled(sound);
            view->export_midi->setEnabled(midi);
        }
    }
}

// Shows the sound page and keeps the search text, the hits and the selection; only the sound add
// and delete actions stay enabled.
void LibraryPages::on_btYinSe_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
    ui->btYinSe->setEnabled(false);
    ui->btMidi->setEnabled(true);
    setActions(true, false, false);
}

// Besides showing the sound page, clears the search text, the sound hits and the sound tree's
// selection, and enables sound export.
void LibraryPages::on_btYinSe_2_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
    ui->lineEdit->clear();
    soundSearchHits.clear();
    ui->treeViewSoundList->clearSelection();
    ui->btYinSe->setEnabled(false);
    ui->btMidi->setEnabled(true);
    setActions(true, false, true);
}

// MIDI page counterpart of on_btYinSe_2_clicked: clears the field, the MIDI hits and the MIDI
// selection, and enables only song actions, including export.
void LibraryPages::on_btMidi_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(1);
    ui->lineEdit->clear();
    midiSearchHits.clear();
    ui->treeViewMidiList->clearSelection();
    ui->btMidi_2->setEnabled(false);
    ui->btYinSe_2->setEnabled(true);
    setActions(false, true, true);
}

// Shows the MIDI page without clearing anything and leaves the export actions unchanged.
void LibraryPages::on_btMidi_2_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(1);
    ui->btYinSe_2->setEnabled(true);
    ui->btMidi_2->setEnabled(false);
    setActions(false, true, false);
}

// --------------------------------------------------------------------- search

void LibraryPages::searchSoundPlay()
{
    // The first two selected cells are passed, trimmed, as the entry's name and second column.
    // With fewer than two cells, or with no player, nothing happens.
    const QModelIndexList selected = ui->treeViewSoundList->selectionModel()->selectedIndexes();
    if (selected.size() < 2 || !player)
        return;
    player->chooseEntry(selected.at(0).data().toString().trimmed(),
                        selected.at(1).data().toString().trimmed(),
                        QString::fromLatin1(PreviewPlayer::kPlayLook));
}

// Group rows are checked first: a group whose text or key exactly equals the trimmed text becomes
// current at once, and the hit list stays empty. Otherwise every entry whose text contains the
// search text is collected in tree order. For example, "kick" with "kick1" in group 0 and "kick2"
// in group 2 gives two hits, last shown 1, position 0, and "kick1" made current. Empty text is
// contained in every entry's text.
void LibraryPages::search(bool midi)
{
    QList<QModelIndex> &hits = searchHits(midi);
    hits.clear();
    searchPosition(midi) = 0;
    searchLastShown(midi) = -1;
    LibraryModel *model = panel(midi)->model();
    QTreeView *tree = panel(midi)->tree();
    const QString text = ui->lineEdit->text().trimmed();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->groupIndex(g);
        if (group.data().toString() == text || group.data(LibraryModel::kKeyRole).toString() == text) {
            tree->setCurrentIndex(group);
            return;
        }
        for (int e = 0; e < model->rowCount(group); ++e) {
            const QModelIndex entry = model->entryIndex(g, e);
            if (entry.data().toString().contains(text)) {
                hits.append(entry);
                // After the scan this equals hits.size() - 1, the index of the last hit.
                searchLastShown(midi) = hits.size() - 1;
            }
        }
    }
    if (hits.isEmpty()) {
        // A miss is told only if this list's page is shown, so the other list's silent miss on the
        // same Enter stays quiet; the message quotes the untrimmed field text.
        if (ui->stackedWidget_SoundMidi->currentIndex() == (midi ? 1 : 0))
            prompter->information(tr("Tip"),
                                  (midi ? tr("%1 midi not found.") : tr("%1 sound not found."))
                                      .arg(ui->lineEdit->text(), 0, QLatin1Char(' ')),
                                  Prompter::Ok);
        return;
    }
    // The first hit becomes current; a sound hit is also taken as the preview target.
    tree->setCurrentIndex(hits.first());
    if (!midi)
        searchSoundPlay();
}

void LibraryPages::GetSoundNode()
{
    search(false);
}

void LibraryPages::GetMidiNode()
{
    search(true);
}

void LibraryPages::step(bool next)
{
    // Builds snapshots of both lists' hit count, last shown and position. librarysearch::step
    // picks a hit index from the shown list's state, the other list's state, whether an entry row
    // is current, and the direction. A negative index means nothing is shown.
    const bool midi = ui->stackedWidget_SoundMidi->currentIndex() != 0;
    librarysearch::HitState sound{soundSearchHits.size(), soundSearchLast, soundSearchPos};
    librarysearch::HitState songState{midiSearchHits.size(), midiSearchLast, midiSearchPos};
    QTreeView *tree = panel(midi)->tree();
    const QModelIndex current = tree->currentIndex();
    // True only for an entry row, meaning a valid index with a valid parent. A group row or no
    // current row gives false.
    const bool entryCurrent = current.isValid() && current.parent().isValid();
    librarysearch::HitState &shown = midi ? songState : sound;
    const int hit = librarysearch::step(shown, midi ? sound : songState, entryCurrent,
                                        next ? librarysearch::Direction::Next
                                             : librarysearch::Direction::Previous);
    if (hit < 0)
        return;
    // shown refers to the local snapshot, so its position after the call is copied back; only the
    // shown list's position is written.
    searchPosition(midi) = shown.pos;
    tree->setCurrentIndex(searchHits(midi).at(hit));
    if (!midi)
        searchSoundPlay();
}

void LibraryPages::on_btFindPrevious_clicked()
{
    step(false);
}

void LibraryPages::on_btFindNext_clicked()
{
    step(true);
}

void LibraryPages::enterPressed()
{
    // Any page index other than 0 counts as MIDI, as in step.
    const bool midi = ui->stackedWidget_SoundMidi->currentIndex() != 0;
    if (searchHits(midi).isEmpty())
        ui->lineEdit->setFocus();
    else
        ui->lineEdit->clearFocus();
}
