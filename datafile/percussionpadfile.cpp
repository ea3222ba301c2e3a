// Records, text helpers and chunk layout of the pad-content data file.
#include "datafile/percussionpadfile.h"

#include "datafile/prcdbytes.h"

#include <cstring>

using namespace prcd;

percussionpadfile::percussionpadfile() = default;
percussionpadfile::percussionpadfile(const percussionpadfile &other) = default;
percussionpadfile &percussionpadfile::operator=(const percussionpadfile &other) = default;

quint32 percussionpadfile::str2int(const QString &tag)
{
    if (tag.size() != 4)
        return 0;
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(tag.at(i).unicode());
    return v;
}

void percussionpadfile::str2CharArray(const QString &s, quint8 *dest, int width)
{
    if (!dest || width <= 0)
        return;
    const int n = qMin(s.size(), width);
    for (int i = 0; i < n; ++i) {
        const ushort c = s.at(i).unicode();
        dest[i] = c > 0xFF ? 0 : quint8(c);
    }
    std::memset(dest + n, 0, size_t(width - n));
}

QString percussionpadfile::charArray2String(const quint8 *bytes, unsigned int n)
{
    if (!bytes)
        return QString();
    const void *zero = std::memchr(bytes, 0, n);
    const unsigned int len = zero ? unsigned(static_cast<const quint8 *>(zero) - bytes) : n;
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes), int(len));
}

void percussionpadfile::initFileChunk()
{
    magic = prcd::kMagic;
    formatId = prcd::kFormatId;
    version = prcd::kVersion;
    std::memset(identityReserved, 0, sizeof identityReserved);
    checksum = 0;

    indexTag = kTagInde;
    indexSize = 16 + 8 * ChunkSlots;
    chunkCount = ChunkSlots;
    std::memset(indexReserved, 0, sizeof indexReserved);
    const quint32 tags[ChunkSlots] = {kTagPara, kTagInte, kTagSkit, kTagMidi, kTagSoun};
    for (int i = 0; i < ChunkSlots; ++i)
        index[i] = indexEntry{tags[i], 0};

    paraTag = kTagPara;
    paraSize = 16;
    std::memset(paraData, 0, sizeof paraData);

    inteTag = kTagInte;
    inteSize = 32;
    internalMidiCount = 0;
    internalSoundCount = 0;
    std::memset(inteFieldA, 0xFF, sizeof inteFieldA);
    std::memset(inteFieldB, 0xFF, sizeof inteFieldB);
    std::memset(inteReserved, 0, sizeof inteReserved);

    skitTag = kTagSkit;
    skitSize = 8;
    presetKitCount = 0;
    userKitCount = 0;
    kitRecordSize = prcd::kKitRecordSize;
    padRecordSize = prcd::kPadRecordSize;
    tableBytes = prcd::kTableRows * prcd::kTableRowLength + prcd::kTailLength;
    std::memset(skitReserved, 0, sizeof skitReserved);
    tableRows = prcd::kTableRows;
    tableRowLength = prcd::kTableRowLength;
    tailLength = prcd::kTailLength;
    std::memset(skitReserved2, 0, sizeof skitReserved2);
    std::memset(rowTable, 0xFF, sizeof rowTable);
    std::memset(tailTable, 0xFF, sizeof tailTable);

    midiTag = kTagMidi;
    midiSize = 8;
    midiCount = 0;
    std::memset(midiReserved, 0, sizeof midiReserved);

    soundTag = kTagSoun;
    soundSize = 8;
    soundCount = 0;
    std::memset(soundReserved, 0, sizeof soundReserved);
}

bool percussionpadfile::copiesPara(const QString &sourceFile) const
{
    return !sourceFile.isEmpty() && paraSize > 8 && paraSourceOffset != 0;
}

bool percussionpadfile::copiesInte(const QString &sourceFile) const
{
    return !sourceFile.isEmpty() && inteSize > 32 && inteSourceOffset != 0;
}

quint32 percussionpadfile::paraChunkBytes() const
{
    return (paraSize > 8 && paraSourceOffset != 0) ? paraSize : 16;
}

quint32 percussionpadfile::inteChunkBytes() const
{
    return (inteSize > 32 && inteSourceOffset != 0) ? inteSize : 32;
}

// All offsets and sizes are 32-bit unsigned and wrap like the file's fields.
void percussionpadfile::calculateChunkSize()
{
    indexSize = 8 * ChunkSlots + 16;
    index[PARA].offset = indexSize + 16;
    index[INTE].offset = index[PARA].offset + paraChunkBytes();
    index[SKIT].offset = index[INTE].offset + inteChunkBytes();

    const int kitTotal = presetKitCount + userKitCount;
    quint32 start = quint32(tableBytes) + 24 + quint32(kitRecordSize) * quint32(kitTotal);
    kitRecord *kitTable = kits();
    for (int i = 0; i < kitTotal; ++i) {
        if (i < prcd::kMaxKits)
            kitTable[i].padOffset = start;
        start += quint32(padRecordSize) * prcd::kPadsPerKit;
    }
    skitSize = start;
    index[MIDI].offset = index[SKIT].offset + skitSize;

    start = 32 * quint32(midiCount) + 16;
    for (int i = 0; i < qMin<int>(midiCount, prcd::kMaxMidiEntries); ++i) {
        midiTable[i].dataOffset = start;
        start += midiTable[i].dataSize;
    }
    midiSize = start;
    index[SOUN].offset = index[MIDI].offset + midiSize;

    start = 40 * quint32(soundCount) + 16;
    for (int i = 0; i < qMin<int>(soundCount, prcd::kMaxSoundEntries); ++i) {
        soundTable[i].dataOffset = start;
        start += soundTable[i].dataSize;
    }
    soundSize = start;
}
