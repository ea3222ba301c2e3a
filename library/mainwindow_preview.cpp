// Preview of sound entries with the player below the sound tree, and search
// over both lists with the step buttons.
#include "app/mainwindow.h"
#include "library/librarygroupitem.h"
#include "library/librarynaming.h"
#include "library/librarywindow.h"
#include "library/searchstep.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QLabel>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QUrl>

namespace librarywindow {
const char *const kPlayLook = "border-image:url(:/new/prefix1/res/play4.png);";
const char *const kPressPlayLook = "border-image:url(:/new/prefix1/res/play4.png)";
} // namespace librarywindow

namespace {

using librarywindow::kPlayLook;
const char *const kPauseLook = "border-image:url(:/new/prefix1/res/pause2.png);";

// Both values are zero-padded to two digits: minutes 3 and seconds 7 give "03:07".
QString minutesSeconds(qint64 minutes, qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString positionText(qint64 ms)
{
    // Hours are dropped. 125000 ms gives minutes 2 and seconds 125 % 60 = 5, so "02:05". 3725000
    // ms gives minutes 62 % 60 = 2 and seconds 5, also "02:05".
    return minutesSeconds((ms / 60000) % 60, (ms / 1000) % 60);
}

// Sets the play look and the "Play" tooltip. With no argument, kPlayLook is used.
void setPlayLook(Ui::MainWindow *ui, const QString &look = QString::fromLatin1(kPlayLook))
{
    ui->btPlay->setStyleSheet(look);
    ui->btPlay->setToolTip(MainWindow::tr("Play"));
}

} // namespace

void MainWindow::initSoundPlay()
{
    player = new QMediaPlayer(this);
    player->setVolume(50);
    // Position updates are asked for every 10 ms, so positionChanged drives the slider and time
    // label at up to that rate.
    player->setNotifyInterval(10);
    connect(player, &QMediaPlayer::positionChanged, this, &MainWindow::updatePosition);
    connect(player, &QMediaPlayer::durationChanged, this, &MainWindow::getduration);
    connect(player, &QMediaPlayer::stateChanged, this, &MainWindow::stateChanged);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MainWindow::mediaStatusChanged);
    connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &MainWindow::showError);
    // The slider's sliderMoved reaches on_horizontalSliderPlay_sliderMoved by name.
    ui->horizontalSliderPlay->setRange(0, 100000);

    setPlayLook(ui);
    // Both names start empty, so nothing counts as loaded until on_btPlay_clicked loads a file.
    selectedSound.clear();
    loadedSound.clear();
    ui->btPlay->setEnabled(false);
    ui->btStop->setEnabled(false);

    // Search hits are plain model indexes: once rows come or go they may point
    // at other rows or at removed items, so they are dropped.
    auto dropSoundHits = [this]() {
        soundSearchHits.clear();
        soundSearchPos = 0;
        soundSearchLast = -1;
    };
    auto dropMidiHits = [this]() {
        midiSearchHits.clear();
        midiSearchPos = 0;
        midiSearchLast = -1;
    };
    // Every structural change to either model, including the library add and remove actions, drops
    // that model's hit list.
    connect(soundItemModel, &QAbstractItemModel::rowsInserted, this, dropSoundHits);
    connect(soundItemModel, &QAbstractItemModel::rowsRemoved, this, dropSoundHits);
    connect(soundItemModel, &QAbstractItemModel::modelReset, this, dropSoundHits);
    connect(soundItemModel, &QAbstractItemModel::layoutChanged, this, dropSoundHits);
    connect(midiItemModel, &QAbstractItemModel::rowsInserted, this, dropMidiHits);
    connect(midiItemModel, &QAbstractItemModel::rowsRemoved, this, dropMidiHits);
    connect(midiItemModel, &QAbstractItemModel::modelReset, this, dropMidiHits);
    connect(midiItemModel, &QAbstractItemModel::layoutChanged, this, dropMidiHits);

    ui->stackedWidget_SoundMidi->setCurrentIndex(0);
}

// Needs at least two selected indexes. The first is read as the entry name and the second as its
// file reference.
void librarywindow::choosePreviewTarget(MainWindow *w, const QString &playLook)
{
    Ui::MainWindow *ui = w->widgets();
    const QModelIndexList selected = ui->treeViewSoundList->selectionModel()->selectedIndexes();
    if (selected.size() < 2)
        return;
    const QString name = selected.at(0).data().toString().trimmed();
    const QString file = selected.at(1).data().toString().trimmed();
    if (name.isEmpty() || file.isEmpty()) {
        // A group row: nothing to preview.
        w->on_btStop_clicked();
        setPlayLook(ui, playLook);
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
        return;
    }

    setPlayLook(ui, playLook);
    librarywindow::showSongName(w, name);
    // Preset entries get their name shown but cannot be played, so playback stops and both buttons
    // are disabled. The file is still stored below, so on_btPlay_clicked can report the preset.
    if (libraryname::isPresetReference(file)) {
        w->on_btStop_clicked();
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
    } else if (w->mediaPlayer()->state() != QMediaPlayer::StoppedState) {
        w->on_btStop_clicked();
    } else {
        ui->btPlay->setEnabled(true);
    }
    w->setSelectedSoundFile(file);
}

void librarywindow::showSongName(MainWindow *w, const QString &name)
{
    // The full name stays in the fullText property and the tooltip. The visible text is elided to
    // the label's width, with at least 20 pixels. A hidden or zero-width label gets the whole
    // name.
    QLabel *label = w->widgets()->labSong;
    label->setProperty("fullText", name);
    label->setToolTip(name);
    label->setText(label->isVisible() && label->width() > 0
                       ? label->fontMetrics().elidedText(name, Qt::ElideRight, qMax(20, label->width()))
                       : name);
}

void MainWindow::searchSoundPlay()
{
    librarywindow::choosePreviewTarget(this, QString::fromLatin1(kPlayLook));
}

void MainWindow::on_btPlay_clicked()
{
    // A file is loaded only when the selected entry differs from the loaded one. Otherwise the
    // click just toggles between pause and play.
    if (selectedSound != loadedSound) {
        player->stop();
        if (libraryname::isPresetReference(selectedSound)) {
            prompter->information(tr("Error"), tr("Play preset sound is not supported!"), Prompter::Ok);
            return;
        }
        // Let go of the previous preview file before it is overwritten.
        player->setMedia(QUrl::fromLocalFile(QStringLiteral("play1.wav")));
        const QString target =
            QDir::toNativeSeparators(playPath + QDir::separator() + QStringLiteral("play.wav"));
        // getRawFile returning 0 means failure. loadedSound is then left unchanged, so the next
        // click tries to load again.
        if (getRawFile(selectedSound, target, 1) == 0) {
            prompter->information(tr("Error"), tr("Play error!"), Prompter::Ok);
            return;
        }
        player->setMedia(QUrl::fromLocalFile(target));
        loadedSound = selectedSound;
    }
    if (player->state() == QMediaPlayer::PlayingState)
        player->pause();
    else
        player->play();
}

void MainWindow::on_btStop_clicked()
{
    player->stop();
}

void MainWindow::stateChanged(QMediaPlayer::State state)
{
    switch (state) {
    // Stopping resets the stored position, the slider and the elapsed label to "00:00" and
    // disables Stop.
    case QMediaPlayer::StoppedState:
        setPlayLook(ui);
        ui->btStop->setEnabled(false);
        playPosition = 0;
        ui->horizontalSliderPlay->setValue(0);
        ui->labProcessTime->setText(positionText(0));
        break;
    case QMediaPlayer::PlayingState:
        ui->btPlay->setStyleSheet(QString::fromLatin1(kPauseLook));
        ui->btPlay->setToolTip(tr("Pause"));
        ui->btPlay->setEnabled(true);
        ui->btStop->setEnabled(true);
        break;
    case QMediaPlayer::PausedState:
        setPlayLook(ui);
        ui->btStop->setEnabled(true);
        break;
    }
}

void MainWindow::mediaStatusChanged(QMediaPlayer::MediaStatus) {}

void MainWindow::showError(QMediaPlayer::Error) {}

void MainWindow::getduration()
{
    const qint64 duration = player->duration();
    // The slider takes an int, so very long durations are clamped to INT_MAX.
    ui->horizontalSliderPlay->setMaximum(int(qMin<qint64>(duration, INT_MAX)));
    // Example: 3725000 ms gives (3725000 % 3600000) / 60000 = 2 and (3725000 % 60000) / 1000 = 5,
    // so "02:05".
    ui->labTotalTime->setText(minutesSeconds((duration % 3600000) / 60000, (duration % 60000) / 1000));
}

void MainWindow::updatePosition(qint64 position)
{
    // While the user holds the slider it is not moved, so playback updates do not fight the drag.
    // The label still follows playback.
    if (!ui->horizontalSliderPlay->isSliderDown())
        ui->horizontalSliderPlay->setValue(int(qMin<qint64>(position, INT_MAX)));
    playPosition = position;
    ui->labProcessTime->setText(positionText(position));
}

void MainWindow::on_horizontalSliderPlay_sliderMoved(int value)
{
    // The slider value is taken directly as a position in milliseconds.
    player->setPosition(value);
    playPosition = value;
    ui->labProcessTime->setText(positionText(value));
}

// ----------------------------------------------------------------------- search

namespace {

void collectHits(const QString &text, QStandardItem *group, QList<QModelIndex> *hits, int &last)
{
    // Only column 0 of the group's direct children is searched, by case-sensitive substring. last
    // ends at the index of the last hit added and stays unchanged when nothing matches.
    for (int e = 0; e < group->rowCount(); ++e) {
        const QStandardItem *entry = group->child(e, 0);
        if (entry && entry->text().contains(text)) {
            hits->append(entry->index());
            last = hits->size() - 1;
        }
    }
}

} // namespace

void MainWindow::GetSoundItem(QStandardItem *group, QList<QModelIndex> *hits)
{
    collectHits(ui->lineEdit->text().trimmed(), group, hits, soundSearchLast);
}

void MainWindow::GetMidiItem(QStandardItem *group, QList<QModelIndex> *hits)
{
    collectHits(ui->lineEdit->text().trimmed(), group, hits, midiSearchLast);
}

void MainWindow::GetSoundNode()
{
    soundSearchHits.clear();
    soundSearchPos = 0;
    soundSearchLast = -1;
    const QString text = ui->lineEdit->text().trimmed();
    for (int r = 0; r < soundItemModel->rowCount(); ++r) {
        QStandardItem *group = soundItemModel->item(r);
        if (!group)
            continue;
        // A group whose text or key equals the search text exactly is made current, and the search
        // ends there with an empty hit list.
        if (group->text() == text || librarygroup::key(group) == text) {
            ui->treeViewSoundList->setCurrentIndex(group->index());
            return;
        }
        GetSoundItem(group, &soundSearchHits);
    }
    if (soundSearchHits.isEmpty()) {
        // The not-found tip appears only while the sound page is shown. The midi search below does
        // the same only on the midi page.
        if (ui->stackedWidget_SoundMidi->currentIndex() == 0)
            prompter->information(tr("Tip"), tr("%1 sound not found.").arg(ui->lineEdit->text(), 0, QLatin1Char(' ')),
                                  Prompter::Ok);
        return;
    }
    // The first hit becomes current and is offered for preview. The midi search below only selects
    // its first hit.
    ui->treeViewSoundList->setCurrentIndex(soundSearchHits.first());
    searchSoundPlay();
}

void MainWindow::GetMidiNode()
{
    midiSearchHits.clear();
    midiSearchPos = 0;
    midiSearchLast = -1;
    const QString text = ui->lineEdit->text().trimmed();
    for (int r = 0; r < midiItemModel->rowCount(); ++r) {
        QStandardItem *group = midiItemModel->item(r);
        if (!group)
            continue;
        if (group->text() == text || librarygroup::key(group) == text) {
            ui->treeViewMidiList->setCurrentIndex(group->index());
            return;
        }
        GetMidiItem(group, &midiSearchHits);
    }
    if (midiSearchHits.isEmpty()) {
        if (ui->stackedWidget_SoundMidi->currentIndex() == 1)
            prompter->information(tr("Tip"), tr("%1 midi not found.").arg(ui->lineEdit->text(), 0, QLatin1Char(' ')),
                                  Prompter::Ok);
        return;
    }
    ui->treeViewMidiList->setCurrentIndex(midiSearchHits.first());
}

namespace {

void stepSearch(MainWindow *w, librarysearch::Direction direction)
{
    Ui::MainWindow *ui = w->widgets();
    const bool soundPage = ui->stackedWidget_SoundMidi->currentIndex() == 0;
    // The state of both lists goes to librarysearch::step. Only the shown list's position is
    // written back, and only when step returns a hit index of 0 or more.
    librarysearch::HitState sound{w->searchHits(false).size(), w->searchLastShown(false), w->searchPosition(false)};
    librarysearch::HitState midi{w->searchHits(true).size(), w->searchLastShown(true), w->searchPosition(true)};
    QTreeView *tree = soundPage ? static_cast<QTreeView *>(ui->treeViewSoundList)
                                : static_cast<QTreeView *>(ui->treeViewMidiList);
    const QModelIndex current = tree->currentIndex();
    // Tells step whether an entry, rather than a group or nothing, is currently selected in the
    // shown tree.
    const bool entryCurrent = current.isValid() && current.parent().isValid();

    librarysearch::HitState &shown = soundPage ? sound : midi;
    const int hit = librarysearch::step(shown, soundPage ? midi : sound, entryCurrent, direction);
    if (hit < 0)
        return;
    (soundPage ? w->searchPosition(false) : w->searchPosition(true)) = shown.pos;
    const QList<QModelIndex> &hits = soundPage ? w->searchHits(false) : w->searchHits(true);
    tree->setCurrentIndex(hits.at(hit));
    if (soundPage)
        w->searchSoundPlay();
}

} // namespace

void MainWindow::on_btFindPrevious_clicked()
{
    stepSearch(this, librarysearch::Direction::Previous);
}

void MainWindow::on_btFindNext_clicked()
{
    stepSearch(this, librarysearch::Direction::Next);
}
