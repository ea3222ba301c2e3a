// The library trees: pressing an entry (preview target and drag start) and
// the buttons that switch between the sound page and the MIDI page.
#include "app/mainwindow.h"
#include "library/librarywindow.h"
#include "library/mytreeview.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>

#include <memory>

namespace {

// Drags the pressed entry (name and file reference) towards the pad board.
void startEntryDrag(MainWindow *w, QTreeView *tree)
{
    const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
    if (selected.size() < 2)
        return;
    // What is dragged is the model's to say.
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(selected));
    // A right-button press opened the context menu: nothing is dragged.
    if (!data || rBO)
        return;
    auto *drag = new QDrag(w);
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction);
}

// Both views offer the same menu, so both follow the page shown.
void setActions(Ui::MainWindow *ui, bool sound, bool midi, bool withExport)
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

} // namespace

void MainWindow::on_treeViewSoundList_pressed(const QModelIndex &)
{
    librarywindow::choosePreviewTarget(this, QString::fromLatin1(librarywindow::kPressPlayLook));
    startEntryDrag(this, ui->treeViewSoundList);
}

void MainWindow::on_treeViewMidiList_pressed(const QModelIndex &)
{
    startEntryDrag(this, ui->treeViewMidiList);
}

void MainWindow::on_btYinSe_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
    ui->btYinSe->setEnabled(false);
    ui->btMidi->setEnabled(true);
    setActions(ui, true, false, false);
    on_treeViewKitList_clicked(ui->treeViewKitList->currentIndex());
}

void MainWindow::on_btYinSe_2_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
    ui->lineEdit->clear();
    soundSearchHits.clear();
    ui->treeViewSoundList->clearSelection();
    ui->btYinSe->setEnabled(false);
    ui->btMidi->setEnabled(true);
    setActions(ui, true, false, true);
    on_treeViewKitList_clicked(ui->treeViewKitList->currentIndex());
}

void MainWindow::on_btMidi_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(1);
    ui->lineEdit->clear();
    midiSearchHits.clear();
    ui->treeViewMidiList->clearSelection();
    ui->btMidi_2->setEnabled(false);
    ui->btYinSe_2->setEnabled(true);
    setActions(ui, false, true, true);
    on_treeViewKitList_clicked(ui->treeViewKitList->currentIndex());
}

void MainWindow::on_btMidi_2_clicked()
{
    ui->stackedWidget_SoundMidi->setCurrentIndex(1);
    ui->btYinSe_2->setEnabled(true);
    ui->btMidi_2->setEnabled(false);
    setActions(ui, false, true, false);
    on_treeViewKitList_clicked(ui->treeViewKitList->currentIndex());
}
