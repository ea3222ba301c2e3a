// SPDX-License-Identifier: GPL-3.0-or-later
// Writer of the pad-content data file: each chunk is encoded field by field
// into one buffer and appended to the output with a single write.
#include "datafile/percussionpadfile.h"

#include "datafile/prcdbytes.h"
#include "datafile/sourcecheck.h"

#include <QFile>

using namespace prcd;

namespace {
// The head and table of an entry chunk (MIDI or sound): tag, size, count and
// six zero bytes, then per entry its name, data offset and data size, with
// the rest of the entry's entrySize bytes written as 0.
template<typename Entry>
QByteArray entryTableBlock(quint32 tag, quint32 size, quint16 count, const Entry *entries,
                           int entrySize)
{
    constexpr int kFilledBytes = int(sizeof(Entry::name)) + 4 + 4;
    ByteWriter w(16 + entrySize * count);
    w.u32(tag);
    w.u32(size);
    w.u16(count);
    w.fill(0, 6);
    for (int i = 0; i < count; ++i) {
        const Entry &e = entries[i];
        w.bytes(e.name, sizeof e.name);
        w.u32(e.dataOffset);
        w.u32(e.dataSize);
        w.fill(0, entrySize - kFilledBytes);
    }
    return w.data();
}
} // namespace

WordSum *percussionpadfile::tracedSum(QFile &file)
{
    if (trace.valid && trace.file == &file && file.pos() == trace.sum.bytes())
        return &trace.sum;
    trace.valid = false;
    return nullptr;
}

bool percussionpadfile::emitBlock(QFile &file, const QByteArray &block)
{
    WordSum *sum = tracedSum(file);
    if (!writeAll(file, block)) {
        trace.valid = false;
        return false;
    }
    if (sum)
        sum->add(reinterpret_cast<const uchar *>(block.constData()), block.size());
    return true;
}

bool percussionpadfile::emitCopy(QFile &file, const QString &sourceFile, qint64 offset,
                                 qint64 size, QByteArray &buffer, SourceCheck *check)
{
    if (!copyFileRange(sourceFile, offset, size, file, buffer, tracedSum(file), check)) {
        trace.valid = false;
        return false;
    }
    return true;
}

bool percussionpadfile::writeIdentityChunk(QFile &file)
{
    // A file written from its start can have its checksum summed on the way.
    trace = WriteTrace();
    trace.file = &file;
    trace.valid = file.pos() == 0;

    ByteWriter w(16);
    w.u32(magic);
    w.u16(formatId);
    w.u16(version);
    w.fill(0, 4);
    w.u32(0); // the checksum is stored once the file is complete
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeIndexChunk(QFile &file)
{
    // The generated index always lists exactly the five known chunks.
    const quint32 tags[ChunkSlots] = {kTagPara, kTagInte, kTagSkit, kTagMidi, kTagSoun};
    ByteWriter w(16 + 8 * ChunkSlots);
    w.u32(kTagInde);
    w.u32(16 + 8 * ChunkSlots);
    w.u16(ChunkSlots);
    w.fill(0, 6);
    for (int i = 0; i < ChunkSlots; ++i) {
        w.u32(tags[i]);
        w.u32(index[i].offset);
    }
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeParaChunk(const QString &sourceFile, QFile &file)
{
    if (copiesPara(sourceFile)) {
        QByteArray buffer;
        return emitCopy(file, sourceFile, paraSourceOffset, paraSize, buffer) && flushFully(file);
    }
    ByteWriter w(16);
    w.u32(paraTag);
    w.u32(16);
    w.bytes(paraData, sizeof paraData);
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeInternalChunk(const QString &sourceFile, QFile &file)
{
    if (copiesInte(sourceFile)) {
        QByteArray buffer;
        return emitCopy(file, sourceFile, inteSourceOffset, inteSize, buffer) && flushFully(file);
    }
    // The new form holds no names.
    ByteWriter w(32);
    w.u32(inteTag);
    w.u32(32);
    w.u16(internalMidiCount);
    w.u16(internalSoundCount);
    w.bytes(inteFieldA, sizeof inteFieldA);
    w.bytes(inteFieldB, sizeof inteFieldB);
    w.fill(0, 2);
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeSkitChunk(QFile &file)
{
    ByteWriter w(79);
    w.u32(skitTag);
    w.u32(skitSize);
    w.u8(presetKitCount);
    w.u8(userKitCount);
    w.u8(kitRecordSize);
    w.u8(padRecordSize);
    w.u16(tableBytes);
    w.fill(0, 2);
    w.u8(tableRows);
    w.u8(tableRowLength);
    w.u8(tailLength);
    w.fill(0, 5);
    w.bytes(&rowTable[0][0], sizeof rowTable);
    w.bytes(tailTable, sizeof tailTable);
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeSkitChunkKit(QFile &file)
{
    const int kitTotal = presetKitCount + userKitCount;
    if (kitTotal > kMaxKits)
        return false;
    ByteWriter w(kKitRecordSize * kitTotal);
    const kitRecord *kitTable = kits();
    for (int i = 0; i < kitTotal; ++i) {
        const kitRecord &k = kitTable[i];
        w.bytes(k.name, sizeof k.name);
        w.u32(k.padOffset);
        w.bytes(k.kitParams, sizeof k.kitParams);
        w.u32(k.kitValue1);
        w.u32(k.kitValue2);
        w.bytes(k.kitExtra, sizeof k.kitExtra);
    }
    return emitBlock(file, w.data());
}

bool percussionpadfile::writeSkitChunkPad(QFile &file)
{
    const int kitTotal = presetKitCount + userKitCount;
    if (kitTotal > kMaxKits || (kitTotal > 0 && !padTablePtr))
        return false;
    for (int kit = 0; kit < kitTotal; ++kit) {
        ByteWriter w(kPadRecordSize * kPadsPerKit);
        const padRecord *pads = padsOfKit(kit);
        for (int i = 0; i < kPadsPerKit; ++i) {
            const padRecord &p = pads[i];
            w.u16(p.soundRefA);
            w.u8(p.paramA);
            w.u16(p.soundRefB);
            w.u8(p.paramB);
            w.u16(p.midiRef);
            w.bytes(p.padParams, sizeof p.padParams);
            w.u32(p.padType);
            w.u8(p.padParam2);
            w.bytes(p.padExtra, sizeof p.padExtra);
        }
        if (!emitBlock(file, w.data()))
            return false;
    }
    return true;
}

// Copies the data of each entry, in table order, behind the table.
template<typename Entry>
bool percussionpadfile::copyEntryData(const Entry *entries, int count, QFile &file,
                                      const std::vector<std::shared_ptr<SourceCheck>> *checks)
{
    QByteArray buffer;
    for (int i = 0; i < count; ++i) {
        SourceCheck *check = checks && size_t(i) < checks->size() ? (*checks)[size_t(i)].get() : nullptr;
        if (!emitCopy(file, entries[i].sourceFile, entries[i].sourceOffset, entries[i].dataSize,
                      buffer, check)) {
            // A checked source that is gone or cut short counts as damaged.
            if (check)
                damagedSound = i;
            return false;
        }
        if (check && !check->passed()) {
            damagedSound = i;
            return false;
        }
    }
    return flushFully(file);
}

bool percussionpadfile::writeMidiChunk(QFile &file)
{
    if (midiCount > kMaxMidiEntries)
        return false;
    // midiAttr: this editor writes none
    return emitBlock(file, entryTableBlock(midiTag, midiSize, midiCount, midiTable, 32))
            && copyEntryData(midiTable, midiCount, file);
}

bool percussionpadfile::writeSoundChunk(QFile &file)
{
    if (soundCount > kMaxSoundEntries)
        return false;
    // soundAttr, soundAttrBytes and the reserved bytes are written as 0
    damagedSound = -1;
    return emitBlock(file, entryTableBlock(soundTag, soundSize, soundCount, soundTable, 40))
            && copyEntryData(soundTable, soundCount, file, &soundChecks);
}
