// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/previewplayer.h"

#include <QBoxLayout>

#include "app/prompter.h"
#include "app/windowtext.h"
#include "content/collect.h"
#include "library/librarynaming.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QEvent>
#include <QUrl>

using windowtext::tr;

const char *const PreviewPlayer::kPlayLook = "border-image:url(:/new/prefix1/res/play4.png);";
// Same image as kPlayLook but without the trailing semicolon, so the two strings compare unequal
// while they look the same.
const char *const PreviewPlayer::kPressPlayLook = "border-image:url(:/new/prefix1/res/play4.png)";

namespace {

const char *const kPauseLook = "border-image:url(:/new/prefix1/res/pause2.png);";
const char *const kSliderStyle =
    "QSlider::groove:horizontal{height:2px; left:0px; right:0px; border:0px; "
    "border-radius:1px; background:rgb(255,255,255);}"
    "QSlider::handle:horizontal{width:12px; background:rgb(255,255,255); "
    "border-radius:6px; margin:-5px 0px;}"
    "QSlider::sub-page:horizontal{background:#4C85FB; border:0px; border-radius:1px;}";

QString minutesSeconds(qint64 minutes, qint64 seconds)
{
    // Both fields are zero-padded to two digits: minutesSeconds(3, 7) gives "03:07".
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString positionText(qint64 ms)
{
    // Minutes wrap at the hour. For 3,725,000 ms: 62 minutes becomes 2 and 3725 seconds becomes 5,
    // giving "02:05".
    return minutesSeconds((ms / 60000) % 60, (ms / 1000) % 60);
}

} // namespace

// Wires up the buttons and the slider, swaps the time labels, sets the idle state and makes the
// play directory. The QMediaPlayer itself is left to media().
PreviewPlayer::PreviewPlayer(Ui::MainWindow *form, Workspace &workspace, QWidget *window)
    : QObject(window), ui(form), ws(workspace)
{
    // The player's signals carry these enums to queued connections.
    qRegisterMetaType<QMediaPlayer::State>("QMediaPlayer::State");
    qRegisterMetaType<QMediaPlayer::MediaStatus>("QMediaPlayer::MediaStatus");
    qRegisterMetaType<QMediaPlayer::Error>("QMediaPlayer::Error");

    connect(ui->btPlay, &QAbstractButton::clicked, this, &PreviewPlayer::on_btPlay_clicked);
    connect(ui->btStop, &QAbstractButton::clicked, this, &PreviewPlayer::on_btStop_clicked);
    connect(ui->horizontalSliderPlay, &QSlider::sliderMoved, this,
            &PreviewPlayer::on_horizontalSliderPlay_sliderMoved);
    // Elapsed time on the left of the slider, the total on the right.
    if (QBoxLayout *row = ui->horizontalLayout_5) {
        // Each label goes to the other's old index. This runs only when both are found with the
        // total on the left, so any other arrangement is left alone.
        const int left = row->indexOf(ui->labTotalTime);
        const int right = row->indexOf(ui->labProcessTime);
        if (left >= 0 && right > left) {
            row->removeWidget(ui->labProcessTime);
            row->removeWidget(ui->labTotalTime);
            row->insertWidget(left, ui->labProcessTime);
            row->insertWidget(right, ui->labTotalTime);
        }
    }
    // getduration() later replaces the maximum with the duration in milliseconds. Slider values
    // are therefore positions in milliseconds.
    ui->horizontalSliderPlay->setRange(0, 100000);
    ui->horizontalSliderPlay->setStyleSheet(QString::fromLatin1(kSliderStyle));

    setPlayLook(QString::fromLatin1(kPlayLook));
    // Both buttons stay disabled until playPad, playFile or chooseEntry gives something to play.
    ui->btPlay->setEnabled(false);
    ui->btStop->setEnabled(false);

    // The name takes the row between its spacers, centred, and is elided there.
    ui->labSong->setSizePolicy(QSizePolicy::Ignored, ui->labSong->sizePolicy().verticalPolicy());
    // An ignored width and a zero minimum let a long name shrink rather than widen the window.
    // eventFilter elides the name again on each resize.
    ui->labSong->setMinimumWidth(0);
    ui->labSong->setAlignment(Qt::AlignCenter);
    ui->horizontalLayout_10->setStretchFactor(ui->labSong, 1);
    ui->labSong->installEventFilter(this);

    // playPath is set only when a scratch directory exists. on_btPlay_clicked renders each preview
    // to play.wav inside it.
    if (ws.hasScratchDirectory()) {
        playPath = ws.tempPath() + QDir::separator() + QStringLiteral("play");
        QDir().mkpath(playPath);
    }
}

// Made at its first use: starting the media framework costs the window's
// start more than anything else it does.
QMediaPlayer *PreviewPlayer::media() const
{
    // player is mutable so that const callers can create it. Its parent is this object, so it is
    // deleted along with it. The 10 ms notify interval sets how often updatePosition moves the
    // slider and the elapsed label.
    if (!player) {
        auto *self = const_cast<PreviewPlayer *>(this);
        player = new QMediaPlayer(self);
        player->setVolume(50);
        player->setNotifyInterval(10);
        connect(player, &QMediaPlayer::positionChanged, self, &PreviewPlayer::updatePosition);
        connect(player, &QMediaPlayer::durationChanged, self, &PreviewPlayer::getduration);
        connect(player, &QMediaPlayer::stateChanged, self, &PreviewPlayer::stateChanged);
    }
    return player;
}

void PreviewPlayer::setPlayLook(const QString &look)
{
    ui->btPlay->setStyleSheet(look);
    ui->btPlay->setToolTip(tr("Play"));
}

void PreviewPlayer::showSongName(const QString &name)
{
    QLabel *label = ui->labSong;
    label->setProperty("fullText", name);
    label->setToolTip(name);
    // Eliding needs a real width. A hidden or zero-width label gets the full name, and the Resize
    // handled in eventFilter elides it once it is laid out. The elide width is never below 20
    // pixels.
    label->setText(label->isVisible() && label->width() > 0
                       ? label->fontMetrics().elidedText(name, Qt::ElideRight, qMax(20, label->width()))
                       : name);
}

void PreviewPlayer::playPad(const QString &name, const QString &file)
{
    showSongName(name);
    // A built-in sound (a preset entry, or a slot of an imported kit that
    // names built-in content) is not played, as in the library.
    if (file.isEmpty() || libraryname::isPresetReference(file)) {
        // Stopping goes through stateChanged, which resets the slider and the elapsed time.
        media()->stop();
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
        emit statusMessage(tr("Play preset sound is not supported!"));
        return;
    }
    selectedSound = file;
    ui->btPlay->setEnabled(true);
    // The same sound again starts from its beginning.
    if (selectedSound == loadedSound)
        media()->stop();
    // If file differs from loadedSound, this renders it first. If it is the same file, the stop
    // above means play() restarts it rather than pausing it.
    on_btPlay_clicked();
}

void PreviewPlayer::playFile(const QString &name, const QString &wavFile)
{
    media()->stop();
    // Let go of the file first: it may have been written anew under the same name.
    media()->setMedia(QMediaContent());
    showSongName(name);
    media()->setMedia(QUrl::fromLocalFile(wavFile));
    selectedSound = wavFile;
    // With loadedSound equal to selectedSound, a later Play skips rendering and replays this WAV
    // directly.
    loadedSound = wavFile;
    ui->btPlay->setEnabled(true);
    media()->play();
}

void PreviewPlayer::chooseEntry(const QString &name, const QString &file, const QString &playLook)
{
    if (name.isEmpty() || file.isEmpty()) {
        // A group row: nothing to preview.
        on_btStop_clicked();
        setPlayLook(playLook);
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
        return;
    }
    setPlayLook(playLook);
    showSongName(name);
    // A preset entry cannot be played, so both buttons are disabled. If another sound is playing,
    // it is stopped and btPlay keeps the enabled state it had while playing.
    if (libraryname::isPresetReference(file)) {
        on_btStop_clicked();
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
    } else if (media()->state() != QMediaPlayer::StoppedState) {
        on_btStop_clicked();
    } else {
        ui->btPlay->setEnabled(true);
    }
    // Recorded even for a preset. on_btPlay_clicked checks the reference again before rendering
    // anything.
    selectedSound = file;
}

void PreviewPlayer::forgetTarget()
{
    media()->stop();
    selectedSound.clear();
    ui->labSong->clear();
    ui->labSong->setProperty("fullText", QString());
    ui->labSong->setToolTip(QString());
    ui->btPlay->setEnabled(false);
    ui->btStop->setEnabled(false);
}

void PreviewPlayer::forgetLoaded(const QString &path)
{
    // This is a substring match, not equality. Whenever path occurs within loadedSound, the next
    // Play renders afresh.
    if (loadedSound.contains(path))
        loadedSound.clear();
}

void PreviewPlayer::on_btPlay_clicked()
{
    // Only a different sound is rendered. Pressing Play on the loaded sound just toggles between
    // play and pause.
    if (selectedSound != loadedSound) {
        media()->stop();
        if (libraryname::isPresetReference(selectedSound)) {
            prompter->information(tr("Error"), tr("Play preset sound is not supported!"), Prompter::Ok);
            return;
        }
        // Let go of the previous preview file before it is overwritten; its
        // total is not this sound's.
        media()->setMedia(QUrl::fromLocalFile(QStringLiteral("play1.wav")));
        ui->labTotalTime->setText(positionText(0));
        const QString target =
            QDir::toNativeSeparators(playPath + QDir::separator() + QStringLiteral("play.wav"));
        // A result of 0 counts as failure. loadedSound then keeps its old value while the player
        // holds play1.wav, so the next Play tries to render again.
        if (content::renderSound(selectedSound, target, 1, ws.prcdFileList(), prompter,
                                 MediaTools::standard())
            == 0) {
            prompter->information(tr("Error"), tr("Play error!"), Prompter::Ok);
            return;
        }
        media()->setMedia(QUrl::fromLocalFile(target));
        loadedSound = selectedSound;
    }
    if (media()->state() == QMediaPlayer::PlayingState)
        media()->pause();
    else
        media()->play();
}

void PreviewPlayer::on_btStop_clicked()
{
    media()->stop();
}

// Called from the player's stateChanged signal. Stopped resets the slider and shows 00:00. Of the
// three states, only Playing enables btPlay; the others leave its enabled state unchanged.
void PreviewPlayer::stateChanged(QMediaPlayer::State state)
{
    switch (state) {
    case QMediaPlayer::StoppedState:
        setPlayLook(QString::fromLatin1(kPlayLook));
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
        setPlayLook(QString::fromLatin1(kPlayLook));
        ui->btStop->setEnabled(true);
        break;
    }
}

void PreviewPlayer::getduration()
{
    const qint64 duration = media()->duration();
    // The duration is a qint64 in milliseconds and is clamped to fit the int slider.
    ui->horizontalSliderPlay->setMaximum(int(qMin<qint64>(duration, INT_MAX)));
    // For 125,400 ms: (125400 % 3600000) / 60000 = 2 and (125400 % 60000) / 1000 = 5, shown as
    // "02:05". Hours are dropped.
    ui->labTotalTime->setText(minutesSeconds((duration % 3600000) / 60000, (duration % 60000) / 1000));
}

void PreviewPlayer::updatePosition(qint64 position)
{
    // While the user drags the handle it is not moved under them, but playPosition and the elapsed
    // label still follow the player.
    if (!ui->horizontalSliderPlay->isSliderDown())
        ui->horizontalSliderPlay->setValue(int(qMin<qint64>(position, INT_MAX)));
    playPosition = position;
    ui->labProcessTime->setText(positionText(position));
}

void PreviewPlayer::on_horizontalSliderPlay_sliderMoved(int value)
{
    // Slider values are milliseconds, because getduration set the maximum to the duration.
    media()->setPosition(value);
    playPosition = value;
    ui->labProcessTime->setText(positionText(value));
}

bool PreviewPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->labSong && event->type() == QEvent::Resize) {
        const QString full = ui->labSong->property("fullText").toString();
        if (!full.isEmpty())
            ui->labSong->setText(ui->labSong->fontMetrics().elidedText(full, Qt::ElideRight,
                                                                        qMax(20, ui->labSong->width())));
    }
    // Returning false lets the label still handle its own resize.
    return false;
}
