// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PREVIEWPLAYER_H
#define PREVIEWPLAYER_H

// The preview player under the library: plays one sound (a library entry or
// a pad's sound) as the data file will hold it, converted into the run's
// scratch directory, with play/pause, stop, a position slider and the name.

#include "app/workspace.h"

#include <QMediaPlayer>
#include <QObject>

class Prompter;
class QWidget;

namespace Ui {
class MainWindow;
}

class PreviewPlayer : public QObject
{
    Q_OBJECT

public:
    PreviewPlayer(Ui::MainWindow *ui, Workspace &ws, QWidget *window);

    void setPrompter(Prompter *p) { prompter = p; }
    // The player, made at its first use.
    QMediaPlayer *mediaPlayer() const { return media(); }
    QString playDirectory() const { return playPath; }
    // The file chosen to play, and the one the player holds.
    QString selectedSoundFile() const { return selectedSound; }
    QString loadedSoundFile() const { return loadedSound; }
    void setSelectedSoundFile(const QString &file) { selectedSound = file; }
    qint64 playbackPosition() const { return playPosition; }

    // A pad's sound: shown and played from its start.
    void playPad(const QString &name, const QString &file);
    // A WAV file made elsewhere (the sound editor's shaped sound), shown
    // under `name` and played from its start; Play plays it again.
    void playFile(const QString &name, const QString &wavFile);
    // An entry chosen in the sound tree becomes what Play plays, with btPlay
    // in the look `playLook`.
    void chooseEntry(const QString &name, const QString &file, const QString &playLook);
    // Stops and forgets what was chosen: its entry is gone.
    void forgetTarget();
    // The file was written over: what the player holds is stale.
    void forgetLoaded(const QString &path);
    // Shows a name in labSong, elided to its width with the full name in the tool tip.
    void showSongName(const QString &name);

    // The look of btPlay while it would start playback, and the same as set
    // after a press in the sound tree.
    static const char *const kPlayLook;
    static const char *const kPressPlayLook;

public slots:
    void on_btPlay_clicked();
    void on_btStop_clicked();
    void on_horizontalSliderPlay_sliderMoved(int value);

signals:
    // A short message for the status line.
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stateChanged(QMediaPlayer::State state);
    void updatePosition(qint64 position);
    void getduration();
    void setPlayLook(const QString &look);

    Ui::MainWindow *ui;
    Workspace &ws;
    Prompter *prompter = nullptr;
    QMediaPlayer *media() const;
    mutable QMediaPlayer *player = nullptr;
    QString playPath;
    QString selectedSound;
    QString loadedSound;
    qint64 playPosition = 0;
};

#endif // PREVIEWPLAYER_H
