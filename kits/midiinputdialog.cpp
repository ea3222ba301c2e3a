// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/midiinputdialog.h"

#include "app/windowtext.h"
#include "media/midiinput.h"
#include "media/playkeys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using windowtext::tr;

namespace {

// The pads as the instrument names them.
QString padName(int pad)
{
    // Index 0 to 8 gives PAD1 to PAD9, 9 to 12 gives EXT TRIG1 to 4, and 13 and up gives FOOT SW;
    // for example, 13 gives FOOT SW1 and 14 gives FOOT SW2.
    if (pad < 9)
        return QStringLiteral("PAD%1").arg(pad + 1);
    if (pad < 13)
        return QStringLiteral("EXT TRIG%1").arg(pad - 8);
    return QStringLiteral("FOOT SW%1").arg(pad - 12);
}

} // namespace

// The MidiInput is only pointed to and is used by every slot. The last two calls fill the port
// list and the notes from the input's state at opening.
MidiInputDialog::MidiInputDialog(MidiInput *input, QWidget *parent) : QDialog(parent), midi(input)
{
    setWindowTitle(tr("MIDI input"));
    setObjectName(QStringLiteral("midiInputDialog"));

    ports = new QComboBox(this);
    ports->setMinimumWidth(260);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    auto *openButton = new QPushButton(tr("Open"), this);
    openButton->setObjectName(QStringLiteral("btMidiOpen"));
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(ports, 1);
    portRow->addWidget(refresh);
    portRow->addWidget(openButton);
    status = new QLabel(this);
    status->setWordWrap(true);

    pads = new QComboBox(this);
    // Each item's data is the pad index, which selectPad finds and learnSelectedPad and showNotes
    // read back.
    for (int p = 0; p < 15; ++p)
        pads->addItem(QStringLiteral("%1 (%2)").arg(padName(p), playkeys::keyLabel(p)), p);
    learnButton = new QPushButton(tr("Learn"), this);
    learnButton->setObjectName(QStringLiteral("btMidiLearn"));
    learnButton->setToolTip(tr("Hit the controller's pad that is to play the chosen pad"));
    auto *reset = new QPushButton(tr("Reset to General MIDI"), this);
    reset->setObjectName(QStringLiteral("btMidiReset"));
    auto *padRow = new QHBoxLayout;
    padRow->addWidget(pads, 1);
    padRow->addWidget(learnButton);
    notes = new QLabel(this);

    auto *form = new QFormLayout;
    form->addRow(tr("Port:"), portRow);
    form->addRow(QString(), status);
    form->addRow(tr("Pad:"), padRow);
    form->addRow(tr("Notes:"), notes);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(reset, QDialogButtonBox::ResetRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(refresh, &QPushButton::clicked, this, &MidiInputDialog::refreshPorts);
    connect(openButton, &QPushButton::clicked, this, &MidiInputDialog::openChosenPort);
    connect(pads, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        // Another pad chosen while learning: learn that one.
        if (midi->learningPad() >= 0)
            learnSelectedPad();
        showNotes();
    });
    connect(learnButton, &QPushButton::clicked, this, &MidiInputDialog::learnSelectedPad);
    connect(reset, &QPushButton::clicked, this, &MidiInputDialog::resetToGeneralMidi);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Queued, so the status and notes are updated from the dialog's event loop after the emitter
    // returns.
    connect(midi, &MidiInput::learned, this, [this](int pad, int note) {
        status->setText(tr("Note %1 now plays %2.").arg(note).arg(padName(pad)));
        showNotes();
    }, Qt::QueuedConnection);
    // showStatus runs before refreshPorts, which shows the status again once the list is rebuilt.
    connect(midi, &MidiInput::portLost, this, [this] { showStatus(); refreshPorts(); });
    // Closing stops learning: no later note maps by surprise.
    connect(this, &QDialog::finished, this, [this] {
        // A negative pad is what learningPad() reports when nothing is being learned.
        midi->learn(-1);
        learnButton->setText(tr("Learn"));
    });

    refreshPorts();
    showNotes();
}

// Each item carries the port's api as an int and its name. openChosenPort rebuilds a Port from
// these two values, and the open port becomes the current item when it compares equal.
void MidiInputDialog::refreshPorts()
{
    ports->clear();
    for (const MidiInput::Port &port : midi->ports()) {
        ports->addItem(port.label(), QVariantList{int(port.api), port.name});
        if (midi->isOpen() && port == midi->currentPort())
            ports->setCurrentIndex(ports->count() - 1);
    }
    showStatus();
}

bool MidiInputDialog::openChosenPort()
{
    const QVariantList chosen = ports->currentData().toList();
    // An empty list gives no current data, so the list has no entries and the size check fails.
    if (chosen.size() != 2) {
        emit statusMessage(tr("There is no MIDI input to open."));
        return false;
    }
    MidiInput::Port port;
    port.api = MidiInput::Api(chosen.at(0).toInt());
    port.name = chosen.at(1).toString();
    // A failure is said on the status line by the input itself.
    const bool ok = midi->open(port);
    showStatus();
    return ok;
}

void MidiInputDialog::selectPad(int pad)
{
    // findData gives -1 when no item holds that pad, and then the choice stays as it was.
    const int row = pads->findData(pad);
    if (row >= 0)
        pads->setCurrentIndex(row);
}

void MidiInputDialog::learnSelectedPad()
{
    // The button keeps "Learning..." until showNotes sees learningPad() below zero.
    const int pad = pads->currentData().toInt();
    midi->learn(pad);
    learnButton->setText(tr("Learning..."));
    status->setText(tr("Hit the controller's pad for %1.").arg(padName(pad)));
}

void MidiInputDialog::resetToGeneralMidi()
{
    // Learning is stopped before the map is reset, so no note arriving afterwards is mapped to the
    // pad that was being learned.
    midi->learn(-1);
    midi->resetNoteMap();
    learnButton->setText(tr("Learn"));
    showNotes();
    showStatus();
}

void MidiInputDialog::showStatus()
{
    // There are three cases: the open port's label, a hint to plug in when the list is empty, or
    // simply that nothing is open.
    if (midi->isOpen())
        status->setText(tr("Open: %1").arg(midi->currentPort().label()));
    else if (ports->count() == 0)
        status->setText(tr("No MIDI input found: plug in the controller and press Refresh."));
    else
        status->setText(tr("No MIDI input open."));
}

void MidiInputDialog::showNotes()
{
    // Besides listing the notes, this is where the Learn label returns once learning has ended.
    if (midi->learningPad() < 0)
        learnButton->setText(tr("Learn"));
    QStringList list;
    // Lists the notes mapped to the pad chosen in the list, or "none".
    for (int note : midi->noteMap().notesOf(pads->currentData().toInt()))
        list << QString::number(note);
    notes->setText(list.isEmpty() ? tr("none") : list.join(QStringLiteral(", ")));
}
