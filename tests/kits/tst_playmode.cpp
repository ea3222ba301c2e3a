// SPDX-License-Identifier: GPL-3.0-or-later
// Play mode on the window: the play keys reach the audition engine wherever
// the focus is but in a text field, nothing changes outside play mode, the
// keys are printed on the pads, a click plays at a velocity that grows
// towards the pad's centre, hits light their pad, the engine follows the
// kit on the board, and the MIDI dialog's "Learn" and reset.

#include "kitwindow.h"

#include "kits/midiinputdialog.h"
#include "kits/playmode.h"
#include "media/auditionengine.h"
#include "media/midiinput.h"
#include "media/playkeys.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include "content/capacityline.h"

#include <QtTest>

#include <thread>

namespace {

// A short 48 kHz mono 16-bit WAV (a decaying tone), for the engine to load.
void writeWav(const QString &path)
{
    const int frames = 2400;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < frames; ++i)
        out << qint16((i % 48 < 24 ? 12000 : -12000) * (frames - i) / frames);
    QByteArray head;
    QDataStream h(&head, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    h.writeRawData("RIFF", 4);
    h << quint32(36 + pcm.size());
    h.writeRawData("WAVEfmt ", 8);
    h << quint32(16) << quint16(1) << quint16(1) << quint32(48000) << quint32(96000) << quint16(2)
      << quint16(16);
    h.writeRawData("data", 4);
    h << quint32(pcm.size());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(head + pcm);
}

} // namespace

class TestPlayMode : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KitWindow> w;

    PlayMode *play() const { return w->window().playMode(); }
    QGroupBox *box(int pad) const { return w->window().board()->padWidgetOf(pad).group; }
    const soundKit &shownKit() const { return *w->window().workspace()->currentKit(); }

private slots:
    void init()
    {
        w = std::make_unique<KitWindow>();
        w->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup() { w.reset(); }

    void toggle();
    void keysPlayPads_data();
    void keysPlayPads();
    void textFieldsKeepTheirKeys();
    void keysOutsidePlayMode();
    void padKeysStillEditInPlayMode();
    void mousePressPlaysByPosition();
    void mouseOutsidePlayModePreviews();
    void hitLightsPadBriefly();
    void engineFollowsTheBoard();
    void midiLearnAndReset();
    void screenshot();
};

void TestPlayMode::toggle()
{
    QAction *action = play()->toggleAction();
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(action->toolTip().contains(QStringLiteral("Ctrl+P")));
    QVERIFY(play()->toggleButton()->isVisible());
    QVERIFY(play()->midiButton()->isVisible());
    QVERIFY(!play()->isActive());
    // The keys are printed only in play mode.
    for (int p = 0; p < 15; ++p)
        QVERIFY(!w->window().board()->padKeyLabel(p)->isVisible());

    play()->toggleButton()->click();
    QVERIFY(play()->isActive());
    QVERIFY(action->isChecked());
    for (int p = 0; p < 15; ++p) {
        QLabel *key = w->window().board()->padKeyLabel(p);
        QVERIFY(key->isVisible());
        QCOMPARE(key->text(), playkeys::keyLabel(p));
        // Inside its pad.
        QVERIFY(box(p)->rect().contains(key->geometry()));
    }
    QCOMPARE(w->window().board()->padKeyLabel(0)->text(), QStringLiteral("7"));
    QCOMPARE(w->window().board()->padKeyLabel(14)->text(), QStringLiteral("X"));

    // Ctrl+P through the window's shortcut switches it off again.
    w->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w->window()));
    w->ui()->treeViewKitList->setFocus();
    QTest::keyClick(w->ui()->treeViewKitList, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!play()->isActive());
    QVERIFY(!action->isChecked());
    for (int p = 0; p < 15; ++p)
        QVERIFY(!w->window().board()->padKeyLabel(p)->isVisible());
    // Closed as the program closes it, before it goes.
    w->window().close();
}

void TestPlayMode::keysPlayPads_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("pad");
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("keypad 7: PAD1") << int(Qt::Key_7) << keypad << 0;
    QTest::newRow("keypad 3: PAD9") << int(Qt::Key_3) << keypad << 8;
    QTest::newRow("keypad Home, Num Lock off: PAD1") << int(Qt::Key_Home) << keypad << 0;
    QTest::newRow("keypad Clear, Num Lock off: PAD5") << int(Qt::Key_Clear) << keypad << 4;
    QTest::newRow("Q: EXT TRIG1") << int(Qt::Key_Q) << 0 << 9;
    QTest::newRow("R: EXT TRIG4") << int(Qt::Key_R) << 0 << 12;
    QTest::newRow("Shift+Z: FOOT SW1") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 13;
    QTest::newRow("X: FOOT SW2") << int(Qt::Key_X) << 0 << 14;
    QTest::newRow("digit 7 of the main keys: nothing") << int(Qt::Key_7) << 0 << -1;
    QTest::newRow("Ctrl+Q stays a shortcut") << int(Qt::Key_Q) << int(Qt::ControlModifier) << -1;
    QTest::newRow("A: nothing") << int(Qt::Key_A) << 0 << -1;
}

void TestPlayMode::keysPlayPads()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, pad);
    play()->setActive(true);
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);
    // Wherever the focus is that is no text field: the kit list, a pad, the
    // sound list.
    for (QWidget *focus : {static_cast<QWidget *>(w->ui()->treeViewKitList), static_cast<QWidget *>(box(2)),
                           static_cast<QWidget *>(w->ui()->treeViewSoundList)}) {
        hits.clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (pad < 0) {
            QCOMPARE(hits.count(), 0);
            continue;
        }
        QCOMPARE(hits.count(), 1);
        QCOMPARE(hits.at(0).at(0).toInt(), pad);
        QCOMPARE(hits.at(0).at(1).toInt(), playkeys::kKeyVelocity);
    }
    // A held key plays once: its repeats are taken but play nothing.
    if (pad >= 0) {
        hits.clear();
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QVERIFY(QApplication::sendEvent(w->ui()->treeViewKitList, &repeat));
        QCOMPARE(hits.count(), 0);
    }
}

void TestPlayMode::textFieldsKeepTheirKeys()
{
    play()->setActive(true);
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);
    QLineEdit *search = w->ui()->lineEdit;
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Q);
    QTest::keyClick(search, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(search, Qt::Key_X);
    QCOMPARE(search->text(), QStringLiteral("q7x"));
    QCOMPARE(hits.count(), 0);

    // The editor of a tree: renaming a kit in the list.
    w->ui()->treeViewKitList->setFocus();
    QTest::keyClick(w->ui()->treeViewKitList, Qt::Key_Q);
    QCOMPARE(hits.count(), 1);
    QLineEdit editor(w->ui()->treeViewKitList->viewport());
    editor.show();
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_W);
    QCOMPARE(editor.text(), QStringLiteral("w"));
    QCOMPARE(hits.count(), 1);
    // A read-only field passes the letter on to its parents: still not played.
    editor.setReadOnly(true);
    QTest::keyClick(&editor, Qt::Key_E);
    QCOMPARE(hits.count(), 1);
}

void TestPlayMode::keysOutsidePlayMode()
{
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);
    QLineEdit *search = w->ui()->lineEdit;
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Q);
    QCOMPARE(search->text(), QStringLiteral("q"));
    for (QWidget *focus : {static_cast<QWidget *>(w->ui()->treeViewKitList), static_cast<QWidget *>(box(4))}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Q);
        QTest::keyClick(focus, Qt::Key_7, Qt::KeypadModifier);
    }
    QCOMPARE(hits.count(), 0);
    // Switched off again, the keys are free again.
    play()->setActive(true);
    play()->setActive(false);
    search->setFocus();
    QTest::keyClick(search, Qt::Key_W);
    QCOMPARE(search->text(), QStringLiteral("qw"));
    QCOMPARE(hits.count(), 0);
}

void TestPlayMode::padKeysStillEditInPlayMode()
{
    QVERIFY(w->dropEntry(4, QStringLiteral("Snare"), QStringLiteral("/s/snare.wav")));
    play()->setActive(true);
    QSignalSpy previews(w->window().board(), &PadBoard::previewRequested);
    box(4)->setFocus();
    QTest::keyClick(box(4), Qt::Key_Space);
    QCOMPARE(previews.count(), 1);
    QTest::keyClick(box(4), Qt::Key_Delete);
    QVERIFY(shownKit().pad[4].soundNameA.isEmpty());
}

void TestPlayMode::mousePressPlaysByPosition()
{
    QVERIFY(w->dropEntry(4, QStringLiteral("Snare"), QStringLiteral("/s/snare.wav")));
    play()->setActive(true);
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);
    QSignalSpy previews(w->window().board(), &PadBoard::previewRequested);
    QGroupBox *pad = box(4);
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, pad->rect().center());
    QCOMPARE(hits.count(), 1);
    QCOMPARE(hits.at(0).at(0).toInt(), 4);
    const int centre = hits.at(0).at(1).toInt();
    QVERIFY2(centre >= 120, qPrintable(QString::number(centre)));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, pad->rect().center());

    // Near the edge: softer, and a quick second press plays again.
    const QPoint edge(pad->width() - 4, pad->height() / 2);
    QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseDClick(pad, Qt::LeftButton, Qt::NoModifier, edge);
    QVERIFY(hits.count() >= 3);
    for (int i = 1; i < hits.count(); ++i) {
        QCOMPARE(hits.at(i).at(0).toInt(), 4);
        QVERIFY2(hits.at(i).at(1).toInt() < centre - 40, qPrintable(QString::number(hits.at(i).at(1).toInt())));
        QVERIFY(hits.at(i).at(1).toInt() >= playkeys::kEdgeVelocity);
    }
    // The press played: no preview, no drag, the kit unchanged.
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, pad->rect().center());
    QTest::mouseMove(pad, pad->rect().center() + QPoint(30, 30));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, pad->rect().center() + QPoint(30, 30));
    QCOMPARE(previews.count(), 0);
    QCOMPARE(shownKit().pad[4].soundNameA, QStringLiteral("Snare"));
}

void TestPlayMode::mouseOutsidePlayModePreviews()
{
    QVERIFY(w->dropEntry(4, QStringLiteral("Snare"), QStringLiteral("/s/snare.wav")));
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);
    QSignalSpy previews(w->window().board(), &PadBoard::previewRequested);
    QTest::mouseClick(box(4), Qt::LeftButton, Qt::NoModifier, box(4)->rect().center());
    QCOMPARE(previews.count(), 1);
    QCOMPARE(hits.count(), 0);
    QVERIFY(box(4)->hasFocus());
}

void TestPlayMode::hitLightsPadBriefly()
{
    play()->setActive(true);
    QVERIFY(!play()->isLit(9));
    box(0)->setFocus();
    QTest::keyClick(box(0), Qt::Key_Q);
    QVERIFY(play()->isLit(9));
    QVERIFY(!play()->isLit(0));
    QTRY_VERIFY_WITH_TIMEOUT(!play()->isLit(9), 2000);
    // A hit from another thread (as MIDI's) lights its pad too.
    std::thread([this] { play()->engine()->hitPad(6, 90); }).join();
    QTRY_VERIFY_WITH_TIMEOUT(play()->isLit(6), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!play()->isLit(6), 2000);
}

void TestPlayMode::engineFollowsTheBoard()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    writeWav(wav);
    play()->setActive(true);
    AuditionEngine *engine = play()->engine();
    QVERIFY(!engine->isLoaded(wav));
    // Dropped while playing: the engine loads it (converting it through the
    // window's cache) ahead of its first hit.
    QVERIFY(w->dropEntry(2, QStringLiteral("Tone"), wav));
    QTRY_VERIFY_WITH_TIMEOUT(engine->isLoaded(wav), 20000);
    QVERIFY(w->window().workspace()->cache());
}

void TestPlayMode::midiLearnAndReset()
{
    play()->setActive(true);
    MidiInputDialog *dialog = play()->showMidiDialog();
    QVERIFY(dialog->isVisible());
    MidiInput *midi = play()->midi();
    QSignalSpy hits(play()->engine(), &AuditionEngine::padHit);

    // A snare note plays PAD5 by default and lights it.
    const unsigned char snare[3] = {0x99, 38, 64};
    midi->handleMessage(snare, 3);
    QCOMPARE(hits.count(), 1);
    QCOMPARE(hits.at(0).at(0).toInt(), 4);
    QCOMPARE(hits.at(0).at(1).toInt(), 64);
    QTRY_VERIFY(play()->isLit(4));

    // The pad to learn is chosen on the board (a click that plays it) or in the list.
    QTest::mousePress(box(7), Qt::LeftButton, Qt::NoModifier, box(7)->rect().center());
    QCOMPARE(dialog->padList()->currentData().toInt(), 7);
    dialog->selectPad(12);
    QCOMPARE(dialog->padList()->currentData().toInt(), 12);
    dialog->learnSelectedPad();
    const unsigned char note[3] = {0x90, 60, 100};
    midi->handleMessage(note, 3);
    QTRY_VERIFY(dialog->padNotes()->text().contains(QStringLiteral("60")));
    QCOMPARE(midi->noteMap().padOf(60), 12);
    QCOMPARE(midi->learningPad(), -1);

    dialog->resetToGeneralMidi();
    QCOMPARE(midi->noteMap().padOf(60), -1);
    QCOMPARE(midi->noteMap().padOf(38), 4);
    QVERIFY(!dialog->padNotes()->text().contains(QStringLiteral("60")));
    QVERIFY(!dialog->portStatus()->text().isEmpty());
    // The input's messages (a port that went away) reach the status line.
    const QString lost = QStringLiteral("The MIDI input ALSA: drums is gone; the pads still play from the keyboard.");
    emit midi->statusMessage(lost);
    QCOMPARE(w->window().statusBar()->currentMessage(), lost);
    // Nothing chosen to open: said on the status line.
    if (dialog->portList()->count() == 0) {
        QSignalSpy status(play(), &PlayMode::statusMessage);
        QVERIFY(!dialog->openChosenPort());
        QCOMPARE(status.count(), 1);
    }
}

void TestPlayMode::screenshot()
{
    QVERIFY(w->dropEntry(0, QStringLiteral("Crash"), QStringLiteral("/s/crash.wav")));
    QVERIFY(w->dropEntry(4, QStringLiteral("Snare"), QStringLiteral("/s/snare.wav")));
    QVERIFY(w->dropEntry(6, QStringLiteral("Tom"), QStringLiteral("/s/tom.wav")));
    QVERIFY(w->dropEntry(13, QStringLiteral("Kick"), QStringLiteral("/s/kick.wav")));
    play()->toggleButton()->click();
    QVERIFY(play()->isActive());
    QTest::mousePress(box(4), Qt::LeftButton, Qt::NoModifier, box(4)->rect().center());
    QVERIFY(play()->isLit(4));
    // The capacity line as it stands, not as a count on its way left it.
    w->window().capacityLine()->updateCapacityLine();
    QApplication::processEvents();
    // Through the central widget, so that its dark background is drawn too.
    const QPixmap shot = w->ui()->centralwidget->grab(w->ui()->middle_widget->geometry());
    QVERIFY(!shot.isNull());
    const QString path = qEnvironmentVariable("PLAYMODE_SCREENSHOT",
                                              QStringLiteral(PADSMITH_BINARY_DIR "/kits_play_mode_offscreen.png"));
    QVERIFY(shot.save(path, "PNG"));
    qInfo("play mode screenshot: %s", qPrintable(path));
}

QTEST_MAIN(TestPlayMode)
#include "tst_playmode.moc"
