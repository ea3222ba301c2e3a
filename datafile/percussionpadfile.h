// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PERCUSSIONPADFILE_H
#define PERCUSSIONPADFILE_H

// In-memory records of one pad-content data file (".prcd") and the code that
// writes and reads it. The on-disk layout is little-endian and packed; the
// structs below are only the in-memory form, every field is (de)serialised
// one by one, so host struct layout never reaches the file.

#include "datafile/prcdchecksum.h"

#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class SourceCheck;

class QFile;

namespace prcd {
constexpr quint32 kMagic = 0x15900CF1u;
constexpr quint16 kFormatId = 0x7E32u;
constexpr quint16 kVersion = 1;
constexpr int kMaxKits = 50;
constexpr int kPadsPerKit = 15;
constexpr int kMaxMidiEntries = 1024;
constexpr int kMaxSoundEntries = 1200;
constexpr int kKitNameLen = 13;
constexpr int kEntryNameLen = 20;
constexpr int kKitRecordSize = 160;
constexpr int kPadRecordSize = 80;
constexpr int kTableRows = 5;
constexpr int kTableRowLength = 8;
constexpr int kTailLength = 15;
constexpr quint16 kNoRef = 0xFFFF;
}

// One kit record (160 bytes on disk).
struct kitRecord {
    quint32 padOffset = 0;
    quint32 kitValue1 = 0;
    quint32 kitValue2 = 0;
    quint8 kitParams[6] = {};
    quint8 name[prcd::kKitNameLen] = {};
    quint8 kitExtra[129] = {};
};

// One pad record (80 bytes on disk).
struct padRecord {
    quint16 soundRefA = prcd::kNoRef;
    quint16 soundRefB = prcd::kNoRef;
    quint8 paramA = 0;
    quint8 paramB = 0;
    quint16 midiRef = prcd::kNoRef;
    quint8 padParams[5] = {};
    quint8 padParam2 = 0;
    quint8 padExtra[62] = {};
    quint32 padType = 0;
};

using padTableType = padRecord[prcd::kMaxKits][prcd::kPadsPerKit];

// One MIDI entry (32 bytes on disk) plus where its data is copied from.
struct midiEntry {
    quint8 name[prcd::kEntryNameLen] = {};
    quint32 dataOffset = 0;
    quint32 dataSize = 0;
    quint8 midiAttr[4] = {};
    QString sourceFile;
    quint32 sourceOffset = 0;
};

// One sound entry (40 bytes on disk) plus where its data is copied from.
struct soundEntry {
    quint8 name[prcd::kEntryNameLen] = {};
    quint32 dataOffset = 0;
    quint32 dataSize = 0;
    quint16 soundAttr = 0;
    quint16 soundAttrBytes = 0;
    quint8 reserved[8] = {};
    QString sourceFile;
    quint32 sourceOffset = 0;
};

struct indexEntry {
    quint32 tag = 0;
    quint32 offset = 0;
};

class percussionpadfile
{
public:
    // Position of each chunk in `index`.
    enum ChunkSlot { PARA = 0, INTE = 1, SKIT = 2, MIDI = 3, SOUN = 4, ChunkSlots = 5 };

    percussionpadfile();
    // A copy refers to its own kit storage when the source did, to the same
    // external kit table otherwise; the pad table is always shared.
    percussionpadfile(const percussionpadfile &other);
    percussionpadfile &operator=(const percussionpadfile &other);

    // --- helpers -----------------------------------------------------------
    static quint32 str2int(const QString &tag);           // "INDE" -> 0x45444E49, other lengths -> 0
    // Latin-1, cut, zero-filled; a character outside Latin-1 becomes "_".
    static void str2CharArray(const QString &s, quint8 *dest, int width);
    // Up to the first 0: UTF-8 when the bytes are valid UTF-8, else Latin-1.
    static QString charArray2String(const quint8 *bytes, unsigned int n);

    // --- tables ------------------------------------------------------------
    // The pad table is supplied by the owner (shared by every object).
    void setPadTable(padTableType *table) { padTablePtr = table; }
    padTableType *getPadTable() const { return padTablePtr; }
    // Kit records: the owner's table for generation, or the object's own storage.
    void setKitTable(kitRecord *table) { externalKits = (table == ownKits) ? nullptr : table; }
    void useOwnKitTable() { externalKits = nullptr; }
    kitRecord *kits() { return externalKits ? externalKits : ownKits; }
    const kitRecord *kits() const { return externalKits ? externalKits : ownKits; }
    padRecord *padsOfKit(int kit) { return (*padTablePtr)[kit]; }
    const padRecord *padsOfKit(int kit) const { return (*padTablePtr)[kit]; }
    midiEntry *midiEntries() { return midiTable; }
    const midiEntry *midiEntries() const { return midiTable; }
    soundEntry *soundEntries() { return soundTable; }
    const soundEntry *soundEntries() const { return soundTable; }
    // Checks of the sound entries' source bytes, made while writeSoundChunk
    // copies them (index: entry; missing or null: none). After a write that
    // failed because a check did not pass, damagedSound names that entry.
    std::vector<std::shared_ptr<SourceCheck>> soundChecks;
    int damagedSound = -1;

    // --- writer (call in this order) -----------------------------------------
    // Every write appends at the file's current position, flushes, and returns
    // false when the bytes did not all reach the file, or a copy source could
    // not be opened, positioned or read to its end (a shorter copy would leave
    // every later offset wrong).
    void initFileChunk();
    void calculateChunkSize();
    bool writeIdentityChunk(QFile &file);
    bool writeIndexChunk(QFile &file);
    bool writeParaChunk(const QString &sourceFile, QFile &file);
    bool writeInternalChunk(const QString &sourceFile, QFile &file);
    bool writeSkitChunk(QFile &file);
    bool writeSkitChunkKit(QFile &file);
    bool writeSkitChunkPad(QFile &file);
    bool writeMidiChunk(QFile &file);
    bool writeSoundChunk(QFile &file);
    // Computes the checksum over the open file (read-write), stores it at
    // offset 12 and in `checksum`, and flushes; the file stays open. When this
    // object wrote the whole file from its start and the file is still at its
    // end, the sum kept while writing is used instead of reading it back.
    bool writeChecksum(QFile &file);
    // The checksum of the whole open file with the stored checksum taken as 0:
    // the bitwise NOT of the wrapping sum of its little-endian 32-bit words,
    // where a final partial word keeps the high-order bytes of the word before.
    static quint32 computeChecksum(QFile &file, bool *ok = nullptr);

    // --- reader --------------------------------------------------------------
    // A chunk read returns false when the chunk is absent, its tag differs, it
    // declares more than the object can hold, or the file ends inside it.
    static bool isValidFile(const QString &fileName);
    bool getChunkIndex(QFile &file);
    bool readInteChunk(QFile &file);
    bool readSkitChunk(QFile &file);
    bool readMidiChunk(QFile &file);
    bool readSoundChunk(QFile &file);

    // --- identity ------------------------------------------------------------
    quint32 magic = 0;
    quint16 formatId = 0;
    quint16 version = 0;
    quint8 identityReserved[4] = {};
    quint32 checksum = 0;

    // --- INDE ----------------------------------------------------------------
    quint32 indexTag = 0;
    quint32 indexSize = 0;
    quint16 chunkCount = 0;
    quint8 indexReserved[6] = {};
    indexEntry index[ChunkSlots];

    // --- PARA ----------------------------------------------------------------
    quint32 paraTag = 0;
    quint32 paraSize = 0;
    quint8 paraData[8] = {};
    quint32 paraSourceOffset = 0;

    // --- INTE ----------------------------------------------------------------
    quint32 inteTag = 0;
    quint32 inteSize = 0;
    quint16 internalMidiCount = 0;
    quint16 internalSoundCount = 0;
    quint8 inteFieldA[9] = {};
    quint8 inteFieldB[9] = {};
    quint8 inteReserved[2] = {};
    QStringList internalMidiNames;
    QStringList internalSoundNames;
    quint32 inteSourceOffset = 0;

    // --- SKIT ----------------------------------------------------------------
    quint32 skitTag = 0;
    quint32 skitSize = 0;
    quint8 presetKitCount = 0;
    quint8 userKitCount = 0;
    quint8 kitRecordSize = 0;
    quint8 padRecordSize = 0;
    quint16 tableBytes = 0;
    quint8 skitReserved[2] = {};
    quint8 tableRows = 0;
    quint8 tableRowLength = 0;
    quint8 tailLength = 0;
    quint8 skitReserved2[5] = {};
    quint8 rowTable[prcd::kTableRows][prcd::kTableRowLength] = {};
    quint8 tailTable[prcd::kTailLength] = {};

    // --- MIDI ----------------------------------------------------------------
    quint32 midiTag = 0;
    quint32 midiSize = 0;
    quint16 midiCount = 0;
    quint8 midiReserved[6] = {};

    // --- SOUN ----------------------------------------------------------------
    quint32 soundTag = 0;
    quint32 soundSize = 0;
    quint16 soundCount = 0;
    quint8 soundReserved[6] = {};

    QString filePath;

private:
    // Bytes the PARA / INTE writers will emit: the copied chunk's size when it
    // is copied from a preset source, the fixed new form otherwise.
    quint32 paraChunkBytes() const;
    quint32 inteChunkBytes() const;
    bool copiesPara(const QString &sourceFile) const;
    bool copiesInte(const QString &sourceFile) const;
    // Every byte the writer appends goes through these, which keep `trace`.
    prcd::WordSum *tracedSum(QFile &file);
    bool emitBlock(QFile &file, const QByteArray &block);
    bool emitCopy(QFile &file, const QString &sourceFile, qint64 offset, qint64 size,
                  QByteArray &buffer, SourceCheck *check = nullptr);
    template<typename Entry>
    bool copyEntryData(const Entry *entries, int count, QFile &file,
                       const std::vector<std::shared_ptr<SourceCheck>> *checks = nullptr);

    kitRecord ownKits[prcd::kMaxKits];
    midiEntry midiTable[prcd::kMaxMidiEntries];
    soundEntry soundTable[prcd::kMaxSoundEntries];
    // Null while the object uses ownKits, so a plain member-wise copy keeps
    // the kit table pointer consistent.
    kitRecord *externalKits = nullptr;
    padTableType *padTablePtr = nullptr;
    prcd::WriteTrace trace;
};

#endif // PERCUSSIONPADFILE_H
