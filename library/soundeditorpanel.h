// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDEDITORPANEL_H
#define SOUNDEDITORPANEL_H

// The sound editor: the library entry chosen (or a pad's sound) with the
// waveform of its plain conversion from the conversion cache, trim markers
// and fade handles, gain, channel and normalising, the peak and loudness of
// the result, Play, "Trim silence" and "Reset". Every change is one
// undoable edit of the workspace; the panel follows the workspace back.

#include "app/workspace.h"
#include "media/soundshape.h"
#include "media/waveform.h"

#include <QObject>

#include <memory>

class BackgroundJobs;
class PreviewPlayer;
class Prompter;
class QAbstractItemView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;
class WaveformView;

class SoundEditorPanel : public QObject
{
    Q_OBJECT

public:
    SoundEditorPanel(Workspace &ws, PreviewPlayer *player, QWidget *parent);
    ~SoundEditorPanel() override;

    // The panel's widget, for the window to place.
    QWidget *widget() const { return root; }
    void setPrompter(Prompter *p) { prompter = p; }
    // Shows the entry that is current in `tree` (the sound library's view).
    void follow(QAbstractItemView *tree);

    // The sound shown: a library entry's name and file; an empty file shows none.
    void showSound(const QString &name, const QString &file);
    QString file() const { return shownFile; }
    // True once the waveform of the sound shown is drawn.
    bool hasWaveform() const;

    // The controls, for tests.
    WaveformView *waveformView() const { return wave; }
    QDoubleSpinBox *gainBox() const { return gain; }
    QComboBox *channelBox() const { return channel; }
    QComboBox *normalizeBox() const { return normalize; }
    QDoubleSpinBox *targetBox() const { return target; }
    QPushButton *playButton() const { return play; }
    QPushButton *trimButton() const { return trim; }
    QDoubleSpinBox *thresholdBox() const { return threshold; }
    QPushButton *resetButton() const { return reset; }
    QLabel *peakLabel() const { return peak; }
    QLabel *loudnessLabel() const { return lufs; }
    QLabel *timesLabel() const { return times; }
    // The WAV file Play wrote last.
    QString lastPlayedFile() const { return lastPlayed; }
    // Waits for the work under way (loading, measuring) and shows its results.
    void waitIdle();

public slots:
    void trimSilence();
    void resetShape();
    void playShaped();

signals:
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets(QWidget *parent);
    void load();
    void requestPlainConversion(const QString &file);
    void loaded(std::shared_ptr<const waveform::Pcm> pcm, const QString &file, const QString &problem);
    void showShape();
    void measure();
    void commit(const SoundShape &shape, const QString &editName);
    void controlsChanged(const QString &editName);
    void setControlsEnabled(bool on);

    Workspace &ws;
    PreviewPlayer *player;
    Prompter *prompter = nullptr;
    BackgroundJobs *jobs;
    QString shownName;
    QString shownFile;
    std::shared_ptr<const waveform::Pcm> pcm;
    bool converting = false;
    bool pendingLoad = false;
    int measureRound = 0;
    QString lastPlayed;

    QWidget *root = nullptr;
    QLabel *title = nullptr;
    WaveformView *wave = nullptr;
    QLabel *times = nullptr;
    QDoubleSpinBox *gain = nullptr;
    QComboBox *channel = nullptr;
    QComboBox *normalize = nullptr;
    QDoubleSpinBox *target = nullptr;
    QLabel *peak = nullptr;
    QLabel *lufs = nullptr;
    QPushButton *play = nullptr;
    QPushButton *trim = nullptr;
    QDoubleSpinBox *threshold = nullptr;
    QPushButton *reset = nullptr;
};

#endif // SOUNDEDITORPANEL_H
