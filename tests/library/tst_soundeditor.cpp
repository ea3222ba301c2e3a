// SPDX-License-Identifier: GPL-3.0-or-later
// The sound editor in the window, over WAV files made here and converted by
// the real converter: each kind of change (a marker or handle dragged, gain,
// channel, normalising) is one undo step that changes the workspace's shape;
// "Trim silence" and "Reset"; normalising a kit and trimming a selection in
// one step each; the clip mark of a sound whose gain makes it clip; the
// markers moved from the keyboard, each key or held key one step.

#include "librarywindowfixture.h"
#include "library/clipmarks.h"
#include "library/shapemenu.h"
#include "library/soundeditorpanel.h"
#include "library/waveformview.h"
#include "media/wavehead.h"
#include "common/testsupport.h"
#include "app/startup.h"

#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QTranslator>
#include <QAccessible>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// One second of 48 kHz mono: silence, from 200 ms a 200 Hz hit of the given
// peak decaying over 300 ms, then silence again.
QByteArray hitWav(double peak)
{
    QByteArray data(2 * 48000, '\0');
    for (int i = 9600; i < 24000; ++i) {
        const double t = (i - 9600) / 48000.0;
        const qint16 s = qint16(std::lround(32767 * peak * std::exp(-t / 0.06) * std::sin(2 * M_PI * 200 * t + M_PI / 2)));
        data[2 * i] = char(s & 0xFF);
        data[2 * i + 1] = char((s >> 8) & 0xFF);
    }
    QByteArray head(wavehead::kHeaderSize, '\0');
    wavehead::getWaveHead(head.data(), WAVE_PARA(), quint32(data.size()));
    return head + data;
}

// Keys given as "1 S+Right hold:Right*10 [": a character, a key's name
// (Shift with "S+"), or a key held down for a number of presses.
void pressKeys(QWidget *w, const QString &keys)
{
    const QHash<QString, Qt::Key> named = {{QStringLiteral("Left"), Qt::Key_Left},
                                           {QStringLiteral("Right"), Qt::Key_Right},
                                           {QStringLiteral("Home"), Qt::Key_Home},
                                           {QStringLiteral("End"), Qt::Key_End}};
    for (QString key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key.startsWith(QLatin1String("hold:"))) {
            const QStringList parts = key.mid(5).split(QLatin1Char('*'));
            const int presses = parts.value(1).toInt();
            for (int i = 0; i < presses; ++i) {
                // As X repeats a held key: every press but the first and
                // every release but the last are repeats.
                QKeyEvent press(QEvent::KeyPress, named.value(parts.at(0)), Qt::NoModifier, QString(), i > 0);
                QKeyEvent release(QEvent::KeyRelease, named.value(parts.at(0)), Qt::NoModifier, QString(),
                                  i < presses - 1);
                QApplication::sendEvent(w, &press);
                QApplication::sendEvent(w, &release);
            }
            continue;
        }
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (key.startsWith(QLatin1String("S+"))) {
            modifiers = Qt::ShiftModifier;
            key = key.mid(2);
        }
        if (named.contains(key))
            QTest::keyClick(w, named.value(key), modifiers);
        else
            QTest::keyClick(w, key.at(0).toLatin1(), modifiers);
    }
}

QString shapeText(const SoundShape &s)
{
    return QStringLiteral("%1-%2 in %3 out %4").arg(s.startMs).arg(s.endMs).arg(s.fadeInMs).arg(s.fadeOutMs);
}

enum class Change { DragStart, DragEnd, DragFadeIn, DragFadeOut, Gain, Channel, Normalise };

} // namespace

Q_DECLARE_METATYPE(Change)

class TstSoundEditor : public QObject
{
    Q_OBJECT

private:
    LibraryWindowFixture *f = nullptr;
    QString loud, soft, other;

    Workspace *ws() const { return f->w->workspace(); }
    SoundEditorPanel *editor() const { return f->w->soundEditor(); }
    int steps() const { return f->w->history()->stack()->count(); }

    void choose(int entry)
    {
        f->tree(false)->setCurrentIndex(modeltext::child(f->group(false, QStringLiteral("Drums")), entry, 0));
        QTRY_VERIFY_WITH_TIMEOUT((editor()->waitIdle(), editor()->hasWaveform()), 60000);
        editor()->waitIdle();
    }

private slots:
    void init()
    {
        f = new LibraryWindowFixture;
        f->start();
        loud = f->path(QStringLiteral("loud.wav"));
        soft = f->path(QStringLiteral("soft.wav"));
        other = f->path(QStringLiteral("other.wav"));
        f->writeFile(QStringLiteral("loud.wav"), hitWav(0.5));
        f->writeFile(QStringLiteral("soft.wav"), hitWav(0.1));
        f->writeFile(QStringLiteral("other.wav"), hitWav(0.25));
        f->addGroup(false, QStringLiteral("Drums"), {loud, soft, other});
        QVERIFY(ws()->preconversion() && ws()->preconversion()->waitIdle(60000));
        f->w->resize(1167, 900);
        f->w->show();
        f->w->soundEditorDock()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->w.get()));
    }

    void cleanup()
    {
        f->stop();
        delete f;
        f = nullptr;
    }

    void changeIsOneUndoStep_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("start marker dragged") << Change::DragStart;
        QTest::newRow("end marker dragged") << Change::DragEnd;
        QTest::newRow("fade in dragged") << Change::DragFadeIn;
        QTest::newRow("fade out dragged") << Change::DragFadeOut;
        QTest::newRow("gain") << Change::Gain;
        QTest::newRow("channel") << Change::Channel;
        QTest::newRow("normalise") << Change::Normalise;
    }

    void changeIsOneUndoStep()
    {
        QFETCH(Change, change);
        choose(0);
        WaveformView *view = editor()->waveformView();
        const int before = steps();
        auto drag = [view](WaveformView::Handle h, int dx) {
            const QPoint from = view->handlePoint(h);
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, from + QPoint(dx / 2, 0));
            QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(dx, 0));
        };
        const int quarter = view->width() / 4;
        switch (change) {
        case Change::DragStart: drag(WaveformView::Handle::Start, quarter); break;
        case Change::DragEnd: drag(WaveformView::Handle::End, -quarter); break;
        case Change::DragFadeIn: drag(WaveformView::Handle::FadeIn, quarter); break;
        case Change::DragFadeOut: drag(WaveformView::Handle::FadeOut, -quarter); break;
        case Change::Gain: editor()->gainBox()->setValue(-6.0); break;
        case Change::Channel: editor()->channelBox()->setCurrentIndex(1); break;
        case Change::Normalise: editor()->normalizeBox()->setCurrentIndex(1); break;
        }
        const SoundShape s = ws()->soundShape(loud);
        QCOMPARE(steps(), before + 1);
        switch (change) {
        case Change::DragStart: QVERIFY(s.startMs > 150 && s.startMs < 350); break;
        case Change::DragEnd: QVERIFY(s.endMs > 650 && s.endMs < 850); break;
        case Change::DragFadeIn: QVERIFY(s.fadeInMs > 150 && s.fadeInMs < 350); break;
        case Change::DragFadeOut: QVERIFY(s.fadeOutMs > 150 && s.fadeOutMs < 350); break;
        case Change::Gain: QCOMPARE(s.gainDb, -6.0); break;
        case Change::Channel: QCOMPARE(s.channel, SoundShape::Channel::Left); break;
        case Change::Normalise:
            QCOMPARE(s.normalize, SoundShape::Normalize::Peak);
            QCOMPARE(s.targetDb, -1.0);
            break;
        }
        // Only the sound edited changed; the view follows undo and redo.
        QVERIFY(ws()->soundShape(soft).isNeutral());
        f->w->history()->stack()->undo();
        QVERIFY(ws()->soundShape(loud).isNeutral());
        QVERIFY(editor()->waveformView()->shape().isNeutral());
        QCOMPARE(editor()->gainBox()->value(), 0.0);
        f->w->history()->stack()->redo();
        QCOMPARE(ws()->soundShape(loud), s);
        QCOMPARE(editor()->waveformView()->shape(), s);
    }

    // The waveform takes the keyboard: a key chooses the marker, the arrows
    // move it, each key pressed (or held) is one step through the same path
    // as a drag; the name screen readers read says the marker and its time.
    void markersFromKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shape");     // start-end in fade in out fade out, ms
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("name");
        QTest::newRow("start by big steps") << "1 S+Right S+Right" << "100-0 in 0 out 0" << 2 << "Trim start 0.100 s";
        QTest::newRow("start held") << "Right hold:Right*10" << "11-0 in 0 out 0" << 2 << "Trim start 0.011 s";
        QTest::newRow("end back") << "4 S+Left Left" << "0-949 in 0 out 0" << 2 << "Trim end 0.949 s";
        QTest::newRow("end past the sound") << "4 End Right" << "0-0 in 0 out 0" << 0 << "Trim end 1.000 s";
        QTest::newRow("fade in all the way") << "2 End" << "0-0 in 1000 out 0" << 1 << "Fade in 1000 ms";
        QTest::newRow("fade out by brackets") << "] ] S+Left" << "0-0 in 0 out 50" << 1 << "Fade out 50 ms";
        QTest::newRow("end wraps and meets start") << "S+Right [ Home" << "50-51 in 0 out 0" << 2
                                                    << "Trim end 0.051 s";
        QTest::newRow("start cannot pass end") << "4 S+Left 1 End" << "949-950 in 0 out 0" << 2
                                                << "Trim start 0.949 s";
    }

    void markersFromKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shape);
        QFETCH(int, steps);
        QFETCH(QString, name);
        choose(0);
        WaveformView *view = editor()->waveformView();
        QVERIFY(view->focusPolicy() & Qt::TabFocus);
        view->setFocus();
        const int before = this->steps();
        pressKeys(view, keys);
        QCOMPARE(shapeText(ws()->soundShape(loud)), shape);
        QCOMPARE(this->steps(), before + steps);
        QCOMPARE(shapeText(view->shape()), shape);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(view);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QVERIFY(a->text(QAccessible::Description).contains(QStringLiteral("Shift")));
        // Undone as it was made, a step at a time, back to the sound as it is.
        for (int i = 0; i < steps; ++i)
            f->w->history()->stack()->undo();
        QVERIFY(ws()->soundShape(loud).isNeutral());
        QVERIFY(view->shape().isNeutral());
    }

    // A run of keys that loses the focus before the key is let go is still
    // one edit; a sound chosen meanwhile drops it.
    void keyRunEndsWithFocus()
    {
        choose(0);
        f->w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->w.get()));
        WaveformView *view = editor()->waveformView();
        view->setFocus();
        QVERIFY(view->hasFocus());
        const int before = steps();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(view, &press);
        QCOMPARE(steps(), before);
        editor()->gainBox()->setFocus();
        QCOMPARE(steps(), before + 1);
        QCOMPARE(ws()->soundShape(loud).startMs, 50);

        view->setFocus();
        QApplication::sendEvent(view, &press);
        choose(1);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(view, &release);
        QCOMPARE(steps(), before + 1);
        QVERIFY(ws()->soundShape(soft).isNeutral());
        QCOMPARE(ws()->soundShape(loud).startMs, 50);
    }

    // Trim silence keeps 5 ms before the hit and ends after it; Reset takes
    // the sound as it is again. One step each; a second trim changes nothing.
    void trimSilenceAndReset()
    {
        choose(0);
        editor()->gainBox()->setValue(2.0);
        const int before = steps();
        editor()->trimSilence();
        SoundShape s = ws()->soundShape(loud);
        QVERIFY2(s.startMs >= 194 && s.startMs <= 196, qPrintable(QString::number(s.startMs)));
        QVERIFY2(s.endMs >= 499 && s.endMs <= 501, qPrintable(QString::number(s.endMs)));
        QCOMPARE(s.gainDb, 2.0);
        QCOMPARE(steps(), before + 1);
        editor()->trimSilence();
        QCOMPARE(steps(), before + 1);
        QVERIFY(editor()->timesLabel()->text().contains(QStringLiteral("0.195")));
        // Play plays the trimmed result: the samples the data file will hold.
        editor()->playShaped();
        editor()->waitIdle();
        const QByteArray played = testsupport::readAll(editor()->lastPlayedFile());
        QCOMPARE(played.mid(wavehead::kHeaderSize), ws()->shapedSound(loud).value_or(QByteArray()));
        QCOMPARE(played.size() - wavehead::kHeaderSize, int(2 * (s.endMs - s.startMs) * 48));

        editor()->resetShape();
        QVERIFY(ws()->soundShape(loud).isNeutral());
        QCOMPARE(steps(), before + 2);
        f->w->history()->stack()->undo();
        QCOMPARE(ws()->soundShape(loud), s);

        // A higher threshold counts the quiet tail as silence too: the
        // half-scale hit falls under -12 dBFS about 42 ms after it starts.
        editor()->thresholdBox()->setValue(-12.0);
        editor()->trimSilence();
        const qint64 end = ws()->soundShape(loud).endMs;
        QVERIFY2(end >= 240 && end <= 245, qPrintable(QString::number(end)));
    }

    // Every sound of the kit on the board in one step; a sound of the
    // library that the kit does not use stays as it was.
    void normaliseKitInOneStep()
    {
        const int kit = ws()->addNewKit(QStringLiteral("Rock"));
        Q_UNUSED(kit);
        editKit(ws(), ws()->curKit(), [this](soundKit &k) {
            k.pad[0].soundNameA = QStringLiteral("loud");
            k.pad[0].soundFileA = loud;
            k.pad[4].soundNameB = QStringLiteral("soft");
            k.pad[4].soundFileB = soft;
        });
        const int before = steps();
        NormaliseChoice choice;
        choice.scope = NormaliseChoice::Scope::CurrentKit;
        choice.mode = SoundShape::Normalize::Loudness;
        choice.targetDb = -16.0;
        QCOMPARE(f->w->shapeMenu()->normalise(choice), 2);
        QCOMPARE(steps(), before + 1);
        for (const QString &file : {loud, soft}) {
            QCOMPARE(ws()->soundShape(file).normalize, SoundShape::Normalize::Loudness);
            QCOMPARE(ws()->soundShape(file).targetDb, -16.0);
        }
        QVERIFY(ws()->soundShape(other).isNeutral());
        f->w->history()->stack()->undo();
        QVERIFY(ws()->soundShape(loud).isNeutral());
        QVERIFY(ws()->soundShape(soft).isNeutral());
    }

    void trimSelectionInOneStep()
    {
        f->select(false, {QStringLiteral("Drums/loud"), QStringLiteral("Drums/other")});
        const int before = steps();
        f->w->shapeMenu()->trimSelected();
        f->w->shapeMenu()->waitIdle();
        QCOMPARE(steps(), before + 1);
        QCOMPARE(ws()->soundShape(loud).startMs, 195);
        QCOMPARE(ws()->soundShape(other).startMs, 195);
        QVERIFY(ws()->soundShape(soft).isNeutral());
    }

    // "Edit sound…" in a pad's menu shows the editor with the pad's sound.
    void padMenuOpensEditor()
    {
        ws()->addNewKit(QStringLiteral("Rock"));
        editKit(ws(), ws()->curKit(), [this](soundKit &k) {
            k.pad[2].soundNameB = QStringLiteral("soft");
            k.pad[2].soundFileB = soft;
        });
        f->w->soundEditorDock()->hide();
        std::unique_ptr<QMenu> menu(f->w->board()->padContextMenu(2));
        QAction *edit = nullptr;
        for (QAction *a : menu->actions())
            edit = a->text() == QStringLiteral("Edit sound…") ? a : edit;
        QVERIFY(edit);
        edit->trigger();
        QVERIFY(f->w->soundEditorDock()->isVisible());
        QCOMPARE(editor()->file(), soft);
        QTRY_VERIFY_WITH_TIMEOUT((editor()->waitIdle(), editor()->hasWaveform()), 60000);
    }

    // The editor is made at its first use, after the window's start: it
    // shows the sound that is current in the library by then, and stays
    // hidden until it is asked for.
    void editorMadeLateShowsCurrentSound()
    {
        f->stop();
        f->start();
        f->w->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->w.get()));
        f->tree(false)->setCurrentIndex(modeltext::child(f->group(false, QStringLiteral("Drums")), 1, 0));
        QCOMPARE(editor()->file(), soft);
        QVERIFY(!f->w->soundEditorDock()->isVisible());
        f->w->soundEditorDock()->show();
        QTRY_VERIFY_WITH_TIMEOUT((editor()->waitIdle(), editor()->hasWaveform()), 60000);
        // From then on it follows the library as before.
        choose(2);
        QCOMPARE(editor()->file(), other);
    }

    // A half-scale hit with 9 dB of gain goes past full scale: its entries
    // carry the mark, which goes again with the gain.
    void clipMarkFollowsGain()
    {
        choose(0);
        const QModelIndex entry = modeltext::child(f->group(false, QStringLiteral("Drums")), 0, 0);
        editor()->gainBox()->setValue(9.0);
        f->w->clipMarks()->waitIdle();
        QVERIFY2(entry.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Clips after gain")),
                 qPrintable(entry.data(Qt::ToolTipRole).toString()));
        editor()->waitIdle();
        QVERIFY(editor()->peakLabel()->text().contains(QStringLiteral("clips")));
        QVERIFY(!modeltext::child(f->group(false, QStringLiteral("Drums")), 1, 0).data(Qt::ToolTipRole).isValid());

        // Brought to -16 LUFS it no longer clips; the read-out says so.
        editor()->gainBox()->setValue(0.0);
        editor()->normalizeBox()->setCurrentIndex(2);
        f->w->clipMarks()->waitIdle();
        QVERIFY(!entry.data(Qt::ToolTipRole).isValid());
        editor()->waitIdle();
        QVERIFY(!editor()->peakLabel()->text().contains(QStringLiteral("clips")));
        QCOMPARE(editor()->loudnessLabel()->text(), QStringLiteral("Loudness -16.0 LUFS"));
    }

    // The editor with a trimmed, faded, levelled sound, in English and in
    // Chinese, kept in the build folder to be looked at.
    void screenshots()
    {
        for (const char *language : {"en", "zh"}) {
            QTranslator translator;
            const bool chinese = QByteArray(language) == "zh";
            f->stop();
            if (chinese) {
                QVERIFY(translator.load(startup::translationResource(QLocale::Chinese), QString(), QString(), QString()));
                QCoreApplication::installTranslator(&translator);
            }
            f->start();
            // The list of the window before is read again: the entries are there.
            QCOMPARE(f->describe(false), QStringLiteral("Drums[loud,soft,other]"));
            f->w->resize(1167, 980);
            f->w->show();
            f->w->soundEditorDock()->show();
            QVERIFY(QTest::qWaitForWindowExposed(f->w.get()));
            choose(0);
            editor()->trimSilence();
            SoundShape s = ws()->soundShape(loud);
            s.fadeInMs = 3;
            s.fadeOutMs = 120;
            s.gainDb = 7.5;
            {
                const Workspace::Edit edit(*ws(), QStringLiteral("shape"));
                ws()->setSoundShapes({{loud, s}});
            }
            editor()->waitIdle();
            f->w->clipMarks()->waitIdle();
            // With the keyboard's focus on the waveform: its frame and the ring
            // round the marker the keys move.
            f->w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f->w.get()));
            editor()->waveformView()->setFocus();
            editor()->waveformView()->chooseHandle(WaveformView::Handle::FadeOut);
            QCoreApplication::processEvents();
            QVERIFY(f->w->grab().save(QStringLiteral(PADSMITH_BINARY_DIR "/sound_editor_%1.png").arg(language), "PNG"));
            if (chinese)
                QVERIFY(editor()->resetButton()->text() != QStringLiteral("Reset"));
            f->stop();
            if (chinese)
                QCoreApplication::removeTranslator(&translator);
            f->start();
        }
    }
};

QTEST_MAIN(TstSoundEditor)
#include "tst_soundeditor.moc"
