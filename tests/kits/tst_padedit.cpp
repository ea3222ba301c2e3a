// SPDX-License-Identifier: GPL-3.0-or-later
// Editing single pads without the window: clearing slots, copy and paste,
// moving and copying a pad onto another, with the external inputs' rules.

#include "kits/padedit.h"

#include <QtTest>

namespace {

// Main pad 0: two sounds and the song; main pad 1: one sound; pad 9 (EXT
// TRIG1): one sound; pad 4 empty.
soundKit sampleKit()
{
    // soundKitInit gives every pad the state the expectations below call "|||127,0": no sounds, no
    // song, and params 127 and 0. Pad 0 is then filled so that clearing or pasting shows which
    // slots go.
    soundKit kit;
    soundKitInit(&kit);
    PAD_SETTING &p0 = kit.pad[0];
    p0.soundNameA = "Kick";
    p0.soundFileA = "/s/kick.wav";
    p0.soundNameB = "Snare";
    p0.soundFileB = "/s/snare.wav";
    p0.paramB = 60;
    // Params 100 and 2 differ from the 127,0 an emptied pad shows. The rows can then tell whether
    // an edit kept pad 0's params or reset them.
    p0.padParams[0] = 100;
    p0.padParams[1] = 2;
    p0.midiName = "Beat";
    p0.midiFile = "/m/beat.mid";
    kit.pad[1].soundNameA = "Hat";
    kit.pad[1].soundFileA = "/s/hat.wav";
    kit.pad[9].soundNameA = "Clap";
    kit.pad[9].soundFileA = "/s/clap.wav";
    return kit;
}

// "A|B|song|params0,params1" of a pad.
QString describe(const PAD_SETTING &p)
{
    // The first arg call fills %1 to %3 with the three names in one pass, then the two ints fill
    // %4 and %5 in turn. Pad 1, for example, gives "Hat|||127,0".
    return QStringLiteral("%1|%2|%3|%4,%5")
        .arg(p.soundNameA, p.soundNameB, p.midiName)
        .arg(p.padParams[0])
        .arg(p.padParams[1]);
}

} // namespace

// Each _data slot builds a table of rows. QtTest then runs the slot of the same name once per row,
// fetching the columns with QFETCH.
class TestPadEdit : public QObject
{
    Q_OBJECT

private slots:
    void clearing_data();
    void clearing();
    void pasteKeepsExternalRules_data();
    void pasteKeepsExternalRules();
    void transfer_data();
    void transfer();
    void refusals();
};

void TestPadEdit::clearing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("pad");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("after");

    // Clearing the first of two sounds keeps the pad sounding with the second.
    QTest::newRow("A of two") << "A" << 0 << true << "Snare||Beat|127,0";
    QTest::newRow("B of two") << "B" << 0 << true << "Kick||Beat|127,0";
    // Clearing the song leaves both sounds and params 100,2. Clearing either sound resets the
    // params to 127,0.
    QTest::newRow("song") << "song" << 0 << true << "Kick|Snare||100,2";
    QTest::newRow("pad") << "pad" << 0 << true << "|||127,0";
    // The sound page drops both sounds but keeps the song. The MIDI page drops only the song.
    QTest::newRow("sound page") << "soundPage" << 0 << true << "||Beat|127,0";
    QTest::newRow("MIDI page") << "midiPage" << 0 << true << "Kick|Snare||100,2";
    // Clearing a slot that is already empty returns false and leaves the pad as it was.
    QTest::newRow("B absent") << "B" << 1 << false << "Hat|||127,0";
    QTest::newRow("song absent") << "song" << 1 << false << "Hat|||127,0";
    QTest::newRow("empty pad") << "pad" << 4 << false << "|||127,0";
    // Pad 9 held only sound A, so clearing it empties the pad.
    QTest::newRow("external") << "A" << 9 << true << "|||127,0";
}

void TestPadEdit::clearing()
{
    QFETCH(QString, edit);
    QFETCH(int, pad);
    QFETCH(bool, changed);
    QFETCH(QString, after);
    soundKit kit = sampleKit();
    bool result = false;
    if (edit == "A")
        result = padedit::clearSoundA(kit, pad);
    else if (edit == "B")
        result = padedit::clearSoundB(kit, pad);
    else if (edit == "song")
        result = padedit::clearSong(kit, pad);
    else if (edit == "pad")
        result = padedit::clearPad(kit, pad);
    else
        result = padedit::clearPage(kit, pad, edit == "soundPage");
    QCOMPARE(result, changed);
    QCOMPARE(describe(kit.pad[pad]), after);
    // Cleared slots carry no reference.
    if (!padedit::hasSoundB(kit.pad[pad]))
        QCOMPARE(kit.pad[pad].soundRefB, quint16(0xFFFF));
    // A pad without a song must hold 0xFFFF as its MIDI reference, the same value checked for
    // sound B.
    if (!padedit::hasSong(kit.pad[pad]))
        QCOMPARE(kit.pad[pad].midiRef, quint16(0xFFFF));
    // Other pads are untouched.
    const soundKit before = sampleKit();
    for (int p = 0; p < 15; ++p) {
        if (p != pad)
            QCOMPARE(describe(kit.pad[p]), describe(before.pad[p]));
    }
}

void TestPadEdit::pasteKeepsExternalRules_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("pad0");

    // On a main pad the whole pad lands, song included. Pad 0 then loses its song, as the count
    // below requires.
    QTest::newRow("full pad on main pad") << 0 << 5 << "Kick|Snare|Beat|100,2" << "Kick|Snare||100,2";
    // On EXT TRIG and FOOT SW only sound A arrives, with params 127,0, and pad 0 keeps everything.
    QTest::newRow("full pad on EXT TRIG") << 0 << 10 << "Kick|||127,0" << "Kick|Snare|Beat|100,2";
    QTest::newRow("full pad on FOOT SW") << 0 << 14 << "Kick|||127,0" << "Kick|Snare|Beat|100,2";
    QTest::newRow("one sound replaces two") << 1 << 0 << "Hat|||127,0" << "Hat|||127,0";
    QTest::newRow("external on main") << 9 << 3 << "Clap|||127,0" << "Kick|Snare|Beat|100,2";
}

void TestPadEdit::pasteKeepsExternalRules()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, target);
    QFETCH(QString, pad0);
    soundKit kit = sampleKit();
    // The content is copied before pasting, so pasting pad 1 onto pad 0 reads the sounds as they
    // were.
    const padedit::PadContent content = padedit::copyPad(kit, from);
    QVERIFY(padedit::pastePad(kit, to, content));
    QCOMPARE(describe(kit.pad[to]), target);
    QCOMPARE(describe(kit.pad[0]), pad0);
    // The target's file comes from the copied content, or stays empty when no name landed.
    QCOMPARE(kit.pad[to].soundFileA, kit.pad[to].soundNameA.isEmpty() ? QString() : content.soundFileA);
    // The kit still carries at most one song.
    int songs = 0;
    for (const PAD_SETTING &p : kit.pad)
        songs += padedit::hasSong(p) ? 1 : 0;
    QVERIFY(songs <= 1);
}

void TestPadEdit::transfer_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    QTest::newRow("move main to main") << 0 << 4 << false << "|||127,0" << "Kick|Snare|Beat|100,2";
    // Copying keeps the source's sounds and params but not its song, which goes to the target.
    QTest::newRow("copy main to main") << 0 << 4 << true << "Kick|Snare||100,2" << "Kick|Snare|Beat|100,2";
    QTest::newRow("move onto a filled pad") << 1 << 0 << false << "|||127,0" << "Hat|||127,0";
    // An external input takes the first sound; the second and the song stay.
    QTest::newRow("move main to EXT") << 0 << 11 << false << "Snare||Beat|127,0" << "Kick|||127,0";
    // Copying onto an external input leaves the source whole; the target still gets sound A alone.
    QTest::newRow("copy main to EXT") << 0 << 11 << true << "Kick|Snare|Beat|100,2" << "Kick|||127,0";
    QTest::newRow("move EXT to main") << 9 << 2 << false << "|||127,0" << "Clap|||127,0";
    QTest::newRow("move EXT to FOOT SW") << 9 << 13 << false << "|||127,0" << "Clap|||127,0";
}

void TestPadEdit::transfer()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, copy);
    QFETCH(QString, source);
    QFETCH(QString, target);
    soundKit kit = sampleKit();
    // Every row is a transfer the kit accepts.
    QVERIFY(padedit::transferPad(kit, from, to, copy));
    QCOMPARE(describe(kit.pad[from]), source);
    QCOMPARE(describe(kit.pad[to]), target);
}

void TestPadEdit::refusals()
{
    soundKit kit = sampleKit();
    const QString before = describe(kit.pad[9]);
    // A pad with only a song has nothing for an external input.
    kit.pad[6].midiName = "Solo";
    kit.pad[6].midiFile = "/m/solo.mid";
    // A pad holding only a song has no sound A, so both the move and the paste to pad 9 are
    // refused. Neither pad changes.
    QVERIFY(!padedit::transferPad(kit, 6, 9, false));
    QVERIFY(!padedit::pastePad(kit, 9, padedit::copyPad(kit, 6)));
    QCOMPARE(describe(kit.pad[9]), before);
    QCOMPARE(kit.pad[6].midiName, QStringLiteral("Solo"));
    // Empty source, same pad, pads out of range.
    QVERIFY(!padedit::transferPad(kit, 4, 5, false));
    QVERIFY(!padedit::transferPad(kit, 1, 1, false));
    // Pad 15 is one past the last pad, 14.
    QVERIFY(!padedit::transferPad(kit, 1, 15, true));
    QVERIFY(!padedit::clearPad(kit, -1));
    QVERIFY(!padedit::pastePad(kit, 15, padedit::copyPad(kit, 0)));
}

// The tests build no widgets, so no QApplication is created.
QTEST_APPLESS_MAIN(TestPadEdit)
#include "tst_padedit.moc"
