// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/playmode.h"

#include "app/windowtext.h"
#include "kits/midiinputdialog.h"
#include "kits/padassign.h"
#include "kits/padboard.h"
#include "media/auditionengine.h"
#include "media/midiinput.h"
#include "media/playkeys.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using windowtext::tr;

namespace {

const char *const kToggleStyle =
    "QToolButton{color:white; background:transparent; border:1px solid #5A5A5A; border-radius:4px;"
    " padding:3px 8px;}"
    "QToolButton:checked{background:#1E90FF; border-color:#1E90FF;}";
// A lit pad: a bright frame over the pad's picture.
const char *const kLightStyle =
    "QLabel{border:3px solid #FFD24C; border-radius:8px; background:rgba(255,210,76,70);}";

} // namespace

PlayMode::PlayMode(Ui::MainWindow *form, Workspace &workspace, PadBoard *padBoard, QWidget *w)
    : QObject(w), ui(form), ws(workspace), board(padBoard), window(w)
{
    toggle = new QAction(tr("Play mode"), this);
    toggle->setObjectName(QStringLiteral("actionPlayMode"));
    toggle->setCheckable(true);
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    toggle->setShortcutContext(Qt::WindowShortcut);
    toggle->setToolTip(tr("Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)"));
    window->addAction(toggle);
    connect(toggle, &QAction::toggled, this, &PlayMode::setActive);

    // Beside the kit's name, above the board.
    toggleBtn = new QToolButton(ui->widget_3);
    toggleBtn->setObjectName(QStringLiteral("btPlayMode"));
    toggleBtn->setDefaultAction(toggle);
    toggleBtn->setStyleSheet(QLatin1String(kToggleStyle));
    midiBtn = new QToolButton(ui->widget_3);
    midiBtn->setObjectName(QStringLiteral("btMidiInput"));
    midiBtn->setText(tr("MIDI..."));
    midiBtn->setToolTip(tr("MIDI input: the controller's port and which note plays which pad"));
    midiBtn->setStyleSheet(QLatin1String(kToggleStyle));
    connect(midiBtn, &QToolButton::clicked, this, &PlayMode::showMidiDialog);
    ui->horizontalLayout_2->addWidget(toggleBtn);
    ui->horizontalLayout_2->addWidget(midiBtn);

    for (int p = 0; p < padassign::kPadCount; ++p) {
        QGroupBox *box = board->padWidgetOf(p).group;
        if (!box)
            continue;
        lights[p] = new QLabel(box);
        lights[p]->setStyleSheet(QLatin1String(kLightStyle));
        lights[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
        lights[p]->hide();
        lightTimers[p] = new QTimer(this);
        lightTimers[p]->setSingleShot(true);
        lightTimers[p]->setInterval(kLightMs);
        connect(lightTimers[p], &QTimer::timeout, lights[p], &QWidget::hide);
    }

    board->setPadPressHook([this](int pad, const QPoint &pos, const QRect &rect) {
        if (!active)
            return false;
        hit(pad, playkeys::velocityAt(QPointF(pos), QRectF(rect)));
        // A pad clicked while the MIDI dialog is open is the one to learn.
        if (dialog && dialog->isVisible())
            dialog->selectPad(pad);
        return true;
    });

    // The engine plays the kit on the board.
    connect(&ws, &Workspace::currentKitChanged, this, &PlayMode::syncBoard);
    connect(&ws, &Workspace::kitListChanged, this, &PlayMode::syncBoard);
    connect(&ws, &Workspace::kitChanged, this, [this](KitSelector kit) {
        if (kit == ws.curKit())
            syncBoard();
    });
}

PlayMode::~PlayMode()
{
    // The dialog belongs to the window but works on the MIDI input.
    delete dialog.data();
    if (active)
        qApp->removeEventFilter(this);
}

AuditionEngine *PlayMode::engine()
{
    if (!audition) {
        audition = std::make_unique<AuditionEngine>();
        audition->setConversionCache(ws.cache());
        // Hits come from the MIDI thread too: the lights are lit here.
        connect(audition.get(), &AuditionEngine::padHit, this, [this](int pad, int) { light(pad); });
        connect(audition.get(), &AuditionEngine::statusMessage, this, &PlayMode::statusMessage);
        audition->startOutput();
        syncBoard();
    }
    return audition.get();
}

MidiInput *PlayMode::midi()
{
    if (!midiInput) {
        midiInput = std::make_unique<MidiInput>();
        midiInput->playInto(engine());
        connect(midiInput.get(), &MidiInput::statusMessage, this, &PlayMode::statusMessage);
    }
    return midiInput.get();
}

MidiInputDialog *PlayMode::showMidiDialog()
{
    if (!dialog) {
        dialog = new MidiInputDialog(midi(), window);
        connect(dialog, &MidiInputDialog::statusMessage, this, &PlayMode::statusMessage);
    }
    // Notes from the port chosen here play with play mode off too.
    engine()->startOutput();
    // The pad that has the focus on the board is the one to learn.
    for (int p = 0; p < padassign::kPadCount; ++p) {
        if (board->padWidgetOf(p).group && board->padWidgetOf(p).group->hasFocus())
            dialog->selectPad(p);
    }
    dialog->show();
    dialog->raise();
    return dialog;
}

void PlayMode::setActive(bool on)
{
    if (on == active)
        return;
    active = on;
    if (toggle->isChecked() != on)
        toggle->setChecked(on);
    board->setKeyLabelsShown(on);
    if (on) {
        qApp->installEventFilter(this);
        const bool first = !audition;
        engine();
        if (!first) {
            audition->startOutput();
            syncBoard();
        }
        // A controller plugged in last time plays again; one that is not
        // there is no error.
        if (!midiInput)
            midi()->openSaved();
    } else {
        qApp->removeEventFilter(this);
        // The output ticks every few milliseconds: it runs only while
        // something can play (play mode, or an open MIDI port).
        if (audition && midiInput && midiInput->isOpen())
            audition->stopAll();
        else if (audition)
            audition->stopOutput();
    }
}

void PlayMode::syncBoard()
{
    if (!audition)
        return;
    const soundKit *kit = ws.currentKit();
    if (!kit) {
        audition->setBoard(QString(), QVector<QStringList>(AuditionEngine::kPads));
        return;
    }
    // Each kit keeps its own A/B turn.
    audition->setBoard(QString::number(ws.curKit().toByte()) + QLatin1Char(':') + kit->name,
                       AuditionEngine::padSounds(*kit));
}

void PlayMode::hit(int pad, int velocity)
{
    engine()->hitPad(pad, velocity);
}

void PlayMode::light(int pad)
{
    if (pad < 0 || pad >= padassign::kPadCount || !lights[pad])
        return;
    QLabel *lamp = lights[pad];
    lamp->setGeometry(lamp->parentWidget()->rect());
    lamp->show();
    lamp->raise();
    lightTimers[pad]->start();
}

bool PlayMode::isLit(int pad) const
{
    return pad >= 0 && pad < padassign::kPadCount && lights[pad] && lights[pad]->isVisible();
}

// Keys go to the window's widgets; a text field keeps every key it gets.
bool PlayMode::takesKeysIn(QObject *receiver) const
{
    if (!receiver || !receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != window)
        return false;
    // The receiver may be a parent a key went on to from the text field
    // that has the focus (a read-only one passes letters on).
    for (QWidget *start : {widget, QApplication::focusWidget()}) {
        for (QWidget *w = start; w && w != window; w = w->parentWidget()) {
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
                return false;
        }
    }
    return true;
}

bool PlayMode::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int pad = playkeys::padForKey(key->key(), key->modifiers());
    if (pad < 0 || !takesKeysIn(watched))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Ours, before any shortcut of the same key.
        key->accept();
        return true;
    }
    // A held key is one hit, and its repeats reach nothing else either.
    if (!key->isAutoRepeat())
        hit(pad, playkeys::kKeyVelocity);
    return true;
}
