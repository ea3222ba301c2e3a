// SPDX-License-Identifier: GPL-3.0-or-later
// The audition without a sound device: the mixer on synthetic samples
// (levels, mixing, saturation, voice taking, fades), the engine's A/B turns
// and its sources (a data file's entry, a file converted through the cache),
// the play-mode keys and the MIDI note map.

#include "auditionfixture.h"
#include "content/prcdfixture.h"

#include "kits/soundkit.h"
#include "media/auditionengine.h"
#include "media/conversioncache.h"
#include "media/midiinput.h"
#include "media/midinotemap.h"
#include "media/playkeys.h"

#include <QSettings>
#include <QtTest>

namespace {

PcmSamples render(AudioMixer &mixer, int frames)
{
    // Mixes the next frames samples into a new buffer of that size.
    PcmSamples out(frames);
    mixer.render(out.data(), frames);
    return out;
}

// Renders until frames have been mixed, in blocks of the given size.
PcmSamples renderBlocks(AudioMixer &mixer, int frames, int blockSize)
{
    // The last block is cut to what is left: 4801 frames in blocks of 512 make nine full blocks
    // and one of 129. A voice must therefore carry over every block boundary.
    PcmSamples out;
    while (out.size() < frames) {
        const PcmSamples b = render(mixer, qMin(blockSize, frames - out.size()));
        out += b;
    }
    return out;
}

int largestStep(const PcmSamples &s)
{
    // Finds the largest jump between neighbouring samples: a fade keeps it small, while a cut
    // jumps by the whole level. The difference is taken in int because two qint16 samples can
    // differ by up to 65535.
    int worst = 0;
    for (int i = 1; i < s.size(); ++i)
        worst = qMax(worst, qAbs(int(s.at(i)) - int(s.at(i - 1))));
    return worst;
}

} // namespace

class AuditionTest : public QObject
{
    Q_OBJECT

private slots:
    void velocityScalesTheLevel_data();
    void velocityScalesTheLevel();
    void hitsMixAndSaturate_data();
    void hitsMixAndSaturate();
    void oldestVoiceIsTakenWithAFade();
    void stopAllFadesEverything();

    void padAlternatesAAndB();
    void dataFileEntryPlaysItsBytes();
    void firstHitOfAFileWaitsForItsConversion();
    void missingSoundIsReportedOnce();
    void noAudioDeviceIsReportedOnce();

    void keysPlayPads_data();
    void keysPlayPads();
    void mouseVelocity_data();
    void mouseVelocity();

    void noteMapDefaultAndSettings();
    void noteOnPlaysAndLearns();
};

void AuditionTest::velocityScalesTheLevel_data()
{
    QTest::addColumn<int>("velocity");
    QTest::newRow("full") << 127;
    QTest::newRow("half") << 64;
    QTest::newRow("softest") << 1;
    QTest::newRow("above the range") << 200;
}

void AuditionTest::velocityScalesTheLevel()
{
    QFETCH(int, velocity);
    AudioMixer mixer;
    const PcmPtr pcm = tone(2000, 440, 30000);
    mixer.trigger(pcm, velocity);
    // 2400 frames in blocks of 480 cover the 2000-sample tone and 400 samples past its end.
    const PcmSamples out = renderBlocks(mixer, 2400, 480);
    // A velocity of 200 is clamped to 127 before scaling, and at 127 the tone comes back
    // unchanged.
    QCOMPARE(out.mid(0, 2000), scaled(*pcm, qMin(velocity, 127)));
    if (velocity >= 127)
        QCOMPARE(out.mid(0, 2000), *pcm);
    // After its last sample the voice adds silence and is freed, so no voice remains active.
    QCOMPARE(out.mid(2000), PcmSamples(400, 0));
    QCOMPARE(mixer.activeVoices(), 0);
}

void AuditionTest::hitsMixAndSaturate_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("sum") << 1000 << -300 << 700;
    QTest::newRow("saturates high") << 30000 << 20000 << 32767;
    QTest::newRow("saturates low") << -30000 << -20000 << -32768;
}

void AuditionTest::hitsMixAndSaturate()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    AudioMixer mixer;
    // Two full-level voices are summed and clamped to the 16-bit range: 1000 + (-300) = 700, while
    // 30000 + 20000 = 50000 is held at 32767 and -50000 at -32768.
    mixer.trigger(constant(100, qint16(a)), 127);
    mixer.trigger(constant(100, qint16(b)), 127);
    // Velocity 0 is no hit, and nothing plays empty samples.
    mixer.trigger(constant(100, 5000), 0);
    mixer.trigger(std::make_shared<PcmSamples>(), 127);
    const PcmSamples out = render(mixer, 100);
    QCOMPARE(out, PcmSamples(100, qint16(expected)));
}

void AuditionTest::oldestVoiceIsTakenWithAFade()
{
    AudioMixer mixer;
    // The oldest voice is loud; the other fifteen are silent but busy.
    mixer.trigger(constant(48000, 16000), 127);
    for (int i = 1; i < AudioMixer::kVoices; ++i)
        mixer.trigger(constant(48000, 0), 127);
    // The output is 16000 because the other voices add zero, and every voice is now busy.
    QCOMPARE(render(mixer, 10), PcmSamples(10, 16000));
    QCOMPARE(mixer.activeVoices(), AudioMixer::kVoices);

    // A seventeenth hit takes the loud voice: it fades out, without a jump.
    mixer.trigger(constant(48000, 100), 127);
    const PcmSamples out = render(mixer, 400);
    // A fade from 16000 over kFadeFrames frames falls by about 16000 / kFadeFrames per frame. The
    // extra 2 allows for rounding and for the new voice's 100 starting alongside.
    QVERIFY2(largestStep(out) <= 16000 / AudioMixer::kFadeFrames + 2,
             qPrintable(QStringLiteral("step of %1").arg(largestStep(out))));
    // The taken voice starts its fade near full level instead of being cut to silence.
    QVERIFY(out.at(0) > 15000);
    QCOMPARE(out.mid(AudioMixer::kFadeFrames), PcmSamples(400 - AudioMixer::kFadeFrames, 100));
    // The new hit took the old voice's place, so the count is still kVoices.
    QCOMPARE(mixer.activeVoices(), AudioMixer::kVoices);

    // The next one takes the second oldest (silent), the new voice goes on.
    mixer.trigger(constant(48000, 7), 127);
    // 100 + 7 = 107: the voice that took the loud one is still playing.
    QCOMPARE(render(mixer, 200), PcmSamples(200, 107));
}

void AuditionTest::stopAllFadesEverything()
{
    AudioMixer mixer;
    mixer.trigger(constant(48000, 20000), 127);
    mixer.trigger(constant(48000, -8000), 127);
    // After 50 frames the two voices sum to 20000 - 8000 = 12000, the level the fade starts from.
    render(mixer, 50);
    mixer.stopAll();
    const PcmSamples out = render(mixer, 300);
    // This is the same bound as for a taken voice: a fall of about 12000 / kFadeFrames per frame,
    // plus 2 for rounding.
    QVERIFY(largestStep(out) <= 12000 / AudioMixer::kFadeFrames + 2);
    QCOMPARE(out.mid(AudioMixer::kFadeFrames), PcmSamples(300 - AudioMixer::kFadeFrames, 0));
    QCOMPARE(mixer.activeVoices(), 0);
}

void AuditionTest::padAlternatesAAndB()
{
    QTemporaryDir dir;
    FixtureFile f;
    // Two data-file entries of 100 samples each, at levels 1000 and 2000, so the first sample of a
    // block shows which one played.
    f.sounds = {{"a", bytesOf(PcmSamples(100, 1000))}, {"b", bytesOf(PcmSamples(100, 2000))}};
    const QString path = dir.path() + QStringLiteral("/kit.prcd");
    QVERIFY(writeAll(path, buildPrcd(f)));
    // An entry is named by the file path, a colon and its place in the file: U00000 is the first
    // entry, U00001 the second.
    const QString a = path + QStringLiteral(":U00000");
    const QString b = path + QStringLiteral(":U00001");

    AuditionEngine engine;
    QSignalSpy hits(&engine, &AuditionEngine::padHit);
    soundKit kit;
    kit.pad[4].soundFileA = a;
    kit.pad[4].soundFileB = b;
    kit.pad[13].soundFileB = b;                 // B alone plays every time
    const QVector<QStringList> board = AuditionEngine::padSounds(kit);
    QCOMPARE(board.size(), AuditionEngine::kPads);
    QCOMPARE(board.at(4), (QStringList{a, b}));
    engine.setBoard(QStringLiteral("kit 1"), board);
    // Loading happens apart from the call, so QTRY waits until both sounds are in.
    QTRY_VERIFY(engine.isLoaded(a) && engine.isLoaded(b));

    QList<int> heard;
    for (int pad : {4, 4, 4, 13, 13}) {
        engine.hitPad(pad, 127);
        // 200 frames outlast the 100-sample sound, so each hit's voice is over before the next
        // hit. The block's first sample is then the new hit alone.
        heard.append(render(engine.mixer(), 200).at(0));
    }
    // Pad 4 goes A, B, A, and pad 13, which has only B, plays B each time.
    QCOMPARE(heard, (QList<int>{1000, 2000, 1000, 2000, 2000}));
    QCOMPARE(hits.count(), 5);
    // padHit carries the pad's index as its first argument.
    QCOMPARE(hits.at(3).at(0).toInt(), 13);

    // Another kit keeps its own turn; the first kit's pad goes on with B.
    engine.setBoard(QStringLiteral("kit 2"), board);
    engine.hitPad(4, 127);
    QCOMPARE(render(engine.mixer(), 200).at(0), qint16(1000));
    engine.setBoard(QStringLiteral("kit 1"), board);
    engine.hitPad(4, 127);
    QCOMPARE(render(engine.mixer(), 200).at(0), qint16(2000));

    // Pads out of range and empty pads play nothing.
    engine.hitPad(-1, 127);
    engine.hitPad(15, 127);
    engine.hitPad(0, 127);
    QCOMPARE(render(engine.mixer(), 10), PcmSamples(10, 0));
}

void AuditionTest::dataFileEntryPlaysItsBytes()
{
    QTemporaryDir dir;
    const PcmPtr pcm = tone(4801, 300, 20000);
    FixtureFile f;
    // The first entry lets the test show that U00001 picks the second entry. The extra 'x' after
    // the tone's bytes gives that entry an odd length.
    f.sounds = {{"first", bytesOf(PcmSamples(10, 1))}, {"tone", bytesOf(*pcm) + 'x'}};
    const QString path = dir.path() + QStringLiteral("/song.prcd");
    QVERIFY(writeAll(path, buildPrcd(f)));

    AuditionEngine engine;
    engine.play(path + QStringLiteral(":U00001"), 100);
    // The first hit waits for the entry, then plays it (the odd byte left out).
    QTRY_VERIFY(engine.isLoaded(path + QStringLiteral(":U00001")));
    // 4801 samples, an odd count, are played at velocity 100 over ten blocks of up to 512.
    QCOMPARE(renderBlocks(engine.mixer(), 4801, 512), scaled(*pcm, 100));
}

void AuditionTest::firstHitOfAFileWaitsForItsConversion()
{
    QTemporaryDir dir;
    ConversionCache cache(dir.path() + QStringLiteral("/cache"));
    const PcmPtr pcm = tone(4800, 500, 16000);
    const QString wav = dir.path() + QStringLiteral("/snare.wav");
    // The file is 48 kHz mono 16-bit, the format the conversion asks for, so the converted samples
    // must equal the written ones.
    QVERIFY(writeWav(wav, *pcm));

    AuditionEngine engine;
    engine.setConversionCache(&cache);
    QSignalSpy loaded(&engine, &AuditionEngine::soundLoaded);
    // A hit given by a board key and its sound list. The sound is not yet converted, so the hit
    // waits for soundLoaded.
    engine.hitPad(QStringLiteral("k#0"), {wav}, 127);
    QVERIFY(loaded.wait(30000));
    // The converted samples (ffmpeg keeps 48 kHz mono 16-bit as it is),
    // played by the hit that waited for them, and now kept in the cache.
    QCOMPARE(renderBlocks(engine.mixer(), 4800, 1024), *pcm);
    QVERIFY(!cache.directory().isEmpty());
    // One conversion leaves exactly one .pcm file in the cache folder.
    QCOMPARE(QDir(cache.directory()).entryList({QStringLiteral("*.pcm")}).size(), 1);

    // A changed file is converted again when the board is set.
    QVERIFY(writeWav(wav, *constant(480, 1234)));
    // The new time is five seconds ahead, so the rewritten file cannot share the first write's
    // modification time even when both writes fall in the same second.
    QFile(wav).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    // prepare() sees the change and converts the file again, which emits soundLoaded a second
    // time.
    engine.prepare({wav});
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 2, 30000);
    engine.play(wav, 127);
    QCOMPARE(render(engine.mixer(), 480), PcmSamples(480, 1234));
}

void AuditionTest::missingSoundIsReportedOnce()
{
    AuditionEngine engine;
    QSignalSpy status(&engine, &AuditionEngine::statusMessage);
    QSignalSpy failed(&engine, &AuditionEngine::soundFailed);
    const QString gone = QStringLiteral("/nonexistent/kick.wav");
    engine.play(gone, 100);
    // The first play fails asynchronously, so QTRY waits for the signal.
    QTRY_COMPARE(failed.count(), 1);
    engine.play(gone, 100);
    engine.play(gone, 100);
    // 200 ms gives any further signal from the later plays time to arrive. There must be none, and
    // exactly one status message naming the path.
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().contains(gone));
    QCOMPARE(render(engine.mixer(), 10), PcmSamples(10, 0));
}

void AuditionTest::noAudioDeviceIsReportedOnce()
{
    // No sound server to reach (this test starts none).
    qputenv("PULSE_SERVER", "unix:/nonexistent/padsmith-test/native");
    AuditionEngine engine;
    QSignalSpy status(&engine, &AuditionEngine::statusMessage);
    QSignalSpy started(&engine, &AuditionEngine::outputStarted);
    engine.startOutput();
    // Waits for whichever comes first, a status message or a started output.
    QTRY_VERIFY(!status.isEmpty() || !started.isEmpty());
    if (!started.isEmpty())
        QSKIP("an audio device is reachable here without a sound server");
    QCOMPARE(status.first().first().toString(),
             QStringLiteral("No audio output device: the pads cannot be heard."));
    // Trying again says nothing more; hits go on being mixed.
    engine.startOutput();
    QTest::qWait(300);
    // A second startOutput() adds no message within 300 ms.
    QCOMPARE(status.count(), 1);
    // The mixer still renders hits with no output running.
    engine.mixer().trigger(constant(10, 77), 127);
    QCOMPARE(render(engine.mixer(), 10), PcmSamples(10, 77));
}

void AuditionTest::keysPlayPads_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("pad");
    // Keypad keys carry KeypadModifier. The digits follow the pads' layout: 7 8 9 give pads 0 to
    // 2, 4 5 6 give 3 to 5, and 1 2 3 give 6 to 8.
    const int kp = int(Qt::KeypadModifier);
    QTest::newRow("7 is PAD1") << int(Qt::Key_7) << kp << false << 0;
    QTest::newRow("9 is PAD3") << int(Qt::Key_9) << kp << false << 2;
    QTest::newRow("5 is PAD5") << int(Qt::Key_5) << kp << false << 4;
    QTest::newRow("1 is PAD7") << int(Qt::Key_1) << kp << false << 6;
    QTest::newRow("3 is PAD9") << int(Qt::Key_3) << kp << false << 8;
    // With Num Lock off the keypad sends Home, the arrows, Clear, End and the page keys, still
    // with KeypadModifier. Each plays the pad of the digit on the same key.
    QTest::newRow("Home (7, Num Lock off)") << int(Qt::Key_Home) << kp << false << 0;
    QTest::newRow("Up (8)") << int(Qt::Key_Up) << kp << false << 1;
    QTest::newRow("PgUp (9)") << int(Qt::Key_PageUp) << kp << false << 2;
    QTest::newRow("Left (4)") << int(Qt::Key_Left) << kp << false << 3;
    QTest::newRow("Clear (5)") << int(Qt::Key_Clear) << kp << false << 4;
    QTest::newRow("Right (6)") << int(Qt::Key_Right) << kp << false << 5;
    QTest::newRow("End (1)") << int(Qt::Key_End) << kp << false << 6;
    QTest::newRow("Down (2)") << int(Qt::Key_Down) << kp << false << 7;
    QTest::newRow("PgDn (3)") << int(Qt::Key_PageDown) << kp << false << 8;
    // Q, W, E and R play pads 9 to 12, and Z and X play pads 13 and 14. Shift does not stop a key,
    // but Ctrl and Alt do.
    QTest::newRow("Q is EXT TRIG1") << int(Qt::Key_Q) << 0 << false << 9;
    QTest::newRow("R is EXT TRIG4") << int(Qt::Key_R) << 0 << false << 12;
    QTest::newRow("Shift+W still plays") << int(Qt::Key_W) << int(Qt::ShiftModifier) << false << 10;
    QTest::newRow("Z is FOOT SW1") << int(Qt::Key_Z) << 0 << false << 13;
    QTest::newRow("X is FOOT SW2") << int(Qt::Key_X) << 0 << false << 14;
    // Not pads: the main row's digits and arrows, shortcuts, held keys.
    QTest::newRow("main-row 7") << int(Qt::Key_7) << 0 << false << -1;
    QTest::newRow("arrow key") << int(Qt::Key_Up) << 0 << false << -1;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << -1;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << false << -1;
    // Keypad + has no pad, and a held key's auto-repeat plays nothing more.
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << false << -1;
    QTest::newRow("auto-repeat") << int(Qt::Key_5) << kp << true << -1;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << false << -1;
}

void AuditionTest::keysPlayPads()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeat);
    QFETCH(int, pad);
    QCOMPARE(playkeys::padForKey(key, Qt::KeyboardModifiers(modifiers), repeat), pad);
    // Checked only for the letter rows: a keypad row's label is its digit, which need not be the
    // name of the key sent, such as Home.
    if (pad >= 0 && !(modifiers & Qt::KeypadModifier))
        QCOMPARE(playkeys::keyLabel(pad), QKeySequence(key).toString());
}

void AuditionTest::mouseVelocity_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("velocity");
    // In a 100 by 60 rectangle the centre (50, 30) gives full velocity. The middle of an edge and
    // a corner both give kEdgeVelocity, so the corner, though farther out, is no softer.
    QTest::newRow("centre") << QPointF(50, 30) << 127;
    QTest::newRow("edge middle") << QPointF(100, 30) << playkeys::kEdgeVelocity;
    QTest::newRow("corner") << QPointF(0, 0) << playkeys::kEdgeVelocity;
    // (50, 45) is half way from the centre to the bottom edge. The expected value is the mean of
    // 127 and kEdgeVelocity, rounded up: with kEdgeVelocity 40, (127 + 40 + 1) / 2 = 84 for 83.5.
    QTest::newRow("half way") << QPointF(50, 45) << (127 + playkeys::kEdgeVelocity + 1) / 2;
}

void AuditionTest::mouseVelocity()
{
    QFETCH(QPointF, pos);
    QFETCH(int, velocity);
    QCOMPARE(playkeys::velocityAt(pos, QRectF(0, 0, 100, 60)), velocity);
    // Every key has a label, in the pads' order.
    QStringList labels;
    for (int p = 0; p < 15; ++p)
        labels.append(playkeys::keyLabel(p));
    // Fifteen labels in pad order: the keypad rows from the top, then the letters.
    QCOMPARE(labels.join(QString()), QStringLiteral("789456123QWERZX"));
}

void AuditionTest::noteMapDefaultAndSettings()
{
    MidiNoteMap map;
    QCOMPARE(map.padOf(36), 13);    // kick: FOOT SW1
    QCOMPARE(map.padOf(38), 4);     // snare: PAD5, the middle
    QCOMPARE(map.padOf(44), 14);    // pedal hi-hat: FOOT SW2
    // Note 60 is unmapped by default, and -1 and 128 lie outside the MIDI note range 0 to 127.
    QCOMPARE(map.padOf(60), -1);
    QCOMPARE(map.padOf(-1), -1);
    QCOMPARE(map.padOf(128), -1);

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/midi.conf");
    map.set(60, 0);
    // Setting -1 removes the kick's default mapping.
    map.set(36, -1);
    {
        QSettings s(file, QSettings::IniFormat);
        map.save(s);
    }
    MidiNoteMap again;
    {
        QSettings s(file, QSettings::IniFormat);
        again.load(s);
    }
    QCOMPARE(again.toStrings(), map.toStrings());
    QCOMPARE(again.padOf(60), 0);
    QCOMPARE(again.padOf(36), -1);

    // Nothing usable kept: the default again; bad entries are left out.
    QVERIFY(!again.fromStrings({QStringLiteral("x=1"), QStringLiteral("200=3"), QStringLiteral("5=16")}));
    // Pad numbers in the strings count from 1, so "61=2" is index 1. "garbage" is dropped, and the
    // one good entry is enough for true.
    QVERIFY(again.fromStrings({QStringLiteral("61=2"), QStringLiteral("garbage")}));
    QCOMPARE(again.padOf(61), 1);
    // The strings replace the whole map, so the default snare note 38 is gone.
    QCOMPARE(again.padOf(38), -1);
    QSettings empty(dir.path() + QStringLiteral("/none.conf"), QSettings::IniFormat);
    // A settings file with no map brings the default back.
    again.load(empty);
    QCOMPARE(again.padOf(38), 4);
}

void AuditionTest::noteOnPlaysAndLearns()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/midi.conf");
    MidiInput midi(file);
    QList<QPair<int, int>> played;
    midi.setHitHandler([&](int pad, int velocity) { played.append({pad, velocity}); });
    // The bytes are status, note and velocity: 0x99 is a note-on on channel 10, 0x89 a note-off,
    // and 0x90 a note-on on channel 1.
    const unsigned char snare[] = {0x99, 38, 100};
    // A note-on at velocity 0 counts as a note-off, as MIDI allows, and plays nothing.
    const unsigned char offAsOn[] = {0x99, 38, 0};
    const unsigned char noteOff[] = {0x89, 38, 64};
    const unsigned char unmapped[] = {0x90, 61, 90};
    const unsigned char shortMsg[] = {0x90, 38};
    midi.handleMessage(snare, 3);
    midi.handleMessage(offAsOn, 3);
    midi.handleMessage(noteOff, 3);
    midi.handleMessage(unmapped, 3);
    // A two-byte message is too short to hold a velocity and is ignored.
    midi.handleMessage(shortMsg, 2);
    // Only the first message plays: note 38 on pad 4 at its own velocity.
    QCOMPARE(played, (QList<QPair<int, int>>{{4, 100}}));

    // Learn: the next note maps to the armed pad, plays it and is kept.
    QSignalSpy learned(&midi, &MidiInput::learned);
    midi.learn(9);
    QCOMPARE(midi.learningPad(), 9);
    midi.handleMessage(unmapped, 3);
    QCOMPARE(midi.learningPad(), -1);
    QCOMPARE(learned.count(), 1);
    QCOMPARE(played.last(), qMakePair(9, 90));
    // The learned note is saved as "61=10", with the pad counted from 1. QTRY allows the write to
    // happen after the call returns.
    QTRY_VERIFY(QSettings(file, QSettings::IniFormat).value(QStringLiteral("midi/notes")).toStringList()
                    .contains(QStringLiteral("61=10")));
    MidiInput reopened(file);
    // A MidiInput opened on the same file reads the learned note back.
    QCOMPARE(reopened.noteMap().padOf(61), 9);
}

QTEST_GUILESS_MAIN(AuditionTest)
#include "tst_audition.moc"
