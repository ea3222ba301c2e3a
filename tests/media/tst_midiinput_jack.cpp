// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI input through a real JACK server (dummy driver, started by the test):
// a test client sends note-on messages through RtMidi's JACK API to the
// input; the mapped pads sound at the hit's level, "Learn" maps the next
// note, and a port that goes away is reported while the pads play on.

#include "auditionfixture.h"
#include "content/prcdfixture.h"
#include "soundservers.h"

#include "media/auditionengine.h"
#include "media/midiinput.h"

#include <QSettings>
#include <QtTest>

#include <rtmidi/RtMidi.h>

#include <memory>

namespace {

// The first block with sound, after waiting for it.
PcmSamples firstSound(AudioMixer &mixer, int frames, int msecs = 3000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs) {
        PcmSamples out(frames);
        mixer.render(out.data(), frames);
        if (out != PcmSamples(frames, 0))
            return out;
        QTest::qWait(5);
    }
    return {};
}

} // namespace

class MidiInputJackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAndOpensTheControllersPort();
    void mappedNotesPlayTheirPads();
    void learnMapsTheNextNote();
    void vanishedPortIsReported();
    void cleanupTestCase();

private:
    void send(unsigned char status, unsigned char note, unsigned char velocity);

    std::unique_ptr<JackServer> server;
    QTemporaryDir dir;
    std::unique_ptr<RtMidiOut> controller;
    std::unique_ptr<AuditionEngine> engine;
    std::unique_ptr<MidiInput> midi;
    QString settingsFile;
    MidiInput::Port port;
    QList<QPair<int, int>> hits;    // as the GUI thread sees them
};

void MidiInputJackTest::initTestCase()
{
    server = std::make_unique<JackServer>();
    if (!server->start()) {
        if (server->missing())
            QSKIP(qPrintable(server->problem()));
        QFAIL(qPrintable(server->problem()));
    }
    controller = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "drumkit");
    controller->openVirtualPort("pads out");
    port = {MidiInput::Api::Jack, QStringLiteral("drumkit:pads out")};

    // Every pad its own level: pad p plays 100 * (p + 1).
    FixtureFile f;
    QVector<QStringList> board(AuditionEngine::kPads);
    const QString path = dir.path() + QStringLiteral("/kit.prcd");
    for (int p = 0; p < AuditionEngine::kPads; ++p) {
        f.sounds.append({QByteArray("s") + QByteArray::number(p), bytesOf(PcmSamples(64, qint16(100 * (p + 1))))});
        board[p] = QStringList{path + QStringLiteral(":U%1").arg(p, 5, 10, QLatin1Char('0'))};
    }
    QVERIFY(writeAll(path, buildPrcd(f)));
    engine = std::make_unique<AuditionEngine>();
    engine->setBoard(QStringLiteral("kit"), board);
    QTRY_VERIFY(engine->isLoaded(board.last().first()));

    settingsFile = dir.path() + QStringLiteral("/padsmith.conf");
    midi = std::make_unique<MidiInput>(settingsFile);
    midi->playInto(engine.get());
    midi->setWatchInterval(100);
    connect(midi.get(), &MidiInput::noteHit, this,
            [this](int pad, int velocity) { hits.append({pad, velocity}); }, Qt::QueuedConnection);
}

void MidiInputJackTest::cleanupTestCase()
{
    midi.reset();
    controller.reset();
    engine.reset();
    server.reset();
}

void MidiInputJackTest::send(unsigned char status, unsigned char note, unsigned char velocity)
{
    std::vector<unsigned char> message{status, note, velocity};
    controller->sendMessage(&message);
}

void MidiInputJackTest::listsAndOpensTheControllersPort()
{
    QVERIFY2(midi->ports().contains(port), qPrintable(port.label()));
    QSignalSpy status(midi.get(), &MidiInput::statusMessage);
    QVERIFY(!midi->open({MidiInput::Api::Jack, QStringLiteral("nobody:here")}));
    QCOMPARE(status.count(), 1);
    QVERIFY(!midi->isOpen());
    QVERIFY(midi->open(port));
    QVERIFY(midi->isOpen());
    QCOMPARE(midi->currentPort().label(), QStringLiteral("JACK: drumkit:pads out"));
    // The port is kept for the next start.
    QSettings kept(settingsFile, QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("midi/api")).toString(), QStringLiteral("JACK"));
    QCOMPARE(kept.value(QStringLiteral("midi/port")).toString(), port.name);
}

void MidiInputJackTest::mappedNotesPlayTheirPads()
{
    QVERIFY(midi->isOpen());
    hits.clear();
    // General MIDI snare (38) is PAD5; a note-on at velocity 0 is a note-off.
    send(0x99, 38, 64);
    const PcmSamples snare = firstSound(engine->mixer(), 64);
    QCOMPARE(snare, scaled(PcmSamples(64, 500), 64));
    send(0x99, 38, 0);
    send(0x89, 38, 0);
    // Kick (36) is FOOT SW1.
    send(0x99, 36, 127);
    QCOMPARE(firstSound(engine->mixer(), 64), PcmSamples(64, 1400));
    QTRY_COMPARE(hits, (QList<QPair<int, int>>{{4, 64}, {13, 127}}));
}

void MidiInputJackTest::learnMapsTheNextNote()
{
    QVERIFY(midi->isOpen());
    QCOMPARE(midi->noteMap().padOf(77), -1);
    hits.clear();
    midi->learn(2);
    send(0x90, 77, 100);
    QCOMPARE(firstSound(engine->mixer(), 64), scaled(PcmSamples(64, 300), 100));
    QTRY_COMPARE(hits.size(), 1);
    QCOMPARE(midi->noteMap().padOf(77), 2);
    QTRY_VERIFY(QSettings(settingsFile, QSettings::IniFormat)
                    .value(QStringLiteral("midi/notes")).toStringList().contains(QStringLiteral("77=3")));
    // Learning is over: the next note is just played.
    send(0x90, 77, 127);
    QCOMPARE(firstSound(engine->mixer(), 64), PcmSamples(64, 300));
    QCOMPARE(midi->learningPad(), -1);
}

void MidiInputJackTest::vanishedPortIsReported()
{
    QVERIFY(midi->isOpen());
    QSignalSpy lost(midi.get(), &MidiInput::portLost);
    QSignalSpy status(midi.get(), &MidiInput::statusMessage);
    controller.reset();
    QVERIFY(lost.wait(5000));
    QCOMPARE(lost.first().first().toString(), port.label());
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().contains(port.label()));
    QVERIFY(!midi->isOpen());
    QVERIFY(!midi->ports().contains(port));
    QTest::qWait(300);
    QCOMPARE(lost.count(), 1);
    // The pads still play (from the keyboard).
    engine->hitPad(0, 127);
    QCOMPARE(firstSound(engine->mixer(), 64), PcmSamples(64, 100));
    // The kept port is not there: nothing opens, nothing is said.
    QVERIFY(!midi->openSaved());
    QCOMPARE(status.count(), 1);
}

QTEST_GUILESS_MAIN(MidiInputJackTest)
#include "tst_midiinput_jack.moc"
