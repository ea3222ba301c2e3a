// SPDX-License-Identifier: GPL-3.0-or-later
// Validation and reading of data files, including files the writer would
// never produce: every refusal must come before anything is stored out of
// bounds, and the documented leniencies must stay.
#include "datafilefixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fx;

using Offsets = QList<quint32>;

// Runs every reader check against files in one temporary directory; emptyFile is filled once in
// initTestCase, which QtTest runs before any data function, so the data rows can patch copies of
// it.
class tst_DataFileReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isValidFile_data();
    void isValidFile();
    void chunkIndex_data();
    void chunkIndex();
    void chunkRead_data();
    void chunkRead();
    void kitCount_data();
    void kitCount();
    void entryAttributes();
    void wrongChecksumIsNotChecked();
    void roundTrip();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    // Patched copies of these bytes feed chunkRead_data and wrongChecksumIsNotChecked, so their
    // hard-coded offsets all refer to this generated layout.
    QByteArray emptyFile; // generated: no kits, no entries
};

void tst_DataFileReader::initTestCase()
{
    QVERIFY(dir.isValid());
    Generation g;
    QVERIFY(g.write(path("empty.prcd")));
    emptyFile = readAll(path("empty.prcd"));
    // The 231 bytes pin the layout that the patch offsets below depend on: identity 16 bytes, a
    // 56-byte index, PARA at 72, INTE at 88, SKIT at 120 (79 bytes), MIDI at 199 and a 16-byte
    // SOUN at 215.
    QCOMPARE(emptyFile.size(), 231);
}

void tst_DataFileReader::isValidFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fileName"); // empty: a file holding content
    QTest::addColumn<bool>("valid");

    // Only the 16 identity bytes are examined, so identity() alone passes and one byte less is
    // refused.
    QTest::newRow("16-byte identity") << identity() << QString() << true;
    QTest::newRow("15 bytes") << identity().left(15) << QString() << false;
    QTest::newRow("generated file") << emptyFile << QString() << true;
    // Each of the next three rows moves one identity argument away from the defaults the passing
    // rows use: the first word, then the second value, then the third.
    QTest::newRow("wrong magic") << identity(0x15900CF2u) << QString() << false;
    QTest::newRow("wrong format id") << identity(0x15900CF1u, 0x7E33) << QString() << false;
    QTest::newRow("version 2") << identity(0x15900CF1u, 0x7E32, 2) << QString() << false;
    // A name of spaces only is not turned into a path, so isValidFile receives the blank name as
    // it stands.
    QTest::newRow("blank name") << QByteArray() << "  " << false;
    QTest::newRow("missing file") << QByteArray() << "missing.prcd" << false;
}

void tst_DataFileReader::isValidFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fileName);
    QFETCH(bool, valid);

    // An empty name means the row's content is written to identity.prcd; a non-blank name is only
    // placed in the temporary directory, so missing.prcd is never created.
    if (fileName.isEmpty()) {
        fileName = path("identity.prcd");
        QVERIFY(writeAll(fileName, content));
    } else if (!fileName.trimmed().isEmpty()) {
        fileName = path(fileName);
    }
    QCOMPARE(percussionpadfile::isValidFile(fileName), valid);
}

void tst_DataFileReader::chunkIndex_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("paraSize");
    QTest::addColumn<quint32>("paraSourceOffset");
    QTest::addColumn<Offsets>("offsets");

    // PARA 24 bytes at 72, INTE 72 bytes at 96, SKIT, MIDI, SOUN.
    const QList<QByteArray> chunks = splitChunks(presetSource(24, {"a"}, {"b"}));
    // Worked layout: identity 16 + index 56 puts PARA at 72, INTE 24 bytes later at 96, SKIT 72
    // later at 168, MIDI 79 later at 247 and SOUN 16 later at 263.
    const QByteArray base = buildFile(chunks);
    const Offsets baseOffsets{72, 96, 168, 247, 263};
    // Overwrites bytes of a copy without changing its size. In the index the entry count sits at
    // 24, and entry i has its tag at 32 + 8i and its offset at 36 + 8i.
    auto patched = [&](int offset, const QByteArray &bytes) {
        QByteArray f = base;
        f.replace(offset, bytes.size(), bytes);
        return f;
    };

    QTest::newRow("5 entries") << base << true << 24u << 72u << baseOffsets;
    // Each unknown entry adds 8 index bytes, so five of them move every chunk by 40: PARA goes
    // from 72 to 112.
    QTest::newRow("10 entries, 5 with unknown tags")
            << buildFile(chunks, 5) << true << 24u << 112u << Offsets{112, 136, 208, 287, 303};
    // Together with the 11-entry row, this pins the accepted count at 5 to 10. A refused index
    // must also leave paraSize at 16 and paraSourceOffset at 0, not the 40 from the file indexed
    // first.
    QTest::newRow("4 entries") << patched(24, leBytes(4, 2)) << false << 16u << 0u << Offsets{};
    QTest::newRow("11 entries") << buildFile(chunks, 6) << false << 16u << 0u << Offsets{};
    QTest::newRow("tag is not INDE") << patched(16, "INDX") << false << 16u << 0u << Offsets{};
    // 16 identity + 16 index header + 9 entries of 8 leaves the tenth of ten entries missing.
    QTest::newRow("index cut short") << buildFile(chunks, 5).left(16 + 16 + 8 * 9) << false << 16u
                                     << 0u << Offsets{};
    QTest::newRow("file ends before the index") << identity() << false << 16u << 0u << Offsets{};
    // A wrong PARA offset does not refuse the index, and the offsets are stored as read. paraSize
    // stays 16 and paraSourceOffset 0, so no PARA bytes are taken from that offset.
    QTest::newRow("PARA entry points at another chunk")
            << patched(36, leBytes(96, 4)) << true << 16u << 0u << Offsets{96, 96, 168, 247, 263};
    QTest::newRow("PARA entry past the end of the file")
            << patched(36, leBytes(100000, 4)) << true << 16u << 0u
            << Offsets{100000, 96, 168, 247, 263};
    // Renaming the SKIT tag leaves its slot at 0 while the other entries, and the PARA size of 24,
    // are still taken.
    QTest::newRow("no SKIT entry") << patched(48, "SKIX") << true << 24u << 72u
                                   << Offsets{72, 96, 0, 247, 263};
}

void tst_DataFileReader::chunkIndex()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, ok);
    QFETCH(quint32, paraSize);
    QFETCH(quint32, paraSourceOffset);
    QFETCH(Offsets, offsets);

    // Index a good file first: nothing of it may survive the next index.
    QVERIFY(writeAll(path("preset.prcd"), presetSource(40, {"a"}, {})));
    Generation g;
    QVERIFY(g.readPreset(path("preset.prcd")));
    // 40 is a value no row expects, so anything left over from this file would show in the
    // comparisons below.
    QCOMPARE(g.file->paraSize, 40u);

    QVERIFY(writeAll(path("index.prcd"), file));
    QFile f(path("index.prcd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(g.file->getChunkIndex(f), ok);
    QCOMPARE(g.file->paraSize, paraSize);
    QCOMPARE(g.file->paraSourceOffset, paraSourceOffset);
    // Failing rows list no offsets; for them the loop below checks every entry instead.
    for (int i = 0; i < offsets.size(); ++i)
        QCOMPARE(g.file->index[i].offset, offsets[i]);
    // A refusal must clear every index offset and the INTE source offset, not just return false.
    if (!ok) {
        for (const indexEntry &e : g.file->index)
            QCOMPARE(e.offset, 0u);
        QCOMPARE(g.file->inteSourceOffset, 0u);
    }
}

void tst_DataFileReader::chunkRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("ok");

    // The empty file: INTE at 88, SKIT at 120, MIDI at 199, SOUN at 215.
    auto patched = [&](int offset, const QByteArray &bytes, int extra = 0) {
        QByteArray f = emptyFile;
        f.replace(offset, bytes.size(), bytes);
        return f.append(extra, '\0');
    };
    // 40 is INTE's tag slot in the index and 44 its offset slot; 96 lies 8 bytes into the INTE
    // chunk at 88.
    QTest::newRow("INTE absent from the index") << patched(40, "XXXX") << "INTE" << false;
    QTest::newRow("INTE offset past the end") << patched(44, leBytes(100000, 4)) << "INTE" << false;
    QTest::newRow("INTE names cut short") << patched(96, leBytes(50, 2)) << "INTE" << false;
    // Pointing SKIT's slot at 52 to INTE's offset 88 makes the reader find a tag other than SKIT
    // there.
    QTest::newRow("SKIT tag differs") << patched(52, leBytes(88, 4)) << "SKIT" << false;
    // Byte 129 is the user kit count; one kit is claimed, but no kit record follows the tables.
    QTest::newRow("SKIT kit records cut short") << patched(129, leBytes(1, 1)) << "SKIT" << false;
    // Bytes 136 to 138 hold rows, row length and tail length, which are 5, 8 and 15 in the
    // generated file (5 × 8 + 15 = 55 table bytes). Smaller values such as 2, 3 and 1 are
    // accepted.
    QTest::newRow("SKIT smaller tables") << patched(136, QByteArray::fromHex("020301")) << "SKIT"
                                         << true;
    // Each of these rows raises one value by one above the generated file and is refused, even
    // though 4000 spare bytes are present.
    QTest::newRow("SKIT 6 table rows") << patched(136, leBytes(6, 1), 4000) << "SKIT" << false;
    QTest::newRow("SKIT rows of 9 bytes") << patched(137, leBytes(9, 1), 4000) << "SKIT" << false;
    QTest::newRow("SKIT tail of 16 bytes") << patched(138, leBytes(16, 1), 4000) << "SKIT" << false;
    // A MIDI count sits at 199 + 8 and a SOUN count at 215 + 8. Entries are 32 and 40 bytes, and
    // the extra bytes cover exactly the claimed tables.
    QTest::newRow("MIDI 1024 entries") << patched(207, leBytes(1024, 2), 32 * 1024) << "MIDI" << true;
    QTest::newRow("MIDI 1025 entries") << patched(207, leBytes(1025, 2), 32 * 1025) << "MIDI"
                                       << false;
    QTest::newRow("MIDI table cut short") << patched(207, leBytes(10, 2)) << "MIDI" << false;
    QTest::newRow("SOUN 1200 entries") << patched(223, leBytes(1200, 2), 40 * 1200) << "SOUN" << true;
    QTest::newRow("SOUN 1201 entries") << patched(223, leBytes(1201, 2), 40 * 1201) << "SOUN"
                                       << false;
    QTest::newRow("SOUN table cut short") << patched(223, leBytes(1, 2)) << "SOUN" << false;
    // 231 is the file size, so no SOUN header can be read at that offset.
    QTest::newRow("SOUN offset at the end") << patched(68, leBytes(231, 4)) << "SOUN" << false;
    QTest::newRow("SOUN absent from the index") << patched(64, "MIDI") << "SOUN" << false;
}

void tst_DataFileReader::chunkRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, chunk);
    QFETCH(bool, ok);

    QVERIFY(writeAll(path("chunk.prcd"), file));
    QFile f(path("chunk.prcd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // PadStore owns the pad table. The reader is only handed a pointer to it, and readSkitChunk
    // refuses without one (see roundTrip).
    std::unique_ptr<PadStore> pads(new PadStore);
    std::unique_ptr<percussionpadfile> pf(new percussionpadfile);
    pf->setPadTable(&pads->table);
    // Every row indexes cleanly, so any refusal below comes from the chunk reader itself.
    QVERIFY(pf->getChunkIndex(f));
    bool result = false;
    if (chunk == "INTE")
        result = pf->readInteChunk(f);
    else if (chunk == "SKIT")
        result = pf->readSkitChunk(f);
    else if (chunk == "MIDI")
        result = pf->readMidiChunk(f);
    else
        result = pf->readSoundChunk(f);
    // Whether the read passed or failed, each stored count and table shape must stay within the
    // storage limits, so no refused chunk leaves a count that could index past the arrays.
    QCOMPARE(result, ok);
    QVERIFY(pf->midiCount <= prcd::kMaxMidiEntries);
    QVERIFY(pf->soundCount <= prcd::kMaxSoundEntries);
    QVERIFY(pf->tableRows <= prcd::kTableRows && pf->tableRowLength <= prcd::kTableRowLength);
    QVERIFY(pf->tailLength <= prcd::kTailLength);
}

void tst_DataFileReader::kitCount_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("ok");

    QTest::newRow("30 + 20") << 30 << 20 << true;
    QTest::newRow("30 + 21") << 30 << 21 << false;
    QTest::newRow("none") << 0 << 0 << true;
}

void tst_DataFileReader::kitCount()
{
    QFETCH(int, preset);
    QFETCH(int, user);
    QFETCH(bool, ok);

    Generation g;
    // The generator is given at most 30 preset and 20 user kits. The row's counts are then patched
    // into bytes 128 and 129 so the reader sees them without the generator holding them.
    g.setKits(qMin(preset, 30), qMin(user, 20));
    QVERIFY(g.write(path("kits.prcd")));
    QByteArray f = readAll(path("kits.prcd"));
    f[128] = char(preset);
    f[129] = char(user);
    QVERIFY(writeAll(path("kits.prcd"), f));

    Generation r;
    const ReadResult res = readBack(*r.file, path("kits.prcd"));
    QVERIFY(res.index);
    QCOMPARE(res.skit, ok);
    // The counts are stored before they are checked.
    QCOMPARE(int(r.file->presetKitCount), preset);
    QCOMPARE(int(r.file->userKitCount), user);
    // The expected values are those the fixture's kits carry: kit 49 is named Kit49, and pad 14 of
    // it has padParam2 49 ^ 14 = 63.
    if (ok && preset + user > 0) {
        const int last = preset + user - 1;
        QCOMPARE(percussionpadfile::charArray2String(r.file->kits()[last].name, 13),
                 QStringLiteral("Kit%1").arg(last));
        QCOMPARE(r.file->padsOfKit(last)[14].padParam2, quint8(last ^ 14));
    }
}

void tst_DataFileReader::entryAttributes()
{
    QVERIFY(writeAll(path("data.bin"), pattern(64, 3)));
    Generation g;
    g.addMidi("song.mid", path("data.bin"), 0, 10);
    g.addSound("snare", path("data.bin"), 10, 20);
    QVERIFY(g.write(path("attr.prcd")));
    QByteArray f = readAll(path("attr.prcd"));
    // With no kits, MIDI starts at 199; SOUN's offset is read from its index slot at 68. Entries
    // begin after a 16-byte header, and the attributes sit 28 bytes into an entry.
    const int m = 199, s = int(le32(f, 68));
    QCOMPARE(f.mid(m + 16 + 28, 4), QByteArray(4, 0)); // written as 0
    f.replace(m + 16 + 28, 4, QByteArray::fromHex("11223344"));
    f.replace(s + 16 + 28, 12, QByteArray::fromHex("EFBE3412 0102030405060708"));
    QVERIFY(writeAll(path("attr.prcd"), f));

    Generation r;
    const ReadResult res = readBack(*r.file, path("attr.prcd"));
    QVERIFY(res.midi && res.sound);
    const midiEntry &me = r.file->midiEntries()[0];
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(me.midiAttr), 4).toHex(),
             QByteArray("11223300")); // the fourth byte is lost
    QCOMPARE(percussionpadfile::charArray2String(me.name, 20), QStringLiteral("song.mid"));
    // The sound attribute words are read little-endian: EF BE gives 0xBEEF and 34 12 gives 0x1234.
    QCOMPARE(r.file->soundEntries()[0].soundAttr, quint16(0xBEEF));
    QCOMPARE(r.file->soundEntries()[0].soundAttrBytes, quint16(0x1234));
}

void tst_DataFileReader::wrongChecksumIsNotChecked()
{
    QByteArray f = emptyFile;
    // Bytes 12 to 15 hold the stored checksum. Flipping one of them must affect neither validity
    // nor any chunk read.
    f[12] = char(f[12] ^ 0x5A);
    QVERIFY(writeAll(path("badsum.prcd"), f));
    QVERIFY(percussionpadfile::isValidFile(path("badsum.prcd")));
    Generation r;
    const ReadResult res = readBack(*r.file, path("badsum.prcd"));
    QVERIFY(res.index && res.inte && res.skit && res.midi && res.sound);
}

void tst_DataFileReader::roundTrip()
{
    const QStringList midiNames{"Rock 1", "Jazz Brush", "Latin"};
    const QStringList soundNames{"Kick", "Snare", "Hi-Hat Open", "Crash 20in", "Cowbell"};
    // 3 MIDI and 5 sound names give an INTE of 32 + 20 × 8 = 192 bytes, checked below.
    QVERIFY(writeAll(path("preset.prcd"), presetSource(16, midiNames, soundNames)));
    const QByteArray data = pattern(3000, 21);
    QVERIFY(writeAll(path("data.bin"), data));

    Generation g;
    QVERIFY(g.readPreset(path("preset.prcd")));
    g.setKits(2, 1);
    g.addMidi("one.mid", path("data.bin"), 5, 300);
    g.addMidi("two.mid", path("data.bin"), 400, 77);
    g.addSound("alpha", path("data.bin"), 1000, 999);
    g.addSound("beta", path("data.bin"), 0, 1);
    g.addSound("gamma", path("data.bin"), 2000, 1000);
    QVERIFY(g.write(path("round.prcd"), path("preset.prcd")));
    const percussionpadfile &w = *g.file;

    std::unique_ptr<PadStore> pads(new PadStore);
    std::unique_ptr<percussionpadfile> r(new percussionpadfile);
    QFile f(path("round.prcd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(r->getChunkIndex(f));
    QVERIFY(!r->readSkitChunk(f)); // the owner's pad table is required
    r->setPadTable(&pads->table);
    // The chunks are read in file order after the index, with the pad table now set.
    QVERIFY(r->readInteChunk(f) && r->readSkitChunk(f) && r->readMidiChunk(f)
            && r->readSoundChunk(f));

    for (int i = 0; i < 5; ++i)
        QCOMPARE(r->index[i].offset, w.index[i].offset);
    QCOMPARE(r->paraSize, w.paraSize);
    // 72 is where PARA lay in the preset source file the writer copied from.
    QCOMPARE(r->paraSourceOffset, 72u);
    QCOMPARE(r->inteSize, quint32(32 + 20 * 8));
    QCOMPARE(r->internalMidiNames, midiNames);
    QCOMPARE(r->internalSoundNames, soundNames);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r->inteFieldA), 9).toHex(),
             QByteArray("010203040506070809"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r->inteFieldB), 9).toHex(),
             QByteArray("111213141516171819"));

    // 79 fixed bytes + 3 kits × 160 + 3 × 15 pads × 80 = 4159.
    QCOMPARE(r->skitSize, 4159u);
    QCOMPARE(r->presetKitCount, quint8(2));
    QCOMPARE(r->userKitCount, quint8(1));
    QCOMPARE(r->kitRecordSize, quint8(160));
    QCOMPARE(r->padRecordSize, quint8(80));
    QCOMPARE(r->tableBytes, quint16(55));
    QCOMPARE(std::memcmp(r->rowTable, w.rowTable, sizeof w.rowTable), 0);
    QCOMPARE(std::memcmp(r->tailTable, w.tailTable, sizeof w.tailTable), 0);
    QVERIFY(r->kits() != g.kits); // read into the object's own storage
    for (int k = 0; k < 3; ++k) {
        const kitRecord &a = w.kits()[k], &b = r->kits()[k];
        // Pad offsets count from the SKIT start: 79 + 3 × 160 = 559, then 15 pads × 80 = 1200 per
        // kit.
        QCOMPARE(b.padOffset, 559u + 1200u * quint32(k));
        QCOMPARE(std::memcmp(a.name, b.name, 13), 0);
        QCOMPARE(std::memcmp(a.kitParams, b.kitParams, 6), 0);
        QCOMPARE(b.kitValue1, a.kitValue1);
        QCOMPARE(b.kitValue2, a.kitValue2);
        QCOMPARE(std::memcmp(a.kitExtra, b.kitExtra, 129), 0);
        for (int p = 0; p < prcd::kPadsPerKit; ++p) {
            const padRecord &x = (*g.pads)[k][p], &y = pads->table[k][p];
            QCOMPARE(y.soundRefA, x.soundRefA);
            QCOMPARE(y.soundRefB, x.soundRefB);
            QCOMPARE(y.paramA, x.paramA);
            QCOMPARE(y.paramB, x.paramB);
            QCOMPARE(y.midiRef, x.midiRef);
            QCOMPARE(std::memcmp(y.padParams, x.padParams, 5), 0);
            QCOMPARE(y.padParam2, x.padParam2);
            QCOMPARE(std::memcmp(y.padExtra, x.padExtra, 62), 0);
            QCOMPARE(y.padType, x.padType);
        }
    }

    const QByteArray file = readAll(path("round.prcd"));
    QCOMPARE(r->midiCount, quint16(2));
    QCOMPARE(r->midiSize, w.midiSize);
    for (int i = 0; i < 2; ++i) {
        const midiEntry &a = w.midiEntries()[i], &b = r->midiEntries()[i];
        QCOMPARE(std::memcmp(a.name, b.name, 20), 0);
        QCOMPARE(b.dataOffset, a.dataOffset);
        QCOMPARE(b.dataSize, a.dataSize);
        // Entry data offsets count from the chunk start, so the file bytes at chunk offset plus
        // dataOffset must equal the source slice the writer was given.
        QCOMPARE(file.mid(int(r->index[percussionpadfile::MIDI].offset + b.dataOffset), int(b.dataSize)),
                 data.mid(int(a.sourceOffset), int(a.dataSize)));
    }
    QCOMPARE(r->soundCount, quint16(3));
    QCOMPARE(r->soundSize, w.soundSize);
    for (int i = 0; i < 3; ++i) {
        const soundEntry &a = w.soundEntries()[i], &b = r->soundEntries()[i];
        QCOMPARE(std::memcmp(a.name, b.name, 20), 0);
        QCOMPARE(b.dataOffset, a.dataOffset);
        QCOMPARE(b.dataSize, a.dataSize);
        QCOMPARE(file.mid(int(r->index[percussionpadfile::SOUN].offset + b.dataOffset), int(b.dataSize)),
                 data.mid(int(a.sourceOffset), int(a.dataSize)));
    }
}

QTEST_GUILESS_MAIN(tst_DataFileReader)
#include "tst_datafilereader.moc"
