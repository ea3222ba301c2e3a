// SPDX-License-Identifier: GPL-3.0-or-later
// The single-track writer: layout, running status, failure codes, equality
// with a one-tick-at-a-time walk, and fixtures made by outside writers read
// back by midicsv.

#include "media/midiengine.h"
#include "media/singletrackmidi.h"
#include "midibytes.h"
#include "midicsvreader.h"

#include <QtTest>

#include <random>

using namespace miditest;

namespace {

// Tests create_single_track_midi, which merges a MIDI file's tracks into one track. Each case
// builds a source with the miditest byte helpers or takes a fixture file, converts it, then
// compares the output bytes, the returned code or midicsv's reading of the result.
// convertOneTickAtATime drives the same playback API one tick per step and is the reference the
// writer must match byte for byte on random songs from SongMaker. The global last_status holds
// MidiSend's running status and is reset before each new output stream. kEnd is a zero delta-time
// followed by an end-of-track meta event.
const QByteArray kEnd = hex("00 FF 2F 00");

// Builds a file with format 0, one track and the given division: the same shape as the 22-byte
// head that the reference conversion writes, so expected outputs are written with it.
QByteArray singleTrack(int division, const QByteArray &events)
{
    return header(0, 1, division) + chunk(events);
}

// Converts a path to the local 8-bit encoding with native separators, for the C file calls that
// take char pointers.
QByteArray local(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

// The conversion exactly as first designed: one tick per step, however long
// the gaps. The writer must produce the same bytes.
unsigned char convertOneTickAtATime(const char *source, const char *output)
{
    TMidi song{};
    TMidiSetting(&song);
    // Open failures are returned unchanged, and sameBytesAsOneTickSteps requires them to equal the
    // writer's code for the same source.
    const int opened = song.op.MidiFileOpen(source, &song);
    if (opened != 0)
        return static_cast<unsigned char>(opened);
    FILE *out = std::fopen(output, "wb");
    // 20 is the code for an output that cannot be opened; the song is destroyed before returning.
    if (!out) {
        song.op.Midi_Destroy(&song);
        return 20;
    }
    // Skips the 14-byte file header and the 8-byte track chunk head, which are written at the end
    // once the track length is known.
    std::fseek(out, 22, SEEK_SET);
    MidiOutCtx ctx{out, 0};
    // MidiSend keeps its running status in this global. A system status here makes the first
    // channel event go out with its status byte, as midiSendRunningStatus shows.
    last_status = static_cast<signed char>(0xF0);
    song.flags &= uint8_t(~kMidiPaused);
    // A first call that advances no ticks sends the tick-0 events before any delta-time has built
    // up.
    song.op.Midi_play_back(&song, 0, MidiSend, &ctx, 0);
    while (!song.op.is_play_back_finish(&song)) {
        // Each step adds one tick to the pending delta-time. MidiSend writes that delta before an
        // event and clears it, so a gap of 200 ticks takes 200 steps and still ends as the single
        // delta-time 81 48.
        ctx.delta += 1;
        song.op.Midi_play_back(&song, 1, MidiSend, &ctx, 0);
    }
    // This closing end-of-track follows the one passed through from the source, which is why every
    // expected output ends with two of them.
    const unsigned char endOfTrack[4] = {0x00, 0xFF, 0x2F, 0x00};
    MidiSend(endOfTrack, 4, &ctx, 0);
    // Everything after the 22 reserved bytes is track data.
    const long length = std::ftell(out) - 22;
    // Chunk length 6, format 0, one track, then the division and the track length, both big-endian
    // with the high byte first.
    const unsigned char head[22] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                    uint8_t(song.division >> 8), uint8_t(song.division),
                                    'M', 'T', 'r', 'k', uint8_t(length >> 24), uint8_t(length >> 16),
                                    uint8_t(length >> 8), uint8_t(length)};
    std::fseek(out, 0, SEEK_SET);
    std::fwrite(head, 1, 22, out);
    std::fclose(out);
    song.op.Midi_Destroy(&song);
    return 0;
}

// Random songs: every kind of event, running status, long gaps, more than
// 32 tracks now and then; damaged ones are cut short or lose bytes.
class SongMaker
{
public:
    // A given seed always yields the same song, so a failing seed can be rerun.
    explicit SongMaker(unsigned seed) : rng(seed) {}

    QByteArray song(bool damaged)
    {
        // One song in ten has 33 to 36 tracks; the others have 0 to 6.
        const int tracks = pick(0, 9) == 0 ? pick(33, 36) : pick(0, 6);
        QList<QByteArray> chunks;
        for (int i = 0; i < tracks; ++i)
            chunks << track(damaged);
        // Division is 0 in one song of sixteen, and 1 to 960 otherwise.
        const int division = pick(0, 15) == 0 ? 0 : pick(1, 960);
        // More than one track forces format 1. A song with 0 or 1 tracks gets format 0 or 1 at
        // random.
        QByteArray bytes = miditest::song(tracks > 1 ? 1 : pick(0, 1), division, chunks);
        // One damaged song in four is cut somewhere from byte 14 onward, so the first 14 bytes
        // stay and at least one byte is lost.
        if (damaged && pick(0, 3) == 0 && bytes.size() > 14)
            bytes.truncate(pick(14, bytes.size() - 1));
        return bytes;
    }

private:
    std::mt19937 rng;
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    quint32 delta()
    {
        // One delta in twenty is a long gap of 200 to 3000 ticks, five are 0, and the remaining
        // fourteen are 1 to 40.
        switch (pick(0, 19)) {
        case 0: return quint32(pick(200, 3000));
        case 1: case 2: case 3: case 4: case 5: return 0;
        default: return quint32(pick(1, 40));
        }
    }

    QByteArray track(bool damaged)
    {
        QByteArray t;
        // The last status written in this track, or 0 for none, so event() can leave out a
        // repeated status.
        quint8 status = 0;
        const int events = pick(0, 40);
        for (int k = 0; k < events; ++k) {
            t += vlq(delta());
            t += event(status);
        }
        // Damaged tracks lose their end-of-track one time in three.
        if (!damaged || pick(0, 2) != 0)
            t += kEnd;
        // Up to two bytes are overwritten with values from 0 to 0x7F, which can turn a status byte
        // into a data byte. Then, one time in three, the track is truncated at a point from 0 up
        // to its full size.
        if (damaged && !t.isEmpty()) {
            for (int n = pick(0, 2); n > 0; --n)
                t[pick(0, t.size() - 1)] = char(pick(0, 0x7F));
            if (pick(0, 2) == 0)
                t.truncate(pick(0, t.size()));
        }
        return t;
    }

    QByteArray event(quint8 &status)
    {
        const int kind = pick(0, 29);
        if (kind < 18) {
            // 0x90 is listed three times, so note-on is three times as likely as each other
            // status. The low two bits pick channel 0 to 3.
            static const quint8 highs[] = {0x80, 0x90, 0x90, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0};
            const quint8 s = quint8(highs[pick(0, 8)] | pick(0, 3));
            // 0xC0 and 0xD0 statuses take one data byte; the others take two.
            const int length = ((s & 0xF0) == 0xC0 || (s & 0xF0) == 0xD0) ? 1 : 2;
            QByteArray e;
            // A repeated status is left out for running status, but one time in three it is
            // written anyway.
            if (s != status || pick(0, 2) == 0)
                e += char(s);
            status = s;
            for (int k = 0; k < length; ++k)
                e += char(pick(0, 0x7F));
            return e;
        }
        status = 0;   // no running status across system and meta events
        switch (kind) {
        case 18: return hex("FF 51 03") + be(quint32(pick(100000, 1000000)), 3);
        // The second data byte is 40 one time in ten, far outside the 0 to 5 used otherwise.
        case 19: return hex("FF 58 04") + char(pick(1, 12)) + char(pick(0, 9) == 0 ? 40 : pick(0, 5)) + hex("18 08");
        case 20: return hex("FF 59 02") + char(pick(-7, 7)) + char(pick(0, 1));
        case 21: return hex("FF 54 05 60 00 00 00 00");
        case 22: {
            static const char textTypes[] = {0x02, 0x03, 0x07, 0x08, 0x09};
            return QByteArray("\xFF", 1) + textTypes[pick(0, 4)] + vlq(4) + "word";
        }
        case 23: {
            static const char otherTypes[] = {0x00, 0x0A, 0x20, 0x21, 0x4B, 0x60, 0x7F};
            const int length = pick(0, 200);
            return QByteArray("\xFF", 1) + otherTypes[pick(0, 6)] + vlq(quint32(length)) + QByteArray(length, 'x');
        }
        case 24: {
            const int length = pick(1, 10);
            // The length counts the closing F7, so it is one more than the payload.
            return QByteArray("\xF0", 1) + vlq(quint32(length + 1)) + QByteArray(length, '\x11') + "\xF7";
        }
        // A status from F1 to F3 followed by one data byte.
        case 25: return QByteArray(1, char(0xF1 + pick(0, 2))) + char(pick(0, 0x7F));
        // F6, F7 or F8 alone, with no data bytes.
        case 26: return QByteArray(1, char(0xF6 + pick(0, 2)));
        case 27: return hex("FF 7F 03 00 00 41");
        case 28: return hex("FF 20 01 00");
        default: return hex("FF 21 01 01");
        }
    }
};

} // namespace

class TstSingleTrackMidi : public QObject
{
    Q_OBJECT
private slots:
    void packIntToMeta_data();
    void packIntToMeta();
    void midiSendRunningStatus();
    void layout_data();
    void layout();
    void failureCodes_data();
    void failureCodes();
    void writeErrorLeavesNothing();
    void readOnlySourceConverts();
    void longGapConverts();
    void sameBytesAsOneTickSteps_data();
    void sameBytesAsOneTickSteps();
    void fixturesReadBackByMidicsv_data();
    void fixturesReadBackByMidicsv();

private:
    QTemporaryDir dir;
    // A counter shared by all tests gives each call a new name (source1.mid, source2.mid and so
    // on), so no row reads a file left by another.
    QString fileWith(const QByteArray &bytes)
    {
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("source%1.mid").arg(++n));
        writeFile(path, bytes);
        return path;
    }
};

void TstSingleTrackMidi::packIntToMeta_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zero") << 0u << hex("00");
    QTest::newRow("one byte max") << 0x7Fu << hex("7F");
    QTest::newRow("two bytes min") << 0x80u << hex("81 00");
    // Seven bits per byte, with the high bit set on every byte but the last: 200 is 1 × 128 + 72,
    // which gives 0x81 and then 0x48.
    QTest::newRow("200") << 200u << hex("81 48");
    QTest::newRow("two bytes max") << 0x3FFFu << hex("FF 7F");
    QTest::newRow("four bytes max") << 0x0FFFFFFFu << hex("FF FF FF 7F");
    // 0xFFFFFFFF has 4 bits above its lowest 28, so a fifth leading byte 0x80 | 0x0F = 0x8F is
    // needed.
    QTest::newRow("five bytes") << 0xFFFFFFFFu << hex("8F FF FF FF 7F");
}

void TstSingleTrackMidi::packIntToMeta()
{
    QFETCH(uint, value);
    QFETCH(QByteArray, expected);
    unsigned char buffer[8];
    // The 0x55 filler shows whether pack_int_to_meta writes past the count it returns; the last
    // check reads the byte just after that count.
    memset(buffer, 0x55, sizeof buffer);
    const int count = pack_int_to_meta(buffer, value);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), count), expected);
    QCOMPARE(buffer[count], quint8(0x55));
}

void TstSingleTrackMidi::midiSendRunningStatus()
{
    const QString path = dir.filePath(QStringLiteral("send.bin"));
    FILE *out = fopen(local(path).constData(), "wb");
    QVERIFY(out);
    MidiOutCtx ctx{out, 0};
    last_status = static_cast<signed char>(0xF0);
    // Start 1 marks the start of an event, which gets the pending delta-time first; start 0 sends
    // the bytes as they are. Each call must return 1.
    auto send = [&](const char *h, int start, uint delta = 0) {
        const QByteArray b = hex(h);
        ctx.delta += delta;
        QCOMPARE(MidiSend(reinterpret_cast<const unsigned char *>(b.constData()), b.size(), &ctx, start), 1);
    };
    send("90 3C 40", 1);
    send("90 3E 40", 1, 10);     // same status: data bytes only
    send("80 3C 00", 1, 200);    // new status: in full
    send("FF", 1);
    send("51", 0);               // continuation: as it is, no delta-time
    send("03 07 A1 20", 0);
    send("80 3E 00", 1);         // after a meta event the status is written again
    send("F8", 1);
    send("F8", 1);               // system messages never share a status
    // Every pending delta has been written and cleared.
    QCOMPARE(ctx.delta, 0u);
    fclose(out);
    // Delta 10 becomes 0A and 200 becomes 81 48. The meta event gets a single delta 00 before its
    // three pieces.
    QCOMPARE(readFile(path), hex("00 90 3C 40 0A 3E 40 81 48 80 3C 00 00 FF 51 03 07 A1 20 00 80 3E 00 00 F8 00 F8"));
}

void TstSingleTrackMidi::layout_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("expected");
    // The second note-on shares status 90, so only 3E 40 follows its delta 0A. The source's
    // end-of-track stays and the writer adds its own.
    QTest::newRow("two notes at ticks 0 and 10")
        << singleTrack(96, hex("00 90 3C 40 0A 90 3E 40") + kEnd)
        << singleTrack(96, hex("00 90 3C 40 0A 3E 40 00 FF 2F 00 00 FF 2F 00"));
    QTest::newRow("gap of 200 ticks")
        << singleTrack(96, hex("00 90 3C 40 81 48 80 3C 00") + kEnd)
        << singleTrack(96, hex("00 90 3C 40 81 48 80 3C 00 00 FF 2F 00 00 FF 2F 00"));
    // Three tracks holding only end-of-track still give one end-of-track from the source plus the
    // closing one.
    QTest::newRow("end-of-track only")
        << song(1, 96, {kEnd, kEnd, kEnd})
        << singleTrack(96, hex("00 FF 2F 00 00 FF 2F 00"));
    QTest::newRow("division 480")
        << singleTrack(480, kEnd) << singleTrack(480, hex("00 FF 2F 00 00 FF 2F 00"));
    // With no tracks, only the closing end-of-track is written.
    QTest::newRow("zero tracks") << header(0, 0, 96) << singleTrack(96, kEnd);
    // At ticks 0 and 96 (0x60), the first track's tempo event comes before the second track's note
    // event at the same tick.
    QTest::newRow("tempo track first at equal ticks")
        << song(1, 96, {hex("00 FF 51 03 07 A1 20 60 FF 51 03 0F 42 40") + kEnd,
                        hex("00 90 3C 40 60 80 3C 00 00 90 3E 40 30 80 3E 00") + kEnd})
        << singleTrack(96, hex("00 FF 51 03 07 A1 20 00 90 3C 40 60 FF 51 03 0F 42 40 00 80 3C 00"
                               "00 90 3E 40 30 80 3E 00 00 FF 2F 00 00 FF 2F 00"));
    // The FF 03 meta event is not written. Its delta 0x32 (50) is added to the next one, 0x0A
    // (10), giving 0x3C (60).
    QTest::newRow("ticks of dropped events carried")
        << singleTrack(96, hex("00 90 3C 40 32 FF 03 01 41 0A 80 3C 00 20 FF 2F 00"))
        << singleTrack(96, hex("00 90 3C 40 3C 80 3C 00 20 FF 2F 00 00 FF 2F 00"));
    // Tracks that start at ticks 0x40 and 0x20 both start at tick 0 in the output, so each
    // note-off lands 0x10 after the two note-ons.
    QTest::newRow("first delta-time of each track dropped")
        << song(1, 96, {hex("40 90 3C 40 10 80 3C 00") + kEnd, hex("20 91 3C 40 10 81 3C 00") + kEnd})
        << singleTrack(96, hex("00 90 3C 40 00 91 3C 40 10 80 3C 00 00 81 3C 00 00 FF 2F 00 00 FF 2F 00"));
    // The sysex is copied through its F7, and the following note-on is written with its own status
    // byte.
    QTest::newRow("sysex up to the first F7")
        << singleTrack(96, hex("00 F0 03 43 10 F7 00 90 3C 40") + kEnd)
        << singleTrack(96, hex("00 F0 03 43 10 F7 00 90 3C 40 00 FF 2F 00 00 FF 2F 00"));
}

void TstSingleTrackMidi::layout()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, expected);
    const QString out = dir.filePath(QStringLiteral("out.mid"));
    QCOMPARE(int(create_single_track_midi(local(fileWith(source)).constData(), local(out).constData())), 0);
    // Compared as spaced hex so that a mismatch prints readable bytes.
    QCOMPARE(readFile(out).toHex(' '), expected.toHex(' '));
}

void TstSingleTrackMidi::failureCodes_data()
{
    QTest::addColumn<QByteArray>("source");   // empty: no source file at all
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("code");
    const QByteArray good = singleTrack(96, hex("00 90 3C 40") + kEnd);
    // 10 for a source that cannot be opened, 11 for one that is not a readable MIDI file of format
    // 0 or 1, and 20 for an output that cannot be written.
    QTest::newRow("missing source") << QByteArray() << "out.mid" << 10;
    QTest::newRow("format 2") << song(2, 96, {kEnd}) << "out.mid" << 11;
    QTest::newRow("not a MIDI file") << QByteArray("RIFF....WAVEfmt ") << "out.mid" << 11;
    QTest::newRow("unwritable directory") << good << "no such dir/out.mid" << 20;
    QTest::newRow("output is a directory") << good << "." << 20;
}

void TstSingleTrackMidi::failureCodes()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, output);
    QFETCH(int, code);
    QTemporaryDir here;
    // An empty source column leaves none.mid unwritten, so the source really is missing.
    const QString sourcePath = source.isEmpty() ? here.filePath(QStringLiteral("none.mid")) : fileWith(source);
    const QString outPath = here.filePath(output);
    // A file already under the output name is left alone when the source fails.
    const bool existing = code != 20;
    // Rows with code 20 get no such file, because their output path is a directory or lies inside
    // a directory that does not exist.
    if (existing)
        QVERIFY(writeFile(outPath, "keep me"));
    QCOMPARE(int(create_single_track_midi(local(sourcePath).constData(), local(outPath).constData())), code);
    if (existing)
        QCOMPARE(readFile(outPath), QByteArray("keep me"));
}

// Nothing half-written stays under the output name when writing fails. A
// link to /dev/full fails on every write; the link itself must survive too,
// since only regular files are cleaned up.
void TstSingleTrackMidi::writeErrorLeavesNothing()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const QString link = dir.filePath(QStringLiteral("full.mid"));
    // Opening through the link reaches /dev/full, so the open succeeds and the writes fail.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));
    const QString source = fileWith(singleTrack(96, hex("00 90 3C 40") + kEnd));
    QCOMPARE(int(create_single_track_midi(local(source).constData(), local(link).constData())), 20);
    // The writer must not remove a symlink at the output path, and the device it points at must
    // still be there.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
}

void TstSingleTrackMidi::readOnlySourceConverts()
{
    const QString source = fileWith(singleTrack(96, hex("00 90 3C 40") + kEnd));
    // The source becomes read-only, so conversion must need nothing more than read access to it.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString out = dir.filePath(QStringLiteral("from read-only.mid"));
    QCOMPARE(int(create_single_track_midi(local(source).constData(), local(out).constData())), 0);
    QCOMPARE(readFile(out), singleTrack(96, hex("00 90 3C 40 00 FF 2F 00 00 FF 2F 00")));
}

// A gap of 0x0FFFFFFF ticks (about 268 million) is written as one delta-time;
// the time taken is shown by the benchmark, not judged here.
void TstSingleTrackMidi::longGapConverts()
{
    // FF FF FF 7F is 0x0FFFFFFF, the largest four-byte delta-time. Both tracks hold the same gap,
    // so their note-ons share tick 0 and their note-offs share the end of the gap.
    const QString source = fileWith(song(1, 96, {hex("00 90 3C 40 FF FF FF 7F 80 3C 00") + kEnd,
                                                  hex("00 91 3C 40 FF FF FF 7F 81 3C 00") + kEnd}));
    const QString out = dir.filePath(QStringLiteral("long gap.mid"));
    QCOMPARE(int(create_single_track_midi(local(source).constData(), local(out).constData())), 0);
    // The gap is written once, before the first note-off. The second note-off follows at delta 0
    // with its new status 81.
    QCOMPARE(readFile(out), singleTrack(96, hex("00 90 3C 40 00 91 3C 40 FF FF FF 7F 80 3C 00 00 81 3C 00"
                                                "00 FF 2F 00 00 FF 2F 00")));
}

void TstSingleTrackMidi::sameBytesAsOneTickSteps_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<unsigned>("firstSeed");
    // Seeds 1 to 150 and 1001 to 1150, so the two rows check different songs.
    QTest::newRow("well-formed songs") << false << 1u;
    QTest::newRow("damaged songs") << true << 1001u;
}

void TstSingleTrackMidi::sameBytesAsOneTickSteps()
{
    QFETCH(bool, damaged);
    QFETCH(unsigned, firstSeed);
    const QString fast = dir.filePath(QStringLiteral("fast.mid"));
    const QString slow = dir.filePath(QStringLiteral("slow.mid"));
    int compared = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + 150; ++seed) {
        const QByteArray bytes = SongMaker(seed).song(damaged);
        const QString source = dir.filePath(QStringLiteral("random.mid"));
        QVERIFY(writeFile(source, bytes));
        // Damage can make gaps of millions of ticks; the reference would crawl.
        TMidi probe{};
        // Songs longer than 2,000,000 ticks are skipped, because the reference needs one playback
        // call per tick. A file that fails to open here is still converted, so that failure codes
        // get compared.
        if (MidiFileOpen(local(source).constData(), &probe) == 0) {
            const qint64 length = Midi_Get_Reverse_Ticks(&probe);
            Midi_Destroy(&probe);
            if (length > 2000000)
                continue;
        }
        // Removing both outputs keeps a failed conversion from being compared with a file left by
        // an earlier seed.
        QFile::remove(fast);
        QFile::remove(slow);
        const int slowCode = convertOneTickAtATime(local(source).constData(), local(slow).constData());
        const int fastCode = create_single_track_midi(local(source).constData(), local(fast).constData());
        // Codes must match even for damaged songs that both conversions refuse.
        QVERIFY2(fastCode == slowCode, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY2(readFile(fast) == readFile(slow), qPrintable(QStringLiteral("seed %1").arg(seed)));
        if (fastCode == 0)
            ++compared;
    }
    // At least 100 of the 150 songs must convert, so most comparisons are between real outputs
    // rather than two failures.
    QVERIFY2(compared >= 100, qPrintable(QString::number(compared)));
}

void TstSingleTrackMidi::fixturesReadBackByMidicsv_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("abc2midi, 6/8 duet with lyrics") << "duet.mid";
    QTest::newRow("abc2midi, groove with a tempo change") << "groove.mid";
    QTest::newRow("csvmidi, three tracks, every event kind") << "arrangement.mid";
    QTest::newRow("csvmidi, format 0") << "format0.mid";
    QTest::newRow("lilypond, piano and drums with a tempo change") << "ballad.mid";
}

// Channel and kept meta events land at the same absolute ticks, in track
// order at equal ticks, and the track closes with two end-of-tracks.
void TstSingleTrackMidi::fixturesReadBackByMidicsv()
{
    QFETCH(QString, fixture);
    const QString source = QStringLiteral(PADSMITH_SOURCE_DIR "/tests/media/fixtures/") + fixture;
    const QString out = dir.filePath(QStringLiteral("single ") + fixture);
    // The conversion runs before midicsv is looked for, so its return code is checked even where
    // midicsv is missing.
    QCOMPARE(int(create_single_track_midi(local(source).constData(), local(out).constData())), 0);

    bool ok = false;
    const QVector<CsvEvent> original = readWithMidicsv(source, &ok);
    if (!ok)
        QSKIP("midicsv is not available");
    const QVector<CsvEvent> single = readWithMidicsv(out, &ok);
    QVERIFY(ok);
    const QStringList expected = expectedMerge(original);
    // More than five events guards against a fixture that reads back as almost nothing.
    QVERIFY(expected.size() > 5);
    QCOMPARE(eventsOf(single), expected);

    // One track, its first end-of-track where the last source track ended.
    qint64 lastEnd = 0, shift = 0;
    // For each track, shift is the tick of its first event, because the writer drops each track's
    // first delta-time. lastEnd is the latest end-of-track measured from that start. Tracks are
    // detected only by a change of track number, so events must come grouped by track.
    int track = -1;
    for (const CsvEvent &e : original) {
        if (e.track != track) {
            track = e.track;
            shift = e.tick;
        }
        if (e.type == QLatin1String("End_track"))
            lastEnd = qMax(lastEnd, e.tick - shift);
    }
    QVERIFY(std::all_of(single.cbegin(), single.cend(), [](const CsvEvent &e) { return e.track == 1; }));
    QCOMPARE(single.last().type, QStringLiteral("End_track"));
    QCOMPARE(single.last().tick, lastEnd);
    const QByteArray bytes = readFile(out);
    // Bytes 8 to 13 hold format, track count and division. The output must be format 0 with one
    // track, keeping the division from bytes 12 and 13 of the source header.
    QCOMPARE(bytes.mid(8, 6), hex("00 00 00 01") + readFile(source).mid(12, 2));
    QVERIFY(bytes.endsWith(hex("FF 2F 00 00 FF 2F 00")));
}

QTEST_GUILESS_MAIN(TstSingleTrackMidi)
#include "tst_singletrackmidi.moc"
