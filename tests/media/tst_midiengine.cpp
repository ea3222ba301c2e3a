// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI engine: opening and checking files, the playback step and what it
// passes on, the length queries and the bar seek.

#include "media/midiengine.h"
#include "midibytes.h"

#include <QtTest>

#include <unistd.h>

using namespace miditest;

namespace {

// A zero delta followed by the standard end-of-track meta event, appended to most track bodies so
// that each track finishes cleanly.
const QByteArray kEnd = hex("00 FF 2F 00");

// An opened song that is released at the end of the test.
struct OpenSong {
    // Value-initialised, so every pointer field starts null before any engine call touches it;
    // openCodes relies on data and file still being null after a refused open.
    TMidi m{};
    // Starts at -1, a value distinct from every code the tests expect (0, 10, 11).
    int code = -1;
    explicit OpenSong(const QString &path)
    {
        // The settings call is made on the struct before the open, in this order.
        TMidiSetting(&m);
        // QFile::encodeName gives the path in the local file-system encoding, so paths with spaces
        // or non-ASCII characters reach the C call intact.
        code = MidiFileOpen(QFile::encodeName(path).constData(), &m);
    }
    // Runs even when the open failed; variantReportsThirteen shows Midi_Destroy returning 1 on a
    // song whose data pointer is already null.
    ~OpenSong() { Midi_Destroy(&m); }
};

// Pairs events[k] with ticks[k] as "tick:hex", e.g. a note-off passed at tick 16 becomes
// "16:803c00"; it assumes the recorder filled both lists in step.
QStringList described(const Recorder &r)
{
    QStringList out;
    for (int k = 0; k < r.events.size(); ++k)
        out << QString::number(r.ticks.at(k)) + QLatin1Char(':') + QString::fromLatin1(r.events.at(k).toHex());
    return out;
}

// Literal forms of the length queries: automatic steps on a copy.
qint64 literalReverseTicks(TMidi m)
{
    // A paused song returns the requested step count without moving (see zeroAndPausedSteps), so
    // the copy is unpaused and set playing before stepping.
    m.flags &= uint8_t(~kMidiPaused);
    m.playing = 1;
    // The zero step passes the events at the current tick; each -1 step then jumps to the next
    // event and returns the ticks it advanced, so the sum is the ticks left to play.
    qint64 total = Midi_play_back(&m, 0, nullptr, nullptr, 0);
    while (!is_play_back_finish(&m))
        total += Midi_play_back(&m, -1, nullptr, nullptr, 0);
    return total;
}

qint64 literalReverseTime(TMidi m)
{
    m.flags &= uint8_t(~kMidiPaused);
    m.playing = 1;
    Midi_play_back(&m, 0, nullptr, nullptr, 0);
    // t0 and d0 hold the tempo and division in force for the ticks counted since the last change.
    qint64 t0 = m.tempo, d0 = m.division, count = 1, time = 0;
    while (!is_play_back_finish(&m)) {
        count += Midi_play_back(&m, -1, nullptr, nullptr, 0);
        // On a tempo or division change, the ticks counted so far are converted at the old values
        // before switching to the new ones.
        if (m.tempo != t0 || m.division != d0) {
            // Example: 192 ticks at tempo 500000 and division 96 add 192 * 500000 / 96 = 1000000.
            time += count * t0 / d0;
            count = 0;
            t0 = m.tempo;
            d0 = m.division;
        }
    }
    // Converts the ticks counted after the last change.
    return time + count * t0 / d0;
}

// Global, because the time-signature callback takes no context pointer to write into.
int timeSignatureArgs[3];
// Stores the callback's three arguments in order, so the test can check exactly what the engine
// passed.
void noteTimeSignature(int numerator, int exponent, int thirtySeconds)
{
    timeSignatureArgs[0] = numerator;
    timeSignatureArgs[1] = exponent;
    timeSignatureArgs[2] = thirtySeconds;
}

// goto_bar callback: appends the hex of each passed message, with "+" when start is nonzero;
// context must point to a QStringList. Returns 1.
int collectCalls(const unsigned char *bytes, int length, void *context, int start)
{
    const QByteArray b(reinterpret_cast<const char *>(bytes), length);
    *static_cast<QStringList *>(context) << QString::fromLatin1(b.toHex()) + (start ? "+" : "");
    return 1;
}

// Reset by each test before use, since the beat callback has no context and only this global can
// count.
int beatsSeen = 0;
void countBeat(int) { ++beatsSeen; }

} // namespace

// Each *_data slot feeds rows to the slot of the same name without the suffix.
class TstMidiEngine : public QObject
{
    Q_OBJECT
private slots:
    void openCodes_data();
    void openCodes();
    void variantReportsThirteen();
    void opensReadOnly_data();
    void opensReadOnly();
    void firstDeltaTime_data();
    void firstDeltaTime();
    void tempoAndTickArithmetic();
    void passedEvents_data();
    void passedEvents();
    void tempoEventPassedUnchangedUnderRate();
    void timeSignatureSetsBeatLength();
    void zeroAndPausedSteps();
    void malformedTracksEnd_data();
    void malformedTracksEnd();
    void textEventsGoToTheDebugLog();
    void lengthQueriesMatchAutomaticSteps_data();
    void lengthQueriesMatchAutomaticSteps();
    void gotoBarMatchesTickSteps_data();
    void gotoBarMatchesTickSteps();
    void gotoBarAcrossLongGap();

private:
    // Holds every song file and the stdout capture; it is removed together with the test object.
    QTemporaryDir dir;
    QString fileWith(const QByteArray &bytes)
    {
        // Static and only ever incremented, so song1.mid, song2.mid, … never repeat within a run
        // and a file still open in another row is not overwritten.
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("song%1.mid").arg(++n));
        writeFile(path, bytes);
        return path;
    }
};

void TstMidiEngine::openCodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tracks");
    // A note-on, then 0x10 = 16 ticks later the matching note-off.
    const QByteArray note = hex("00 90 3C 40 10 80 3C 00") + kEnd;
    QList<QByteArray> forty;
    for (int i = 0; i < 40; ++i)
        forty << kEnd;
    QTest::newRow("format 0") << song(0, 96, {note}) << 0 << 1;
    QTest::newRow("format 1") << song(1, 96, {note, note}) << 0 << 2;
    QTest::newRow("format 2 refused") << song(2, 96, {note}) << 11 << 0;
    // A header that declares length 7, padded with one extra byte, is refused like any other bad
    // header.
    QTest::newRow("header length 7") << QByteArray("MThd" + be(7, 4) + be(0, 2) + be(1, 2) + be(96, 2) + '\0' + chunk(note)) << 11 << 0;
    QTest::newRow("not MThd") << QByteArray("RIFF" + song(0, 96, {note}).mid(4)) << 11 << 0;
    QTest::newRow("shorter than a header") << QByteArray("MThd\0\0\0\6", 8) << 11 << 0;
    QTest::newRow("empty file") << QByteArray() << 11 << 0;
    QTest::newRow("unknown chunk between tracks")
        << QByteArray(header(1, 2, 96) + chunk(note) + chunk("abc", "XFIH") + chunk(note)) << 11 << 0;
    QTest::newRow("announced track missing") << QByteArray(header(1, 2, 96) + chunk(note)) << 11 << 0;
    QTest::newRow("chunk header cut off") << QByteArray(header(0, 1, 96) + "MTrk\0\0") << 11 << 0;
    QTest::newRow("zero tracks") << header(0, 0, 96) << 0 << 0;
    // Forty tracks are written, but only 32 are counted.
    QTest::newRow("more than 32 tracks") << song(1, 96, forty) << 0 << 32;
    // A track chunk whose declared length runs past the end of the file still opens, with its one
    // track.
    QTest::newRow("chunk longer than the file")
        << QByteArray(header(0, 1, 96) + "MTrk" + be(1000, 4) + note) << 0 << 1;
}

void TstMidiEngine::openCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, tracks);
    OpenSong s(fileWith(bytes));
    QCOMPARE(s.code, code);
    // A refused open must leave no buffer and no file behind.
    if (code != 0) {
        QVERIFY(!s.m.data);
        QVERIFY(!s.m.file);
        return;
    }
    QCOMPARE(int(s.m.track_count), tracks);
    QCOMPARE(is_midi_file(&s.m), 1);
    // With zero tracks, the song counts as finished the moment it opens.
    QCOMPARE(is_all_track_finished(&s.m), tracks == 0 ? 1 : 0);
    // Opening leaves the song paused but marked as playing.
    QVERIFY(s.m.flags & kMidiPaused);
    QCOMPARE(s.m.playing, 1);
    // Every located track plays to its end (the cut-off one included).
    playAll(s.m);
    QCOMPARE(is_play_back_finish(&s.m), 1);
    QCOMPARE(is_all_track_finished(&s.m), 1);
}

void TstMidiEngine::variantReportsThirteen()
{
    // Format 2 is rejected; the bytes are placed by hand so that no open call is involved.
    const QByteArray bad = song(2, 96, {kEnd});
    TMidi m{};
    m.file_size = quint64(bad.size());
    m.data = static_cast<unsigned char *>(malloc(size_t(bad.size())));
    memcpy(m.data, bad.constData(), size_t(bad.size()));
    QCOMPARE(is_midi_file(&m), 0);
    // The variant returns 13 rather than 11 for the same bytes and clears data.
    QCOMPARE(Midi_Analyze_Without_0_tick(&m), 13);
    QVERIFY(!m.data);
    QCOMPARE(Midi_Analyze(&m), 11);   // nothing left to analyse, no crash
    QCOMPARE(Midi_Destroy(&m), 1);

    // Both a missing path and a directory fail with 10, before any analysis.
    OpenSong missing(dir.filePath(QStringLiteral("no such file.mid")));
    QCOMPARE(missing.code, 10);
    OpenSong directory(dir.path());
    QCOMPARE(directory.code, 10);
}

void TstMidiEngine::opensReadOnly_data()
{
    QTest::addColumn<bool>("runningProgram");
    QTest::addColumn<int>("code");
    QTest::newRow("write-protected song") << false << 0;
    // A running program cannot be opened for writing, even by root: read
    // only, it opens and is then refused as not a MIDI file.
    QTest::newRow("running program") << true << 11;
}

void TstMidiEngine::opensReadOnly()
{
    QFETCH(bool, runningProgram);
    QFETCH(int, code);
    QString path = QCoreApplication::applicationFilePath();
    if (!runningProgram) {
        path = fileWith(song(0, 96, {kEnd}));
        // Only read bits are set, so the song can be opened read-only and nothing else.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    OpenSong s(path);
    QCOMPARE(s.code, code);
}

void TstMidiEngine::firstDeltaTime_data()
{
    QTest::addColumn<bool>("keepFirstDelta");
    QTest::addColumn<qint64>("tick");
    QTest::newRow("dropped by Midi_Analyze") << false << qint64(0);
    QTest::newRow("kept by the variant") << true << qint64(96);
}

void TstMidiEngine::firstDeltaTime()
{
    QFETCH(bool, keepFirstDelta);
    QFETCH(qint64, tick);
    // The first delta is 0x60 = 96 ticks and the note lasts 0x0A = 10 ticks.
    OpenSong s(fileWith(song(0, 96, {hex("60 90 3C 40 0A 80 3C 00") + kEnd})));
    QCOMPARE(s.code, 0);
    // By default the first delta is dropped and events land at 0 and 10; after the variant
    // re-analyses, they land at 96 and 106.
    if (keepFirstDelta)
        QCOMPARE(Midi_Analyze_Without_0_tick(&s.m), 0);
    const Recorder r = playAll(s.m);
    QCOMPARE(described(r), QStringList({QString::number(tick) + ":903c40",
                                        QString::number(tick + 10) + ":803c00",
                                        QString::number(tick + 10) + ":ff2f00"}));
}

void TstMidiEngine::tempoAndTickArithmetic()
{
    OpenSong s(fileWith(song(0, 96, {kEnd})));
    QCOMPARE(s.code, 0);
    // Both tempo readings in this test match 60000000 / tempo: 600000 gives 100 and 416666 gives
    // 144.
    QCOMPARE(get_midi_tempo(&s.m), 100);
    QCOMPARE(s.m.tempo, qint64(600000));
    // 600000 us per quarter over 96 ticks is 6250 us per tick, so 1000 ms is 160 ticks.
    QCOMPARE(ms_to_tick(&s.m, 1000), 160);       // 6250 us per tick
    QCOMPARE(tick_to_ms(&s.m, 160), 1000);

    QCOMPARE(set_midi_tempo(&s.m, 120), 416666);
    QCOMPARE(s.m.tempo, qint64(416666));
    // tempo_rate is the new tempo divided by the opening 600000.
    QCOMPARE(s.m.tempo_rate, 416666.0f / 600000.0f);
    QCOMPARE(get_midi_tempo(&s.m), 144);
    set_midi_tempo_by_timer(&s.m, 2);
    // 72 is the current reading of 144 divided by the timer argument 2.
    QCOMPARE(s.m.timer_rate, 72.0f);
    Resume_tempo_rate(&s.m);
    QCOMPARE(s.m.timer_rate, 1.0f);

    // Nonsense values give nothing rather than a division by zero.
    QCOMPARE(set_midi_tempo(&s.m, 0), 416666);
    s.m.division = 0;
    QCOMPARE(ms_to_tick(&s.m, 1000), 0);
    QCOMPARE(tick_to_ms(&s.m, 1000), 0);
    s.m.tempo = 0;
    QCOMPARE(get_midi_tempo(&s.m), 0);
    // Only completing without a crash is checked here.
    set_midi_tempo_by_timer(&s.m, 0);
}

void TstMidiEngine::passedEvents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("soloTrack");
    QTest::addColumn<QStringList>("expected");

    // Events on the same tick come in track order, and the song passes one end-of-track, not one
    // per track.
    QTest::newRow("equal ticks: track order")
        << song(1, 96, {hex("00 90 3C 40 10 80 3C 00") + kEnd, hex("00 91 40 40 10 81 40 00") + kEnd})
        << -1 << QStringList{"0:903c40", "0:914040", "16:803c00", "16:814000", "16:ff2f00"};
    // Data bytes without a status reuse the previous status, but each event is passed with its
    // status byte restored.
    QTest::newRow("running status restored")
        << song(0, 96, {hex("00 90 3C 40 05 3E 40 05 C1 05 00 07 00 E2 00 40 00 01 7F") + kEnd})
        << -1 << QStringList{"0:903c40", "5:903e40", "10:c105", "10:c107", "10:e20040", "10:e2017f", "10:ff2f00"};
    // Text metas are dropped, while the tempo meta is passed with its bytes intact.
    QTest::newRow("text dropped, tempo passed")
        << song(0, 96, {hex("00 FF 03 04 4E 61 6D 65 00 FF 51 03 07 A1 20 00 FF 01 02 68 69 00 90 3C 40") + kEnd})
        << -1 << QStringList{"0:ff510307a120", "0:903c40", "0:ff2f00"};
    // The second track's 0x20 first delta is dropped as in firstDeltaTime, so both note-ons arrive
    // at tick 0.
    QTest::newRow("one end-of-track for three tracks")
        << song(1, 96, {kEnd, hex("20 90 3C 40") + kEnd, hex("00 91 3C 40") + kEnd})
        << -1 << QStringList{"0:903c40", "0:913c40", "0:ff2f00"};
    QTest::newRow("system messages")
        << song(0, 96, {hex("00 F0 05 7E 7F 09 01 F7 00 F2 10 00 F8 00 F1 05 00 F6") + kEnd})
        << -1 << QStringList{"0:f0057e7f0901f7", "0:f210", "0:f8", "0:f105", "0:f6", "0:ff2f00"};
    QTest::newRow("other metas passed whole")
        << song(0, 96, {hex("00 FF 54 05 60 00 00 00 00 00 FF 59 02 FD 01 00 FF 7F 03 00 00 41 00 FF 20 01 00") + kEnd})
        << -1 << QStringList{"0:ff54056000000000", "0:ff5902fd01", "0:ff7f03000041", "0:ff200100", "0:ff2f00"};
    // With track 1 soloed, track 0 still passes its tempo and sysex, but its note-on is dropped.
    QTest::newRow("solo: other tracks keep meta and sysex only")
        << song(1, 96, {hex("00 FF 51 03 07 A1 20 00 F0 02 01 F7 00 90 3C 40") + kEnd, hex("00 91 3C 40") + kEnd})
        << 1 << QStringList{"0:ff510307a120", "0:f00201f7", "0:913c40", "0:ff2f00"};
}

void TstMidiEngine::passedEvents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, soloTrack);
    QFETCH(QStringList, expected);
    OpenSong s(fileWith(bytes));
    QCOMPARE(s.code, 0);
    if (soloTrack >= 0)
        set_solo_track(&s.m, soloTrack);
    const Recorder r = playAll(s.m);
    QCOMPARE(described(r), expected);
    QCOMPARE(r.continuationsWithoutStart, 0);
}

void TstMidiEngine::tempoEventPassedUnchangedUnderRate()
{
    OpenSong s(fileWith(song(0, 96, {hex("00 FF 51 03 07 A1 20") + kEnd})));
    QCOMPARE(s.code, 0);
    // 1000000 us is tempo_rate 1000000 / 600000.
    set_midi_tempo(&s.m, 50);   // 1000000 us: the rate doubles every tempo read
    QCOMPARE(s.m.tempo_rate, 1000000.0f / 600000.0f);
    const Recorder r = playAll(s.m);
    // The file's tempo event is passed with its original bytes; only the engine's own tempo is
    // scaled.
    QCOMPARE(r.events.value(0), hex("FF 51 03 07 A1 20"));
    // Computed in double from the same float rate, so the expected value has the same rounding as
    // the engine: 500000 * 1.666… is about 833333.
    QCOMPARE(s.m.tempo, qint64(double(500000) * double(1000000.0f / 600000.0f)));
}

void TstMidiEngine::timeSignatureSetsBeatLength()
{
    // The 6/8 signature is followed 0x83 0x00 = 384 ticks later by a note-on.
    OpenSong s(fileWith(song(0, 96, {hex("00 FF 58 04 06 03 18 08 83 00 90 3C 40") + kEnd})));
    QCOMPARE(s.code, 0);
    s.m.on_time_signature = noteTimeSignature;
    s.m.on_beat = countBeat;
    beatsSeen = 0;
    // Without resume the paused song would not advance.
    resume(&s.m);
    Midi_play_back(&s.m, 0, nullptr, nullptr, 0);
    QCOMPARE(s.m.ts_numerator, 6);
    QCOMPARE(s.m.ts_denominator, 8);
    QCOMPARE(timeSignatureArgs[0], 6);
    QCOMPARE(timeSignatureArgs[1], 3);
    // The callback gets the raw exponent 3, while the struct stores the denominator 8.
    QCOMPARE(timeSignatureArgs[2], 8);
    // An eighth-note beat at 96 ticks per quarter is 48 ticks.
    QCOMPARE(Midi_Ticks_Per_Beat(&s.m), qint64(48));   // division / 2
    for (int t = 0; t < 47; ++t)
        Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    QCOMPARE(beatsSeen, 0);
    QCOMPARE(next_tick_bar(&s.m), 0);
    // Tick 48 completes the first beat: one callback, beat 1.
    Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    QCOMPARE(beatsSeen, 1);
    QCOMPARE(s.m.beat, 1);
    // Five more beats complete the 6/8 bar; the look-ahead sees it coming.
    for (int t = 0; t < 5 * 48 - 1; ++t)
        Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    // 48 + 239 = 287 ticks; the next tick completes 6 * 48 = 288, the first bar.
    QCOMPARE(next_tick_bar(&s.m), 1);
    Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    QCOMPARE(s.m.bar, 1);
    // The completed bar resets the beat to 0.
    QCOMPARE(s.m.beat, 0);
}

void TstMidiEngine::zeroAndPausedSteps()
{
    OpenSong s(fileWith(song(0, 96, {hex("00 90 3C 40 00 91 3C 40 10 80 3C 00") + kEnd})));
    QCOMPARE(s.code, 0);
    Recorder r;
    r.song = &s.m;
    // Paused after opening: nothing moves.
    QCOMPARE(Midi_play_back(&s.m, 5, Recorder::send, &r, 0), 5);
    QCOMPARE(s.m.tick_pos, qint64(0));
    QVERIFY(r.events.isEmpty());
    QCOMPARE(get_0_tick_event(&s.m), 0);
    QVERIFY(s.m.flags & kMidiPaused);

    s.m.tick_pos = 0;
    QCOMPARE(Midi_Analyze(&s.m), 0);
    resume(&s.m);
    // The zero step passes both tick-0 note-ons without moving the position or the beat counter.
    Midi_play_back(&s.m, 0, Recorder::send, &r, 0);
    QCOMPARE(r.events.size(), 2);
    QCOMPARE(s.m.tick_pos, qint64(0));
    QCOMPARE(s.m.beat_ticks, 0);
    pause(&s.m);
    QCOMPARE(Midi_play_back(&s.m, 16, Recorder::send, &r, 0), 16);
    QCOMPARE(r.events.size(), 2);
    // Automatic step: the next event is 16 ticks away.
    resume(&s.m);
    // The -1 step advances the 16 ticks to the note-off and passes it together with the
    // end-of-track.
    QCOMPARE(Midi_play_back(&s.m, -1, Recorder::send, &r, 0), 16);
    QCOMPARE(r.events.size(), 4);
}

void TstMidiEngine::malformedTracksEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QByteArray ok = hex("00 91 40 40") + kEnd;
    // The second track has no end-of-track; the song still ends, at 16 where its bytes run out.
    QTest::newRow("no end-of-track") << song(1, 96, {ok, hex("00 90 3C 40 10 80 3C 00")})
                                     << QStringList{"0:914040", "0:903c40", "16:803c00", "16:ff2f00"};
    // The note-off lacks its velocity byte, so it is not passed.
    QTest::newRow("note cut off") << song(0, 96, {hex("00 90 3C 40 10 80 3C")})
                                  << QStringList{"0:903c40", "16:ff2f00"};
    // The meta's length runs far past the track, so only the note before it is passed.
    QTest::newRow("meta longer than the track") << song(0, 96, {hex("00 90 3C 40 00 FF 7F 8F FF FF 7F 01 02")})
                                                << QStringList{"0:903c40", "0:ff2f00"};
    QTest::newRow("tempo longer than the track") << song(0, 96, {hex("00 FF 51 FF 07 A1")})
                                                 << QStringList{"0:ff2f00"};
    // A sysex without F7 is not passed.
    QTest::newRow("sysex without F7") << song(0, 96, {hex("00 F0 03 01 02 03 00 FF 2F 00")})
                                      << QStringList{"0:ff2f00"};
    QTest::newRow("delta-time cut off") << song(0, 96, {hex("00 90 3C 40 81 82")})
                                        << QStringList{"0:903c40", "0:ff2f00"};
    // With division 1, the overlong delta puts the end-of-track at tick 4294967295, beyond int
    // range.
    QTest::newRow("overlong delta-time") << song(0, 1, {hex("00 90 3C 40 FF FF FF FF FF FF 7F")})
                                         << QStringList{"0:903c40", "4294967295:ff2f00"};
    QTest::newRow("empty chunk") << song(1, 96, {QByteArray(), ok}) << QStringList{"0:914040", "0:ff2f00"};
    QTest::newRow("data byte without any status")
        << song(0, 96, {hex("00 3C 40 00 90 3C 40") + kEnd}) << QStringList{"124:903c40", "124:ff2f00"};
}

// A damaged track ends where its bytes run out: no partial event is passed
// on, nothing is read beyond it, and the song still finishes.
void TstMidiEngine::malformedTracksEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    OpenSong s(fileWith(bytes));
    QCOMPARE(s.code, 0);
    Recorder r;
    r.song = &s.m;
    resume(&s.m);
    Midi_play_back(&s.m, 0, Recorder::send, &r, 0);
    while (!is_play_back_finish(&s.m))
        Midi_play_back(&s.m, int(qMin<qint64>(Midi_Ticks_To_Next_Event(&s.m), INT_MAX)), Recorder::send, &r, 0);
    QCOMPARE(described(r), expected);
}

namespace {
QStringList loggedLines;
void keepLogLine(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Only this category is kept; nothing else reaches the previous handler while this one is
    // installed.
    if (QByteArray(context.category) == "padsmith.midi.text")
        loggedLines.append(text);
}
} // namespace

// Text events reach the debug log with their control characters escaped,
// and nothing at all reaches standard output.
void TstMidiEngine::textEventsGoToTheDebugLog()
{
    // Six text-like metas; the track-name meta (FF 03) is the one absent from the expected log
    // lines.
    OpenSong s(fileWith(song(0, 96, {hex("00 FF 01 02 68 69 00 FF 04 03 50 6E 6F 00 FF 05 02 6C 61"
                                         "00 FF 06 04 1B 5B 32 4A 00 FF 01 02 0A 07 00 FF 03 01 58")
                                     + kEnd})));
    QCOMPARE(s.code, 0);
    const QString capture = dir.filePath(QStringLiteral("stdout.txt"));
    // Flushes before redirecting, so earlier buffered output still reaches the real stdout.
    fflush(stdout);
    // The duplicated descriptor keeps the real stdout so it can be restored afterwards.
    const int saved = dup(fileno(stdout));
    QVERIFY(freopen(QFile::encodeName(capture).constData(), "w", stdout));
    loggedLines.clear();
    // Debug output for this category is off unless this rule enables it; the rules are reset after
    // playback.
    QLoggingCategory::setFilterRules(QStringLiteral("padsmith.midi.text.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
    playAll(s.m);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    fflush(stdout);
    // dup2 puts the saved descriptor back as stdout, and the copy is then closed.
    dup2(saved, fileno(stdout));
    close(saved);
    // An empty capture shows that playback wrote nothing to stdout.
    QCOMPARE(readFile(capture), QByteArray());
    QCOMPARE(loggedLines, QStringList({"in midi text: hi", "in midi Instrument: Pno", "in midi Lyric: la",
                                       "in midi Marker: \\x1b[2J", "in midi text: \\n\\x07"}));

    // Off by default: the same song logs nothing.
    OpenSong quiet(fileWith(song(0, 96, {hex("00 FF 01 02 68 69") + kEnd})));
    loggedLines.clear();
    qInstallMessageHandler(keepLogLine);
    playAll(quiet.m);
    qInstallMessageHandler(previous);
    QVERIFY(loggedLines.isEmpty());
}

void TstMidiEngine::lengthQueriesMatchAutomaticSteps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("startTick");
    QTest::addColumn<qint64>("ticks");
    // The tempo track ends first: automatic steps fall back to one tick.
    const QByteArray tempoTrack = hex("00 FF 51 03 07 A1 20 00 FF 58 04 03 02 18 08") + kEnd;
    const QByteArray notes = hex("00 90 3C 40 83 60 80 3C 00 00 FF 51 03 0F 42 40 87 40 90 3E 40 60 80 3E 00") + kEnd;
    QTest::newRow("from the start") << song(1, 96, {tempoTrack, notes}) << 0 << qint64(1537);
    // Starting 100 ticks in removes exactly 100 from the total.
    QTest::newRow("from tick 100") << song(1, 96, {tempoTrack, notes}) << 100 << qint64(1437);
    QTest::newRow("zero tracks") << header(0, 0, 96) << 0 << qint64(0);
}

void TstMidiEngine::lengthQueriesMatchAutomaticSteps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, startTick);
    QFETCH(qint64, ticks);
    OpenSong s(fileWith(bytes));
    QCOMPARE(s.code, 0);
    resume(&s.m);
    Midi_play_back(&s.m, 0, nullptr, nullptr, 0);
    for (int t = 0; t < startTick; ++t)
        Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    // Snapshot used to check that neither query moves the song.
    const TMidi before = s.m;
    const qint64 literalTicks = literalReverseTicks(s.m);
    const qint64 literalTime = literalReverseTime(s.m);
    QCOMPARE(literalTicks, ticks);
    QCOMPARE(Midi_Get_Reverse_Ticks(&s.m), literalTicks);
    QCOMPARE(s.m.tick_pos, before.tick_pos);
    // The per-track read positions must also be untouched, not just the tick position.
    QCOMPARE(memcmp(s.m.track_pos, before.track_pos, sizeof before.track_pos), 0);
    QCOMPARE(Midi_Get_Reverse_Time(&s.m), literalTime);
    // After the time query the whole struct must equal the snapshot byte for byte.
    QCOMPARE(memcmp(&s.m, &before, sizeof before), 0);
}

void TstMidiEngine::gotoBarMatchesTickSteps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fromBar");
    QTest::addColumn<int>("target");
    // 4/4 at 96 ticks: a bar is 384 ticks; 3/4 from tick 768 on; controllers
    // change on the way.
    const QByteArray notes = hex("00 B0 07 64 00 B1 0A 20 83 00 B0 07 50 86 00 B0 07 30 00 B3 40 7F 8A 00 90 3C 40") + kEnd;
    // The tempo track switches to 3/4 at 0x86 0x00 = 768, where bar 2 of 4/4 begins.
    const QByteArray threeFour = song(1, 96, {hex("00 FF 51 03 07 A1 20 86 00 FF 58 04 03 02 18 08") + kEnd, notes});
    QTest::newRow("forward") << threeFour << 0 << 2;
    QTest::newRow("back, after a rewind") << threeFour << 3 << 1;
    QTest::newRow("beyond the end") << threeFour << 0 << 50;
    // Beats of 6 ticks from tick 90 on, while 90 ticks of a beat are counted.
    QTest::newRow("beat shrinks mid-beat")
        << song(1, 96, {hex("00 FF 21 01 00 5A FF 58 04 04 06 18 08") + kEnd, notes}) << 0 << 12;
    // Division 0 would make the beat length 0; one tick per beat is expected instead.
    QTest::newRow("division 0: a beat every tick") << song(1, 0, {kEnd, notes}) << 0 << 300;
    QTest::newRow("numerator 0: no bars") << song(1, 96, {hex("00 FF 58 04 00 02 18 08") + kEnd, notes}) << 0 << 2;
    QTest::newRow("numerator below the beat")
        << song(1, 96, {hex("00 FF 21 01 00 82 10 FF 58 04 02 02 18 08") + kEnd, notes}) << 0 << 3;
}

// The seek must land where one-tick steps land and re-send the controller
// state in force there.
void TstMidiEngine::gotoBarMatchesTickSteps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fromBar);
    QFETCH(int, target);
    OpenSong s(fileWith(bytes));
    QCOMPARE(s.code, 0);
    s.m.on_beat = countBeat;
    resume(&s.m);
    Midi_play_back(&s.m, 0, nullptr, nullptr, 0);
    while (s.m.bar < fromBar && !is_play_back_finish(&s.m))
        Midi_play_back(&s.m, 1, nullptr, nullptr, 0);
    pause(&s.m);

    // Reference: the seek with one-tick steps.
    TMidi ref = s.m;
    QMap<int, int> refControllers;
    // A target behind the current bar needs a rewind first, so stepping forward can reach it.
    if (target < ref.bar)
        stop(&ref);
    ref.flags &= uint8_t(~kMidiPaused);
    ref.playing = 1;
    // Cleared so the reference's steps do not count beats.
    ref.on_beat = nullptr;
    Recorder collect;
    Midi_play_back(&ref, 0, Recorder::send, &collect, 0);
    while (!is_play_back_finish(&ref) && ref.bar != target)
        Midi_play_back(&ref, 1, Recorder::send, &collect, 0);
    for (const QByteArray &e : qAsConst(collect.events)) {
        if (e.size() == 3 && (quint8(e[0]) & 0xF0) == 0xB0)
            refControllers[quint8(e[1]) * 16 + (quint8(e[0]) & 0x0F)] = quint8(e[2]);
    }
    QStringList expected;
    // QMap iterates in key order, so the expected list is ordered by controller, then channel, and
    // has no "+" marks.
    for (auto it = refControllers.cbegin(); it != refControllers.cend(); ++it)
        expected << QString::fromLatin1(QByteArray(1, char(0xB0 | (it.key() % 16))).toHex())
                        + QString::fromLatin1(QByteArray(1, char(it.key() / 16)).toHex())
                        + QString::fromLatin1(QByteArray(1, char(it.value())).toHex());

    QStringList got;
    // Track 1 is muted before the seek; the check below expects goto_bar to leave its mute
    // cleared.
    set_mute_track(&s.m, 1);
    goto_bar(&s.m, target, collectCalls, &got);
    QCOMPARE(s.m.tick_pos, ref.tick_pos);
    QCOMPARE(s.m.bar, ref.bar);
    QCOMPARE(s.m.beat, ref.beat);
    QCOMPARE(s.m.beat_ticks, ref.beat_ticks);
    QCOMPARE(s.m.playing, ref.playing);
    QCOMPARE(memcmp(s.m.track_wait, ref.track_wait, sizeof ref.track_wait), 0);
    QVERIFY(s.m.flags & kMidiPaused);
    // The seek leaves the song paused and keeps its beat callback.
    QVERIFY(s.m.on_beat == &countBeat);
    QCOMPARE(s.m.track_mute[1], quint8(0));
    QCOMPARE(got, expected);
}

// Bars far apart are reached without walking every tick or beat.
void TstMidiEngine::gotoBarAcrossLongGap()
{
    // The second controller lies 0x0FFFFFFF ticks after the first, the largest delta a four-byte
    // varlen holds.
    OpenSong s(fileWith(song(0, 96, {hex("00 B0 07 64 FF FF FF 7F B0 07 00") + kEnd})));
    QCOMPARE(s.code, 0);
    QStringList got;
    goto_bar(&s.m, 100000, collectCalls, &got);
    // The default 4/4 at 96 ticks per quarter is 384 ticks a bar, so bar 100000 is tick 38400000,
    // still before the second controller.
    QCOMPARE(s.m.tick_pos, qint64(100000) * 384);
    QCOMPARE(s.m.bar, 100000);
    QCOMPARE(s.m.beat, 0);
    QCOMPARE(s.m.beat_ticks, 0);
    // Only the controller already passed is reported.
    QCOMPARE(got, QStringList{"b00764"});
    goto_bar(&s.m, 1000000, collectCalls, &got);   // beyond the end
    // Past the end, the seek stops one tick beyond the last event and playing drops to 0.
    QCOMPARE(s.m.tick_pos, qint64(0x0FFFFFFF) + 1);
    QCOMPARE(s.m.playing, 0);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstMidiEngine)
#include "tst_midiengine.moc"
