// SPDX-License-Identifier: GPL-3.0-or-later
// Byte layout, checksum and failure reporting of the data-file writer.
#include "datafilefixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fx;

// Writes files through Generation or through the single chunk writers, then checks the bytes
// against layouts and sums worked out by hand.
class tst_DataFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void generatedLayout_data();
    void generatedLayout();
    void recordLayout();
    void kitNameField_data();
    void kitNameField();
    void nameRoundTrip_data();
    void nameRoundTrip();
    void nameFromOtherWriters_data();
    void nameFromOtherWriters();
    void presetSourceCopy_data();
    void presetSourceCopy();
    void checksum_data();
    void checksum();
    void checksumOfWrittenFile_data();
    void checksumOfWrittenFile();
    void entryCopyFaults_data();
    void entryCopyFaults();
    void outputFaults();
    void copyKeepsTables();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

using Sizes = QList<int>;
using Offsets = QList<quint32>;

void tst_DataFileWriter::generatedLayout_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("user");
    QTest::addColumn<Sizes>("midiSizes");
    QTest::addColumn<Sizes>("soundSizes");
    QTest::addColumn<Offsets>("padOffsets");
    QTest::addColumn<quint32>("skitSize");
    QTest::addColumn<quint32>("midiOffset");
    QTest::addColumn<quint32>("soundOffset");
    QTest::addColumn<int>("fileSize");

    // Without kits, SKIT is 79 bytes from 120, so MIDI is at 199 and the two empty 16-byte chunks
    // end the file at 231.
    QTest::newRow("no kits, no entries") << 0 << 0 << Sizes{} << Sizes{} << Offsets{} << 79u << 199u
                                         << 215u << 231;
    // Kit records add 3 × 160 and the pads 3 × 1200: SKIT 4159, MIDI at 120 + 4159 = 4279, file
    // 4311.
    QTest::newRow("2 preset + 1 user kit") << 2 << 1 << Sizes{} << Sizes{} << Offsets{559, 1759, 2959}
                                           << 4159u << 4279u << 4295u << 4311;
    // MIDI chunk: 16 + 2*32 + 107 = 187; SOUN chunk: 16 + 3*40 + 68 (odd) = 204.
    QTest::newRow("kit and entries") << 0 << 1 << Sizes{100, 7} << Sizes{3, 64, 1} << Offsets{239}
                                     << 1439u << 1559u << 1746u << 1950;
}

void tst_DataFileWriter::generatedLayout()
{
    QFETCH(int, preset);
    QFETCH(int, user);
    QFETCH(Sizes, midiSizes);
    QFETCH(Sizes, soundSizes);
    QFETCH(Offsets, padOffsets);
    QFETCH(quint32, skitSize);
    QFETCH(quint32, midiOffset);
    QFETCH(quint32, soundOffset);
    QFETCH(int, fileSize);

    // Entry data lies at an offset inside larger source files.
    const QByteArray source = pattern(4096, 1);
    QVERIFY(writeAll(path("source.bin"), source));
    Generation g;
    g.setKits(preset, user);
    QByteArray expectedMidi, expectedSound;
    // Each entry starts 13 (MIDI) or 17 (sound) bytes after the last, so every copy reads a
    // different slice. The name carries its start, e.g. sounds s70, s87 and s104 after two MIDI
    // entries at 44 and 57.
    quint32 at = 44;
    for (int size : midiSizes) {
        g.addMidi(QStringLiteral("m%1.mid").arg(at), path("source.bin"), at, quint32(size));
        expectedMidi += source.mid(int(at), size);
        at += 13;
    }
    for (int size : soundSizes) {
        g.addSound(QStringLiteral("s%1").arg(at), path("source.bin"), at, quint32(size));
        expectedSound += source.mid(int(at), size);
        at += 17;
    }
    QVERIFY(g.write(path("out.prcd")));
    const QByteArray f = readAll(path("out.prcd"));
    QCOMPARE(f.size(), fileSize);

    // Fixed except for the fields patched below: identity, the 56-byte index of five entries with
    // SKIT at 0x78, a 16-byte PARA at 72, and the start of a 32-byte INTE at 88 whose last two
    // bytes are 0.
    QByteArray begin = QByteArray::fromHex(
            "F1 0C 90 15 32 7E 01 00 00 00 00 00 00 00 00 00"
            "49 4E 44 45 38 00 00 00 05 00 00 00 00 00 00 00"
            "50 41 52 41 48 00 00 00 49 4E 54 45 58 00 00 00"
            "53 4B 49 54 78 00 00 00 4D 49 44 49 00 00 00 00"
            "53 4F 55 4E 00 00 00 00 50 41 52 41 10 00 00 00"
            "00 00 00 00 00 00 00 00 49 4E 54 45 20 00 00 00"
            "00 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF"
            "FF FF FF FF FF FF 00 00");
    QCOMPARE(begin.size(), 120);
    put(begin, 12, le32(f, 12), 4); // the checksum, checked below
    put(begin, 60, midiOffset, 4);
    put(begin, 68, soundOffset, 4);
    QCOMPARE(f.left(120).toHex(), begin.toHex());
    // The stored sum must equal the reference computed over the finished file.
    QCOMPARE(le32(f, 12), referenceChecksum(f));

    // SKIT
    QCOMPARE(f.mid(120, 4), QByteArray("SKIT"));
    QCOMPARE(le32(f, 124), skitSize);
    // Kit counts come first, then 160-byte kit records, 80-byte pad records, 55 table bytes, 5
    // rows of 8 and a 15-byte tail (5 × 8 + 15 = 55).
    QCOMPARE(f.mid(128, 16).toHex(), (leBytes(quint32(preset), 1) + leBytes(quint32(user), 1)
                                      + QByteArray::fromHex("a050370000000508 0f0000000000"))
                                             .toHex());
    // The generated row and tail tables are all 0xFF and end at 199, where the first kit record
    // starts.
    QCOMPARE(f.mid(144, 55), QByteArray(55, char(0xFF)));
    // padOffset sits 13 bytes into each 160-byte kit record, right after the name.
    for (int k = 0; k < padOffsets.size(); ++k)
        QCOMPARE(le32(f, 199 + 160 * k + 13), padOffsets[k]);

    // MIDI and SOUN: headers, entry tables, data back to back.
    const int m = int(midiOffset), s = int(soundOffset);
    QCOMPARE(f.mid(m, 4), QByteArray("MIDI"));
    // MIDI's size reaches to the SOUN chunk, and SOUN's size reaches to the end of the file.
    QCOMPARE(le32(f, m + 4), soundOffset - midiOffset);
    QCOMPARE(int(le16(f, m + 8)), midiSizes.size());
    // Entry data offsets count from the chunk start, so the first one follows the header and the
    // entry table.
    quint32 dataOffset = 16 + 32 * quint32(midiSizes.size());
    for (int i = 0; i < midiSizes.size(); ++i) {
        QCOMPARE(le32(f, m + 16 + 32 * i + 20), dataOffset);
        QCOMPARE(le32(f, m + 16 + 32 * i + 24), quint32(midiSizes[i]));
        dataOffset += quint32(midiSizes[i]);
    }
    QCOMPARE(f.mid(m + 16 + 32 * midiSizes.size(), expectedMidi.size()), expectedMidi);

    QCOMPARE(f.mid(s, 4), QByteArray("SOUN"));
    QCOMPARE(le32(f, s + 4), quint32(fileSize) - soundOffset);
    QCOMPARE(int(le16(f, s + 8)), soundSizes.size());
    dataOffset = 16 + 40 * quint32(soundSizes.size());
    for (int i = 0; i < soundSizes.size(); ++i) {
        QCOMPARE(f.mid(s + 16 + 40 * i, 20), nameField(QStringLiteral("s%1").arg(44 + 13 * midiSizes.size() + 17 * i)));
        QCOMPARE(le32(f, s + 16 + 40 * i + 20), dataOffset);
        QCOMPARE(le32(f, s + 16 + 40 * i + 24), quint32(soundSizes[i]));
        dataOffset += quint32(soundSizes[i]);
    }
    // Sound data runs to the end of the file, so an odd total such as 68 is not padded.
    QCOMPARE(f.mid(s + 16 + 40 * soundSizes.size()), expectedSound);
}

// One kit record and one pad record, byte by byte as the instrument reads them.
void tst_DataFileWriter::recordLayout()
{
    Generation g;
    g.setKits(0, 1);
    kitRecord &k = g.kits[0];
    percussionpadfile::str2CharArray("Rock", k.name, 13);
    const quint8 kitParams[6] = {100, 0, 4, 0, 64, 64};
    std::memcpy(k.kitParams, kitParams, 6);
    k.kitValue1 = 2000;
    k.kitValue2 = 0x01020304;
    padRecord &p = (*g.pads)[0][0];
    p.soundRefA = 0x8001;
    p.paramA = 0x11;
    p.soundRefB = 0x0203;
    p.paramB = 0x22;
    p.midiRef = 0xFFFF;
    const quint8 padParams[5] = {127, 1, 2, 3, 4};
    std::memcpy(p.padParams, padParams, 5);
    p.padType = 0x0A0B0C0D;
    p.padParam2 = 0x33;
    QVERIFY(g.write(path("records.prcd")));
    const QByteArray f = readAll(path("records.prcd"));

    // Fields are little-endian and back to back: 13 name bytes, padOffset 239 (EF), 6 parameters,
    // 2000 as D0 07 00 00, kitValue2, 129 extra bytes, 160 in all.
    const QByteArray kit = QByteArray("Rock").append(9, '\0')
            + QByteArray::fromHex("EF000000" "640004004040" "D0070000" "04030201")
            + QByteArray(reinterpret_cast<const char *>(k.kitExtra), 129);
    QCOMPARE(f.mid(199, 160).toHex(), kit.toHex());
    // Pad order in the file: soundRefA, paramA, soundRefB, paramB, midiRef, 5 parameters, padType,
    // padParam2, then 62 extra bytes, 80 in all.
    const QByteArray pad = QByteArray::fromHex("0180" "11" "0302" "22" "FFFF" "7F01020304"
                                               "0D0C0B0A" "33")
            + QByteArray(reinterpret_cast<const char *>(p.padExtra), 62);
    // The first pad record lies at SKIT's start 120 plus padOffset 239.
    QCOMPARE(f.mid(120 + 239, 80).toHex(), pad.toHex());
}

void tst_DataFileWriter::kitNameField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readName");

    QTest::newRow("short") << "Kit 1" << QByteArray("Kit 1").append(8, '\0') << "Kit 1";
    // A full 13-character name fills the field with no terminating 0 and still reads back whole.
    QTest::newRow("13 characters, no terminating 0") << "ABCDEFGHIJKLM" << QByteArray("ABCDEFGHIJKLM")
                                                     << "ABCDEFGHIJKLM";
    QTest::newRow("longer name is cut") << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKLM")
                                        << "ABCDEFGHIJKLM";
    // A character outside Latin-1 becomes one '_', while a Latin-1 character is stored as its
    // single byte.
    QTest::newRow("outside Latin-1 becomes _") << QString::fromUtf8("Kit\u4E2Dx")
                                               << QByteArray("Kit_x").append(8, '\0') << "Kit_x";
    QTest::newRow("Latin-1 byte, read as Latin-1")
            << QString::fromUtf8("Caf\u00E9") << QByteArray("Caf\xE9").append(9, '\0')
            << QString::fromUtf8("Caf\u00E9");
}

void tst_DataFileWriter::kitNameField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QFETCH(QString, readName);

    Generation g;
    g.setKits(0, 1);
    percussionpadfile::str2CharArray(name, g.kits[0].name, 13);
    QVERIFY(g.write(path("name.prcd")));
    const QByteArray f = readAll(path("name.prcd"));
    QCOMPARE(f.mid(199, 13).toHex(), field.toHex());
    QCOMPARE(le32(f, 212), 239u); // the field ends where padOffset begins

    Generation r;
    QVERIFY(readBack(*r.file, path("name.prcd")).skit);
    QCOMPARE(percussionpadfile::charArray2String(r.file->kits()[0].name, 13), readName);
}

// A name goes through write, read and write again: the read name is what
// the user sees, the second write must give the same bytes as the first.
void tst_DataFileWriter::nameRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readName");

    QTest::newRow("ASCII") << "Big Kick" << QByteArray("Big Kick") << "Big Kick";
    QTest::newRow("Latin-1 accents") << QString::fromUtf8("Big Kick Dr\u00FCm")
                                     << QByteArray("Big Kick Dr\xFCm")
                                     << QString::fromUtf8("Big Kick Dr\u00FCm");
    QTest::newRow("Chinese") << QString::fromUtf8("\u5927\u9F13 Kick") << QByteArray("__ Kick")
                             << "__ Kick";
    // A character outside the BMP, two UTF-16 units in QString, still becomes a single '_'.
    QTest::newRow("outside the BMP is one character")
            << QString::fromUtf8("Kick \U0001F941 1") << QByteArray("Kick _ 1") << "Kick _ 1";
    // Twenty characters fill the 20-byte field with no terminating 0.
    QTest::newRow("fills the field") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                     << "ABCDEFGHIJKLMNOPQRST";
    // "Kick drum snare tom" is 19 bytes, so the accent is the 20th and last byte; the Chinese
    // character in its place becomes '_'.
    QTest::newRow("accent at the field's edge")
            << QString::fromUtf8("Kick drum snare tom\u00E9")
            << QByteArray("Kick drum snare tom\xE9") << QString::fromUtf8("Kick drum snare tom\u00E9");
    QTest::newRow("Chinese at the field's edge")
            << QString::fromUtf8("Kick drum snare tom\u9F13") << QByteArray("Kick drum snare tom_")
            << "Kick drum snare tom_";
}

void tst_DataFileWriter::nameRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QFETCH(QString, readName);

    // The field is padded with zeros to the full name length, so the bytes after the name are
    // checked too.
    const QByteArray expected = field.leftJustified(prcd::kEntryNameLen, '\0');
    quint8 first[prcd::kEntryNameLen];
    percussionpadfile::str2CharArray(name, first, prcd::kEntryNameLen);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(first), prcd::kEntryNameLen).toHex(),
             expected.toHex());
    QCOMPARE(percussionpadfile::charArray2String(first, prcd::kEntryNameLen), readName);
    quint8 second[prcd::kEntryNameLen];
    // Writing the read name again must reproduce the first bytes, so the '_' replacements are
    // stable.
    percussionpadfile::str2CharArray(readName, second, prcd::kEntryNameLen);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(second), prcd::kEntryNameLen).toHex(),
             expected.toHex());
}

// Names written as UTF-8 by other programs still read; what is not UTF-8 is Latin-1.
void tst_DataFileWriter::nameFromOtherWriters_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readName");

    const QByteArray drum = "\xE9\xBC\x93"; // U+9F13 in UTF-8
    QTest::newRow("UTF-8 accent") << QByteArray("Dr\xC3\xBCm") << QString::fromUtf8("Dr\u00FCm");
    QTest::newRow("UTF-8 Chinese") << drum + " 1" << QString::fromUtf8("\u9F13 1");
    // Six characters of 3 bytes take 18, and the 2 lead bytes of a seventh end the field; only the
    // cut character is dropped.
    QTest::newRow("UTF-8 cut inside the last character")
            << drum.repeated(6) + drum.left(2) << QString::fromUtf8("\u9F13").repeated(6);
    // Compare with the row above: after plain ASCII alone, the same cut bytes make the whole field
    // read as Latin-1.
    QTest::newRow("cut lead byte after plain ASCII is Latin-1")
            << QByteArray("Kick drum snare to\xE9\xBC") << QString::fromUtf8("Kick drum snare to\u00E9\u00BC");
    QTest::newRow("invalid bytes") << QByteArray("\xFF\xFE") << QString::fromUtf8("\u00FF\u00FE");
    QTest::newRow("overlong form") << QByteArray("a\xC0\xAF") << QString::fromUtf8("a\u00C0\u00AF");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80")
                                       << QString::fromUtf8("\u00ED\u00A0\u0080");
    // Reading stops at the first 0; the bytes after it are ignored.
    QTest::newRow("up to the first 0") << QByteArray("ab\0\xE9\xBC", 5) << "ab";
}

void tst_DataFileWriter::nameFromOtherWriters()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, readName);
    const QByteArray bytes = field.leftJustified(prcd::kEntryNameLen, '\0');
    QCOMPARE(percussionpadfile::charArray2String(reinterpret_cast<const quint8 *>(bytes.constData()),
                                                 prcd::kEntryNameLen),
             readName);
}

void tst_DataFileWriter::presetSourceCopy_data()
{
    QTest::addColumn<int>("paraSize");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("shift");

    // The shift is the growth over a plain file with a 16-byte PARA and a 32-byte INTE: 20 names ×
    // 20 bytes = 400, or 40 − 16 = 24.
    QTest::newRow("INTE with 20 names") << 16 << 20 << 400;
    QTest::newRow("larger PARA, INTE without names") << 40 << 0 << 24;
}

void tst_DataFileWriter::presetSourceCopy()
{
    QFETCH(int, paraSize);
    QFETCH(int, names);
    QFETCH(int, shift);

    QStringList midiNames, soundNames;
    for (int i = 0; i < names; ++i)
        (i % 3 ? soundNames : midiNames).append(QStringLiteral("Builtin %1").arg(i));
    const QByteArray source = presetSource(paraSize, midiNames, soundNames);
    QVERIFY(writeAll(path("preset.prcd"), source));
    const QList<QByteArray> sourceChunks = splitChunks(source);

    Generation plain;
    plain.setKits(0, 1);
    QVERIFY(plain.write(path("plain.prcd")));
    const QByteArray p = readAll(path("plain.prcd"));

    Generation g;
    QVERIFY(g.readPreset(path("preset.prcd")));
    g.setKits(0, 1);
    QVERIFY(g.write(path("copied.prcd"), path("preset.prcd")));
    const QByteArray f = readAll(path("copied.prcd"));

    // PARA is copied byte for byte to 72.
    QCOMPARE(f.mid(72, paraSize).toHex(), sourceChunks[0].toHex());
    const int inteAt = 72 + paraSize;
    const int inteSize = 32 + 20 * names;
    if (names > 0) {
        QCOMPARE(int(le32(f, inteAt + 4)), inteSize);
        QCOMPARE(f.mid(inteAt, inteSize).toHex(), sourceChunks[1].toHex());
    } else {
        // An INTE chunk without names is rewritten: the fields carried, the
        // reserved bytes written as 0.
        QByteArray rewritten = sourceChunks[1];
        rewritten[30] = 0;
        rewritten[31] = 0;
        QCOMPARE(f.mid(inteAt, 32).toHex(), rewritten.toHex());
    }
    // Every later offset moves; the row and tail tables come from the source.
    QCOMPARE(int(le32(f, 32 + 8 + 4)), inteAt);
    for (int slot = 2; slot < 5; ++slot)
        QCOMPARE(int(le32(f, 32 + 8 * slot + 4)), int(le32(p, 32 + 8 * slot + 4)) + shift);
    QCOMPARE(f.size(), p.size() + shift);
    // The 55 table bytes sit 24 bytes into SKIT, and apart from them the rest must match the plain
    // file byte for byte.
    QCOMPARE(f.mid(inteAt + inteSize + 24, 55), sourceChunks[2].mid(24, 55));
    QCOMPARE(f.mid(inteAt + inteSize), p.mid(120).replace(24, 55, sourceChunks[2].mid(24, 55)));
    QCOMPARE(le32(f, 12), referenceChecksum(f));
}

void tst_DataFileWriter::checksum_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("expected"); // -1: the reference computation

    // 01 02 03 04 | 05 06 -> the last word is 05 06 03 04.
    QTest::newRow("worked example") << QByteArray::fromHex("010203040506")
                                    << qint64(~(0x04030201u + 0x04030605u));
    QTest::newRow("multiple of 4") << pattern(4000, 2) << qint64(-1);
    QTest::newRow("1 byte over") << pattern(4001, 3) << qint64(-1);
    QTest::newRow("2 bytes over") << pattern(4002, 4) << qint64(-1);
    QTest::newRow("3 bytes over") << pattern(4003, 5) << qint64(-1);
    // 14 bytes end inside bytes 12 to 15, where the stored sum lives.
    QTest::newRow("ends inside the checksum field") << pattern(14, 6) << qint64(-1);
    // Nothing summed gives the inverse of 0.
    QTest::newRow("empty") << QByteArray() << qint64(0xFFFFFFFFu);
    // Over three MiB plus 4003 bytes, so the sum spans several reads and still ends in a 3-byte
    // tail.
    QTest::newRow("several blocks, odd tail") << pattern((3 << 20) + 4003, 7)
                                              << qint64(-1);
}

void tst_DataFileWriter::checksum()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, expected);
    const quint32 want = expected < 0 ? referenceChecksum(content) : quint32(expected);

    QVERIFY(writeAll(path("sum.bin"), content));
    QFile file(path("sum.bin"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    bool ok = false;
    QCOMPARE(percussionpadfile::computeChecksum(file, &ok), want);
    QVERIFY(ok);
    // The stored sum occupies bytes 12 to 15, so shorter contents only test the computation.
    if (content.size() < 16)
        return;
    percussionpadfile pf;
    QVERIFY(pf.writeChecksum(file));
    QCOMPARE(pf.checksum, want);
    file.close();
    const QByteArray stored = readAll(path("sum.bin"));
    // Storing the sum must not change the file's size.
    QCOMPARE(stored.size(), content.size());
    QCOMPARE(le32(stored, 12), want);
    // The stored value is taken as 0: storing it again changes nothing.
    QCOMPARE(referenceChecksum(stored), want);
}

void tst_DataFileWriter::checksumOfWrittenFile_data()
{
    QTest::addColumn<QString>("caller");
    QTest::newRow("nothing else written") << "";
    QTest::newRow("bytes appended by the caller") << "append";
    QTest::newRow("bytes overwritten by the caller") << "overwrite";
    QTest::newRow("file written from a later start") << "prefix";
}

// The sum kept while writing must never stand in for a file it does not match.
void tst_DataFileWriter::checksumOfWrittenFile()
{
    QFETCH(QString, caller);

    QVERIFY(writeAll(path("source.bin"), pattern(1001, 13)));
    Generation g;
    g.setKits(0, 1);
    g.addSound("s", path("source.bin"), 0, 1001);
    // The chunk writers run one by one here, in file order, after the chunk sizes are computed.
    g.file->calculateChunkSize();
    QFile out(path("traced.prcd"));
    QVERIFY(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // Ten bytes before the identity move every chunk, and the stored sum must still match the
    // whole file as it lies on disk.
    if (caller == "prefix")
        QCOMPARE(out.write("0123456789"), qint64(10));
    percussionpadfile &pf = *g.file;
    QVERIFY(pf.writeIdentityChunk(out) && pf.writeIndexChunk(out) && pf.writeParaChunk({}, out)
            && pf.writeInternalChunk({}, out) && pf.writeSkitChunk(out) && pf.writeSkitChunkKit(out)
            && pf.writeSkitChunkPad(out) && pf.writeMidiChunk(out) && pf.writeSoundChunk(out));
    if (caller == "append")
        QCOMPARE(out.write("xyz"), qint64(3));
    if (caller == "overwrite") {
        QVERIFY(out.seek(300));
        QCOMPARE(out.write("abcd"), qint64(4));
    }
    QVERIFY(pf.writeChecksum(out));
    out.close();
    const QByteArray f = readAll(path("traced.prcd"));
    // The sum must cover whatever the caller wrote, appended or overwritten, not only what the
    // chunk writers wrote.
    QCOMPARE(pf.checksum, referenceChecksum(f));
    QCOMPARE(le32(f, 12), pf.checksum);
}

void tst_DataFileWriter::entryCopyFaults_data()
{
    QTest::addColumn<bool>("midi");
    QTest::addColumn<QString>("source");
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<bool>("ok");

    // source.bin holds 100 bytes.
    for (bool midi : {true, false}) {
        const char *kind = midi ? "MIDI: " : "sound: ";
        // 60 + 40 ends exactly at byte 100, while 60 + 41 needs one byte more than the source
        // holds.
        QTest::addRow("%sexact end of source", kind) << midi << "source.bin" << 60u << 40u << true;
        QTest::addRow("%smissing source", kind) << midi << "missing.bin" << 0u << 10u << false;
        QTest::addRow("%ssource ends early", kind) << midi << "source.bin" << 60u << 41u << false;
        QTest::addRow("%soffset past the end", kind) << midi << "source.bin" << 500u << 1u << false;
    }
}

void tst_DataFileWriter::entryCopyFaults()
{
    QFETCH(bool, midi);
    QFETCH(QString, source);
    QFETCH(quint32, offset);
    QFETCH(quint32, size);
    QFETCH(bool, ok);

    QVERIFY(writeAll(path("source.bin"), pattern(100, 11)));
    Generation g;
    if (midi)
        g.addMidi("m", path(source), offset, size);
    else
        g.addSound("s", path(source), offset, size);
    g.file->calculateChunkSize();
    QFile out(path("faults.prcd"));
    QVERIFY(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // Only the one chunk is written, and its result must report the source fault.
    QCOMPARE(midi ? g.file->writeMidiChunk(out) : g.file->writeSoundChunk(out), ok);
}

void tst_DataFileWriter::outputFaults()
{
    QVERIFY(writeAll(path("source.bin"), pattern(100, 12)));
    QVERIFY(writeAll(path("preset.prcd"), presetSource(24, {"a"}, {"b", "c"})));
    Generation g;
    QVERIFY(g.readPreset(path("preset.prcd")));
    g.setKits(1, 1);
    g.addMidi("m", path("source.bin"), 0, 10);
    g.addSound("s", path("source.bin"), 0, 10);
    g.file->calculateChunkSize();

    // A full device: every write reports its failure.
    QFile full(QStringLiteral("/dev/full"));
    // The device exists on Linux; where it cannot be opened, the test is skipped.
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("no /dev/full");
    percussionpadfile &pf = *g.file;
    QVERIFY(!pf.writeIdentityChunk(full));
    QVERIFY(!pf.writeIndexChunk(full));
    QVERIFY(!pf.writeParaChunk(QString(), full));
    // Both the generated path and the copy from a preset source must report the failed write.
    QVERIFY(!pf.writeParaChunk(path("preset.prcd"), full));
    QVERIFY(!pf.writeInternalChunk(QString(), full));
    QVERIFY(!pf.writeInternalChunk(path("preset.prcd"), full));
    QVERIFY(!pf.writeSkitChunk(full));
    QVERIFY(!pf.writeSkitChunkKit(full));
    QVERIFY(!pf.writeSkitChunkPad(full));
    QVERIFY(!pf.writeMidiChunk(full));
    QVERIFY(!pf.writeSoundChunk(full));

    // A preset source that has gone away cannot be copied.
    QFile out(path("out.prcd"));
    QVERIFY(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(!pf.writeParaChunk(path("gone.prcd"), out));
    QVERIFY(!pf.writeInternalChunk(path("gone.prcd"), out));

    // The checksum needs to read and write the file.
    QFile writeOnly(path("wo.prcd"));
    QVERIFY(writeOnly.open(QIODevice::WriteOnly));
    QVERIFY(writeOnly.write(QByteArray(64, 'x')) == 64);
    // A write-only file cannot be read back for the sum, and a read-only one cannot store it.
    QVERIFY(!pf.writeChecksum(writeOnly));
    QFile readOnly(path("source.bin"));
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QVERIFY(!pf.writeChecksum(readOnly));

    // More records than the object holds are refused, never read past storage.
    pf.midiCount = prcd::kMaxMidiEntries + 1;
    QVERIFY(!pf.writeMidiChunk(out));
    pf.soundCount = prcd::kMaxSoundEntries + 1;
    QVERIFY(!pf.writeSoundChunk(out));
    // 30 + 21 kits is one past the 30 + 20 that kitCount accepts, and sizes are recomputed so the
    // writers see that count.
    pf.presetKitCount = 30;
    pf.userKitCount = 21;
    pf.calculateChunkSize();
    QVERIFY(!pf.writeSkitChunkKit(out));
    QVERIFY(!pf.writeSkitChunkPad(out));
}

void tst_DataFileWriter::copyKeepsTables()
{
    Generation g;
    g.setKits(0, 2);
    g.addSound("s", "src", 4, 8);
    percussionpadfile &withExternal = *g.file;

    // Copying an object that uses an external kit table shares the same kit and pad tables, while
    // the entries themselves are carried over.
    std::unique_ptr<percussionpadfile> copy(new percussionpadfile(withExternal));
    QVERIFY(copy->kits() == g.kits);
    QCOMPARE(copy->getPadTable(), g.pads);
    QCOMPARE(copy->soundEntries()[0].sourceOffset, 4u);

    // An object on its own storage: the copy gets its own storage too.
    withExternal.useOwnKitTable();
    withExternal.kits()[1].kitValue1 = 77;
    std::unique_ptr<percussionpadfile> own(new percussionpadfile(withExternal));
    QVERIFY(own->kits() != withExternal.kits());
    QCOMPARE(own->kits()[1].kitValue1, 77u);
    QCOMPARE(own->getPadTable(), g.pads);

    *copy = *own;
    QVERIFY(copy->kits() != own->kits());
    QCOMPARE(copy->kits()[1].kitValue1, 77u);
    // Once switched back to the external table, assignment shares g.kits again.
    copy->setKitTable(g.kits);
    *own = *copy;
    QVERIFY(own->kits() == g.kits);
}

QTEST_GUILESS_MAIN(tst_DataFileWriter)
#include "tst_datafilewriter.moc"
