// SPDX-License-Identifier: GPL-3.0-or-later
// Preview: a real audio file made at test time is rendered to a WAV and
// played; the buttons and time labels follow the player. On a machine without
// a sound card GStreamer's automatic sink plays into a clocked fake sink, so
// the test runs in real time and makes no sound; the tone is quiet anyway.

#include "librarywindowfixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {
const QString kPlayLook = QStringLiteral("border-image:url(:/new/prefix1/res/play4.png);");
const QString kPauseLook = QStringLiteral("border-image:url(:/new/prefix1/res/pause2.png);");
} // namespace

class TstLibraryPreview : public QObject
{
    Q_OBJECT

private:
    LibraryWindowFixture *f = nullptr;

    QString previewFile() const
    {
        return QDir::toNativeSeparators(f->w->player()->playDirectory() + QDir::separator() + QStringLiteral("play.wav"));
    }

    // Makes the entry current and pressed in the sound tree (the preview target).
    void choose(const QString &group, int entry)
    {
        const QModelIndex index = modeltext::child(f->group(false, group), entry, 0);
        f->tree(false)->setCurrentIndex(index);
        f->w->library()->searchSoundPlay();
    }

    void expectStoppedLook()
    {
        QCOMPARE(f->ui()->btPlay->styleSheet(), kPlayLook);
        QCOMPARE(f->ui()->btPlay->toolTip(), QStringLiteral("Play"));
        QVERIFY(!f->ui()->btStop->isEnabled());
    }

private slots:
    void initTestCase()
    {
        const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
        if (sox.isEmpty())
            QSKIP("sox is needed to make the test sounds");
    }

    void init()
    {
        f = new LibraryWindowFixture;
        f->start();
        // A quiet 2.5 s tone as FLAC and a 1 s one as Ogg: real files for the converter.
        for (const auto &tone : {QStringList{"tone.flac", "2.5"}, QStringList{"short.ogg", "1"}}) {
            const int rc = QProcess::execute(QStringLiteral("sox"),
                                             {"-n", "-r", "44100", "-c", "2", f->path(tone[0]), "synth",
                                              tone[1], "sine", "440", "vol", "0.01"});
            QCOMPARE(rc, 0);
        }
        f->addGroup(false, "Mine", {f->path("tone.flac"), f->path("short.ogg"), f->path("gone.wav")});
        f->addDataGroup(false, "/d/Kit.prcd", {"Bell"}, AddEntries::AsPresetGroup);
    }

    void cleanup()
    {
        f->stop();
        delete f;
        f = nullptr;
    }

    void startsIdle()
    {
        expectStoppedLook();
        QVERIFY(!f->ui()->btPlay->isEnabled());
        QCOMPARE(f->w->player()->mediaPlayer()->volume(), 50);
        QCOMPARE(f->w->player()->mediaPlayer()->notifyInterval(), 10);
    }

    void playPauseResumeStop()
    {
        choose("Mine", 0);
        QCOMPARE(f->ui()->labSong->text(), QStringLiteral("tone"));
        QVERIFY(f->ui()->btPlay->isEnabled());

        f->w->player()->on_btPlay_clicked();
        QVERIFY(f->sp.messages().isEmpty());
        QVERIFY(QFileInfo(previewFile()).size() > 44);
        QCOMPARE(f->w->player()->loadedSoundFile(), f->path("tone.flac"));
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PlayingState);
        QCOMPARE(f->ui()->btPlay->styleSheet(), kPauseLook);
        QCOMPARE(f->ui()->btPlay->toolTip(), QStringLiteral("Pause"));
        QVERIFY(f->ui()->btStop->isEnabled());
        QTRY_COMPARE(f->ui()->labTotalTime->text(), QStringLiteral("00:02"));
        QTRY_VERIFY(f->w->player()->playbackPosition() > 0);
        // Elapsed on the left, total on the right.
        QCOMPARE(f->ui()->horizontalLayout_5->indexOf(f->ui()->labProcessTime), 0);
        QCOMPARE(f->ui()->horizontalLayout_5->indexOf(f->ui()->horizontalSliderPlay), 1);
        QCOMPARE(f->ui()->horizontalLayout_5->indexOf(f->ui()->labTotalTime), 2);
        QCOMPARE(f->ui()->horizontalSliderPlay->maximum(), int(f->w->player()->mediaPlayer()->duration()));

        f->w->player()->on_btPlay_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PausedState);
        QCOMPARE(f->ui()->btPlay->styleSheet(), kPlayLook);
        QCOMPARE(f->ui()->btPlay->toolTip(), QStringLiteral("Play"));
        QVERIFY(f->ui()->btStop->isEnabled());
        const qint64 pausedAt = f->w->player()->mediaPlayer()->position();

        // Resuming plays the loaded file on: nothing is rendered again.
        QVERIFY(QFile::remove(previewFile()));
        f->w->player()->on_btPlay_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PlayingState);
        QVERIFY(!QFileInfo::exists(previewFile()));
        QTRY_VERIFY(f->w->player()->mediaPlayer()->position() > pausedAt);

        f->w->player()->on_btStop_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::StoppedState);
        expectStoppedLook();
        QCOMPARE(f->ui()->labProcessTime->text(), QStringLiteral("00:00"));
        QCOMPARE(f->ui()->horizontalSliderPlay->value(), 0);
        QCOMPARE(f->w->player()->playbackPosition(), qint64(0));
    }

    void anotherEntryStopsAndLoadsAnew()
    {
        choose("Mine", 0);
        f->w->player()->on_btPlay_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PlayingState);

        choose("Mine", 1);
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::StoppedState);
        QVERIFY(f->ui()->btPlay->isEnabled());
        expectStoppedLook();
        QCOMPARE(f->w->player()->selectedSoundFile(), f->path("short.ogg"));

        // The short sound is rendered, loaded and played to its end; the
        // previous sound's total is not shown meanwhile.
        f->w->player()->on_btPlay_clicked();
        QVERIFY(f->ui()->labTotalTime->text() != QStringLiteral("00:02"));
        QCOMPARE(f->w->player()->loadedSoundFile(), f->path("short.ogg"));
        QTRY_COMPARE(f->ui()->labTotalTime->text(), QStringLiteral("00:01"));
        QTRY_COMPARE_WITH_TIMEOUT(f->w->player()->mediaPlayer()->mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
        QCOMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::StoppedState);
        expectStoppedLook();
    }

    void sliderSeeks()
    {
        choose("Mine", 0);
        f->w->player()->on_btPlay_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PlayingState);
        QTRY_VERIFY(f->w->player()->mediaPlayer()->duration() > 0);
        f->w->player()->on_btPlay_clicked();
        QTRY_COMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::PausedState);
        emit f->ui()->horizontalSliderPlay->sliderMoved(2100);
        QCOMPARE(f->w->player()->playbackPosition(), qint64(2100));
        QCOMPARE(f->ui()->labProcessTime->text(), QStringLiteral("00:02"));
        QTRY_VERIFY(f->w->player()->mediaPlayer()->position() >= 2000);
    }

    void refusals()
    {
        // A preset entry cannot be previewed: the buttons go off.
        const QModelIndex bell = modeltext::child(f->group(false, "Kit Preset Sound"), 0, 0);
        f->tree(false)->setCurrentIndex(bell);
        f->w->library()->searchSoundPlay();
        QVERIFY(!f->ui()->btPlay->isEnabled());
        QVERIFY(!f->ui()->btStop->isEnabled());
        f->w->player()->on_btPlay_clicked();
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Play preset sound is not supported!"));

        // A file that cannot be rendered: the renderer's message, then "Play error!".
        f->sp.clear();
        choose("Mine", 2);
        f->w->player()->on_btPlay_clicked();
        QCOMPARE(f->sp.messages().size(), 2);
        QCOMPARE(f->sp.messages().at(0).text, QStringLiteral("File not found:") + f->path("gone.wav"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Play error!"));
        QVERIFY(f->w->player()->loadedSoundFile().isEmpty());
        QCOMPARE(f->w->player()->mediaPlayer()->state(), QMediaPlayer::StoppedState);

        // A group row is no target.
        f->tree(false)->setCurrentIndex(f->group(false, "Mine"));
        f->w->library()->searchSoundPlay();
        QVERIFY(!f->ui()->btPlay->isEnabled());
        QCOMPARE(f->w->player()->selectedSoundFile(), f->path("gone.wav"));

        // A song is not previewed, and the status line says why.
        f->addGroup(true, "Songs", {f->path("beat.mid")});
        QSignalSpy said(f->w->library()->panel(true), SIGNAL(statusMessage(QString)));
        f->w->library()->panel(true)->on_treeViewMidiList_pressed(modeltext::child(f->group(true, "Songs"), 0, 0));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().first().toString(),
                 QStringLiteral("Songs are not previewed: the instrument plays them with its own sounds."));
        QCOMPARE(f->w->player()->selectedSoundFile(), f->path("gone.wav"));
    }
};

QTEST_MAIN(TstLibraryPreview)
#include "tst_librarypreview.moc"
