// SPDX-License-Identifier: GPL-3.0-or-later
// Reader and validation of the pad-content data file. The reader is lenient
// about what it does not need (checksum, record sizes, unknown index entries)
// but never stores more than the object holds and never accepts a chunk the
// file ends inside of.
#include "datafile/percussionpadfile.h"

#include "app/regularfile.h"
#include "datafile/prcdbytes.h"

#include <QFile>

using namespace prcd;

namespace {
constexpr int kIdentitySize = 16;
constexpr qint64 kIndexOffset = 16;
constexpr int kMinIndexEntries = 5;
constexpr int kMaxIndexEntries = 10;
constexpr int kKitFixedBytes = kKitNameLen + 18 + 129;
constexpr int kPadFixedBytes = 18 + 62;

// The start of a chunk: its tag must match and the file must reach it.
bool readChunkHead(QFile &file, quint32 offset, quint32 tag, int size, QByteArray *head)
{
    if (offset == 0 || !readExact(file, offset, size, head))
        return false;
    return ByteReader(*head).u32() == tag;
}

// An entry chunk (MIDI or sound): a 16-byte head with tag, size and entry
// count, then the table of fixed-size entries.
struct EntryTable {
    quint32 tag = 0;
    quint32 size = 0;
    quint16 count = 0;
    QByteArray bytes;
};

// Refuses a count above maxCount and a table the file ends inside of.
bool readEntryTable(QFile &file, quint32 offset, quint32 tag, int entrySize, int maxCount,
                    EntryTable *table)
{
    QByteArray head;
    if (!readChunkHead(file, offset, tag, 16, &head))
        return false;
    ByteReader r(head);
    table->tag = r.u32();
    table->size = r.u32();
    table->count = r.u16();
    return table->count <= maxCount
            && readExact(file, qint64(offset) + 16, entrySize * qint64(table->count), &table->bytes);
}
} // namespace

bool percussionpadfile::isValidFile(const QString &fileName)
{
    if (fileName.trimmed().isEmpty())
        return false;
    QFile file;
    if (regularfile::open(file, fileName) != regularfile::Status::Opened)
        return false;
    QByteArray head;
    if (file.size() < kIdentitySize || !readExact(file, 0, 8, &head))
        return false;
    ByteReader r(head);
    const quint32 fileMagic = r.u32();
    const quint16 fileFormat = r.u16();
    const quint16 fileVersion = r.u16();
    return fileMagic == kMagic && fileFormat == kFormatId && fileVersion == kVersion;
}

bool percussionpadfile::getChunkIndex(QFile &file)
{
    // Whatever happens below, nothing of a previously indexed file stays.
    const quint32 tags[ChunkSlots] = {kTagPara, kTagInte, kTagSkit, kTagMidi, kTagSoun};
    for (int i = 0; i < ChunkSlots; ++i)
        index[i] = indexEntry{tags[i], 0};
    paraSize = 16;
    paraSourceOffset = 0;
    inteSize = 32;
    inteSourceOffset = 0;

    QByteArray head;
    if (!readExact(file, kIndexOffset, 16, &head))
        return false;
    ByteReader r(head);
    const quint32 tag = r.u32();
    if (tag != kTagInde)
        return false;
    indexTag = tag;
    indexSize = r.u32();
    chunkCount = r.u16();
    if (chunkCount < kMinIndexEntries || chunkCount > kMaxIndexEntries)
        return false;

    QByteArray entries;
    if (!readExact(file, kIndexOffset + 16, 8 * qint64(chunkCount), &entries))
        return false;
    ByteReader er(entries);
    for (int e = 0; e < chunkCount; ++e) {
        const quint32 entryTag = er.u32();
        const quint32 entryOffset = er.u32();
        for (int i = 0; i < ChunkSlots; ++i) {
            if (entryTag == tags[i]) {
                index[i].offset = entryOffset;
                break;
            }
        }
    }

    // PARA and INTE are copied verbatim by the writer: remember where they
    // are, provided the index really points at them.
    QByteArray chunk;
    if (readChunkHead(file, index[PARA].offset, kTagPara, 8, &chunk)) {
        ByteReader cr(chunk);
        paraTag = cr.u32();
        paraSize = cr.u32();
        paraSourceOffset = index[PARA].offset;
    }
    if (readChunkHead(file, index[INTE].offset, kTagInte, 8, &chunk)) {
        ByteReader cr(chunk);
        inteTag = cr.u32();
        inteSize = cr.u32();
        inteSourceOffset = index[INTE].offset;
    }
    return true;
}

bool percussionpadfile::readInteChunk(QFile &file)
{
    QByteArray head;
    if (!readChunkHead(file, index[INTE].offset, kTagInte, 32, &head))
        return false;
    ByteReader r(head);
    const quint32 tag = r.u32();
    const quint32 size = r.u32();
    const quint16 midiNames = r.u16();
    const quint16 soundNames = r.u16();

    QByteArray names;
    const qint64 nameBytes = qint64(kEntryNameLen) * (midiNames + soundNames);
    if (!readExact(file, qint64(index[INTE].offset) + 32, nameBytes, &names))
        return false;

    inteTag = tag;
    inteSize = size;
    internalMidiCount = midiNames;
    internalSoundCount = soundNames;
    r.bytes(inteFieldA, sizeof inteFieldA);
    r.bytes(inteFieldB, sizeof inteFieldB);
    const quint8 *p = reinterpret_cast<const quint8 *>(names.constData());
    internalMidiNames.clear();
    for (int i = 0; i < midiNames; ++i, p += kEntryNameLen)
        internalMidiNames.append(charArray2String(p, kEntryNameLen));
    internalSoundNames.clear();
    for (int i = 0; i < soundNames; ++i, p += kEntryNameLen)
        internalSoundNames.append(charArray2String(p, kEntryNameLen));
    return true;
}

bool percussionpadfile::readSkitChunk(QFile &file)
{
    if (!padTablePtr)
        return false;
    QByteArray head;
    if (!readChunkHead(file, index[SKIT].offset, kTagSkit, 24, &head))
        return false;
    ByteReader r(head);
    skitTag = r.u32();
    skitSize = r.u32();
    presetKitCount = r.u8();
    userKitCount = r.u8();
    kitRecordSize = r.u8();
    padRecordSize = r.u8();
    tableBytes = r.u16();
    r.skip(2);
    const int kitTotal = presetKitCount + userKitCount;
    if (kitTotal > kMaxKits)
        return false;
    const quint8 rows = r.u8();
    const quint8 rowLength = r.u8();
    const quint8 tail = r.u8();
    if (rows > kTableRows || rowLength > kTableRowLength || tail > kTailLength)
        return false;

    // Tables, kit records and pad records follow back to back; the record
    // sizes and pad offsets of the header are not used for positioning.
    const qint64 bodySize = rows * rowLength + tail + qint64(kitTotal) * kKitFixedBytes
            + qint64(kitTotal) * kPadsPerKit * kPadFixedBytes;
    QByteArray body;
    if (!readExact(file, qint64(index[SKIT].offset) + 24, bodySize, &body))
        return false;

    tableRows = rows;
    tableRowLength = rowLength;
    tailLength = tail;
    ByteReader b(body);
    for (int i = 0; i < rows; ++i)
        b.bytes(rowTable[i], rowLength);
    b.bytes(tailTable, tail);

    useOwnKitTable();
    for (int i = 0; i < kitTotal; ++i) {
        kitRecord &k = ownKits[i];
        b.bytes(k.name, sizeof k.name);
        k.padOffset = b.u32();
        b.bytes(k.kitParams, sizeof k.kitParams);
        k.kitValue1 = b.u32();
        k.kitValue2 = b.u32();
        b.bytes(k.kitExtra, sizeof k.kitExtra);
    }
    for (int kit = 0; kit < kitTotal; ++kit) {
        padRecord *pads = padsOfKit(kit);
        for (int i = 0; i < kPadsPerKit; ++i) {
            padRecord &p = pads[i];
            p.soundRefA = b.u16();
            p.paramA = b.u8();
            p.soundRefB = b.u16();
            p.paramB = b.u8();
            p.midiRef = b.u16();
            b.bytes(p.padParams, sizeof p.padParams);
            p.padType = b.u32();
            p.padParam2 = b.u8();
            b.bytes(p.padExtra, sizeof p.padExtra);
        }
    }
    return true;
}

bool percussionpadfile::readMidiChunk(QFile &file)
{
    EntryTable table;
    if (!readEntryTable(file, index[MIDI].offset, kTagMidi, 32, kMaxMidiEntries, &table))
        return false;

    midiTag = table.tag;
    midiSize = table.size;
    midiCount = table.count;
    ByteReader t(table.bytes);
    for (int i = 0; i < midiCount; ++i) {
        midiEntry &e = midiTable[i];
        t.bytes(e.name, sizeof e.name);
        e.dataOffset = t.u32();
        e.dataSize = t.u32();
        t.bytes(e.midiAttr, 3);
        e.midiAttr[3] = 0; // the reader keeps three attribute bytes only
        t.skip(1);
    }
    return true;
}

bool percussionpadfile::readSoundChunk(QFile &file)
{
    EntryTable table;
    if (!readEntryTable(file, index[SOUN].offset, kTagSoun, 40, kMaxSoundEntries, &table))
        return false;

    soundTag = table.tag;
    soundSize = table.size;
    soundCount = table.count;
    ByteReader t(table.bytes);
    for (int i = 0; i < soundCount; ++i) {
        soundEntry &e = soundTable[i];
        t.bytes(e.name, sizeof e.name);
        e.dataOffset = t.u32();
        e.dataSize = t.u32();
        e.soundAttr = t.u16();
        e.soundAttrBytes = t.u16();
        t.skip(8); // reserved
    }
    return true;
}
