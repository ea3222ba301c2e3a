// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDIINPUTDIALOG_H
#define MIDIINPUTDIALOG_H

// The MIDI input's settings: which port the drum controller comes in on,
// and which notes play which pad ("Learn" maps the next note that arrives
// to the chosen pad; "Reset to General MIDI" brings the default back).
// Modeless: the pads go on playing while it is open. Problems go to the
// status line.

#include <QDialog>

class MidiInput;
class QComboBox;
class QLabel;
class QPushButton;

class MidiInputDialog : public QDialog
{
    Q_OBJECT
public:
    MidiInputDialog(MidiInput *input, QWidget *parent = nullptr);

    // Lists the ports there are now, the open one chosen.
    void refreshPorts();
    // Opens the port chosen in the list; false when it did not open.
    bool openChosenPort();
    void selectPad(int pad);
    void learnSelectedPad();
    void resetToGeneralMidi();

    QComboBox *portList() const { return ports; }
    QComboBox *padList() const { return pads; }
    QLabel *portStatus() const { return status; }
    QLabel *padNotes() const { return notes; }

signals:
    void statusMessage(const QString &text);

private:
    void showStatus();
    void showNotes();

    MidiInput *midi;
    QComboBox *ports = nullptr;
    QComboBox *pads = nullptr;
    QLabel *status = nullptr;
    QLabel *notes = nullptr;
    QPushButton *learnButton = nullptr;
};

#endif // MIDIINPUTDIALOG_H
