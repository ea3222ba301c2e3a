// SPDX-License-Identifier: GPL-3.0-or-later
// Records, text helpers and chunk layout of the pad-content data file.
#include "datafile/percussionpadfile.h"

#include "datafile/prcdbytes.h"

#include <QVector>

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
    // One byte per character. A character Latin-1 cannot hold becomes "_"
    // (a 0 byte would end the name there); a surrogate pair is one character.
    const QVector<uint> codePoints = s.toUcs4();
    const int n = qMin(codePoints.size(), width);
    for (int i = 0; i < n; ++i) {
        const uint c = codePoints.at(i);
        dest[i] = c > 0xFF ? quint8('_') : quint8(c);
    }
    std::memset(dest + n, 0, size_t(width - n));
}

namespace {

// Length of the well-formed UTF-8 sequence starting at bytes[0] (shortest
// form, no surrogates, at most U+10FFFF); 0 when it is malformed, -1 when it
// is a correct beginning cut off by the end of the field.
int utf8SequenceLength(const quint8 *bytes, unsigned int available)
{
    const quint8 lead = bytes[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    quint8 low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (unsigned(i) >= available)
            return -1;
        const quint8 lo = i == 1 ? low : 0x80;
        const quint8 hi = i == 1 ? high : 0xBF;
        if (bytes[i] < lo || bytes[i] > hi)
            return 0;
    }
    return length;
}

} // namespace

QString percussionpadfile::charArray2String(const quint8 *bytes, unsigned int n)
{
    if (!bytes)
        return QString();
    const void *zero = std::memchr(bytes, 0, n);
    const unsigned int len = zero ? unsigned(static_cast<const quint8 *>(zero) - bytes) : n;
    const char *text = reinterpret_cast<const char *>(bytes);

    // This editor writes Latin-1, other writers UTF-8: valid UTF-8 is read as
    // UTF-8, anything else as Latin-1.
    bool multiByte = false;
    unsigned int pos = 0;
    while (pos < len) {
        const int step = utf8SequenceLength(bytes + pos, len - pos);
        if (step == -1 && multiByte && !zero)
            // A UTF-8 name filling the field, cut inside its last character:
            // the whole characters before it are kept.
            return QString::fromUtf8(text, int(pos));
        if (step <= 0)
            return QString::fromLatin1(text, int(len));
        multiByte = multiByte || step > 1;
        pos += unsigned(step);
    }
    return QString::fromUtf8(text, int(len));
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
