// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLAYMODE_H
#define PLAYMODE_H

// Play mode: the pads of the board played from the computer keyboard, the
// mouse and a MIDI drum controller, through the audition engine. The toggle
// (Ctrl+P) sits in the board's header beside the kit's name, with the button
// of the MIDI input dialog. While play mode is on, an application event
// filter takes the play keys wherever the focus is in the window, except in
// a text field; outside it nothing of the keyboard or the mouse changes.
// Every hit, MIDI ones too, lights its pad briefly.

#include "app/workspace.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AuditionEngine;
class MidiInput;
class MidiInputDialog;
class PadBoard;
class QAction;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;

namespace Ui {
class MainWindow;
}

class PlayMode : public QObject
{
    Q_OBJECT
public:
    // How long a hit lights its pad.
    static constexpr int kLightMs = 120;

    PlayMode(Ui::MainWindow *ui, Workspace &ws, PadBoard *board, QWidget *window);
    ~PlayMode() override;

    bool isActive() const { return active; }
    void setActive(bool on);

    QAction *toggleAction() const { return toggle; }
    QToolButton *toggleButton() const { return toggleBtn; }
    QToolButton *midiButton() const { return midiBtn; }

    // Made on first use: play mode switched on, or the MIDI dialog opened.
    AuditionEngine *engine();
    MidiInput *midi();
    // The MIDI input dialog (made on first use), shown.
    MidiInputDialog *showMidiDialog();

    // Plays pad at velocity, as a key, a click or a note does.
    void hit(int pad, int velocity);
    bool isLit(int pad) const;

signals:
    // A text for the status line (no audio device, a MIDI port lost).
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncBoard();
    void light(int pad);
    bool takesKeysIn(QObject *receiver) const;

    Ui::MainWindow *ui;
    Workspace &ws;
    PadBoard *board;
    QWidget *window;
    QAction *toggle = nullptr;
    QToolButton *toggleBtn = nullptr;
    QToolButton *midiBtn = nullptr;
    bool active = false;
    std::unique_ptr<AuditionEngine> audition;
    std::unique_ptr<MidiInput> midiInput;
    QPointer<MidiInputDialog> dialog;
    QLabel *lights[15] = {};
    QTimer *lightTimers[15] = {};
};

#endif // PLAYMODE_H
