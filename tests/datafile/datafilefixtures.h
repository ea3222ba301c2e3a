// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATAFILEFIXTURES_H
#define DATAFILEFIXTURES_H

// Helpers shared by the data-file tests: byte access, hand-built files, the
// full write sequence, and an independent checksum reference.

#include "common/testsupport.h"
#include "datafile/percussionpadfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>

namespace fx {

inline quint32 le(const QByteArray &b, int off, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(off + i));
    return v;
}
inline quint32 le32(const QByteArray &b, int off) { return le(b, off, 4); }
inline quint32 le16(const QByteArray &b, int off) { return le(b, off, 2); }

inline void put(QByteArray &b, int off, quint32 v, int width)
{
    for (int i = 0; i < width; ++i)
        b[off + i] = char(quint8(v >> (8 * i)));
}
inline QByteArray leBytes(quint32 v, int width)
{
    QByteArray b(width, 0);
    put(b, 0, v, width);
    return b;
}

using testsupport::readAll;
using testsupport::writeAll;

// Deterministic, non-repeating-looking content.
inline QByteArray pattern(int size, quint32 seed)
{
    QByteArray b(size, 0);
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = char(x);
    }
    return b;
}

// The checksum exactly as the format defines it: 4-byte reads into one buffer
// that is never cleared, the stored checksum (bytes 12..15) taken as 0.
inline quint32 referenceChecksum(QByteArray bytes)
{
    for (int i = 12; i < 16 && i < bytes.size(); ++i)
        bytes[i] = 0;
    quint8 word[4] = {0, 0, 0, 0};
    quint32 sum = 0;
    int pos = 0;
    int got = 0;
    do {
        got = qMin(4, bytes.size() - pos);
        std::memcpy(word, bytes.constData() + pos, size_t(got));
        pos += got;
        sum += quint32(word[0]) | quint32(word[1]) << 8 | quint32(word[2]) << 16
                | quint32(word[3]) << 24;
    } while (got == 4 && pos < bytes.size());
    return ~sum;
}

// A chunk: tag, size (whole chunk) and body.
inline QByteArray chunk(const char *tag, const QByteArray &body)
{
    return QByteArray(tag, 4) + leBytes(quint32(8 + body.size()), 4) + body;
}

inline QByteArray identity(quint32 magic = 0x15900CF1u, quint16 format = 0x7E32,
                           quint16 version = 1)
{
    return leBytes(magic, 4) + leBytes(format, 2) + leBytes(version, 2) + QByteArray(8, 0);
}

// A whole file: identity, an index listing `chunks` in order (each preceded
// by an entry with an unknown tag while `unknownEntries` last), the chunks.
inline QByteArray buildFile(const QList<QByteArray> &chunks, int unknownEntries = 0)
{
    const int entries = chunks.size() + unknownEntries;
    quint32 offset = quint32(16 + 16 + 8 * entries);
    QByteArray index = QByteArray("INDE") + leBytes(quint32(16 + 8 * entries), 4)
            + leBytes(quint32(entries), 2) + QByteArray(6, 0);
    QByteArray body;
    for (int i = 0; i < chunks.size(); ++i) {
        if (i < unknownEntries)
            index += QByteArray("XU") + char('0' + i) + 'Z' + leBytes(16, 4);
        index += chunks[i].left(4) + leBytes(offset, 4);
        offset += quint32(chunks[i].size());
        body += chunks[i];
    }
    for (int i = chunks.size(); i < unknownEntries; ++i)
        index += QByteArray("XV") + char('0' + i) + 'Z' + leBytes(16, 4);
    return identity() + index + body;
}

inline QByteArray nameField(const QString &name)
{
    QByteArray b(20, 0);
    percussionpadfile::str2CharArray(name, reinterpret_cast<quint8 *>(b.data()), 20);
    return b;
}

// The chunks of a file, located through its five index entries.
inline QList<QByteArray> splitChunks(const QByteArray &file)
{
    QList<QByteArray> chunks;
    for (int i = 0; i < 5; ++i) {
        const int offset = int(le32(file, 32 + 8 * i + 4));
        chunks.append(file.mid(offset, int(le32(file, offset + 4))));
    }
    return chunks;
}

// A preset source file: PARA of `paraSize` bytes with recognisable data,
// INTE with the given names, SKIT without kits but with its own tables.
inline QByteArray presetSource(int paraSize, const QStringList &midiNames,
                               const QStringList &soundNames)
{
    QByteArray para = chunk("PARA", pattern(paraSize - 8, 7));
    QByteArray inte = leBytes(quint32(midiNames.size()), 2) + leBytes(quint32(soundNames.size()), 2)
            + QByteArray::fromHex("0102030405060708091112131415161718190000");
    inte[22] = char(0xAA); // reserved bytes: not carried when rewritten
    inte[23] = char(0xBB);
    for (const QString &n : midiNames)
        inte += nameField(n);
    for (const QString &n : soundNames)
        inte += nameField(n);
    QByteArray skit = QByteArray::fromHex("0000a0503700000005080f0000000000") + pattern(55, 9);
    QByteArray midi = QByteArray(8, 0);
    QByteArray soun = QByteArray(8, 0);
    return buildFile({para, chunk("INTE", inte), chunk("SKIT", skit), chunk("MIDI", midi),
                      chunk("SOUN", soun)});
}

// A pad table on the heap, as the owner supplies it.
struct PadStore {
    padTableType table;
};

// Everything a generation holds: the object, its kit and pad tables.
struct Generation {
    std::unique_ptr<percussionpadfile> file{new percussionpadfile};
    std::unique_ptr<PadStore> padStore{new PadStore};
    padTableType *pads = &padStore->table;
    kitRecord kits[prcd::kMaxKits];

    Generation()
    {
        file->initFileChunk();
        file->setPadTable(pads);
        file->setKitTable(kits);
    }

    // Reads the preset source the way the generation does.
    bool readPreset(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && file->getChunkIndex(f) && file->readInteChunk(f)
                && file->readSkitChunk(f) && (file->setKitTable(kits), true);
    }

    // Kits with distinct, recognisable settings in every field.
    void setKits(int preset, int user)
    {
        file->presetKitCount = quint8(preset);
        file->userKitCount = quint8(user);
        for (int k = 0; k < preset + user; ++k) {
            kitRecord &r = kits[k];
            percussionpadfile::str2CharArray(QStringLiteral("Kit%1").arg(k), r.name, 13);
            r.padOffset = 0;
            for (int i = 0; i < 6; ++i)
                r.kitParams[i] = quint8(k + i);
            r.kitValue1 = 2000u + quint32(k) * 0x01010101u;
            r.kitValue2 = 3u + quint32(k) * 0x00FF00FFu;
            const QByteArray extra = pattern(129, quint32(k) + 100);
            std::memcpy(r.kitExtra, extra.constData(), 129);
            for (int p = 0; p < prcd::kPadsPerKit; ++p) {
                padRecord &d = (*pads)[k][p];
                d.soundRefA = quint16(0x8000 | (k * 16 + p));
                d.soundRefB = quint16(k * 16 + p + 1);
                d.paramA = quint8(100 + p);
                d.paramB = quint8(50 + k);
                d.midiRef = p == 3 ? prcd::kNoRef : quint16(0x8000 | p);
                for (int i = 0; i < 5; ++i)
                    d.padParams[i] = quint8(127 - i - p);
                d.padParam2 = quint8(k ^ p);
                const QByteArray padExtra = pattern(62, quint32(k * 100 + p));
                std::memcpy(d.padExtra, padExtra.constData(), 62);
                d.padType = p < 9 ? 0u : p < 13 ? 1u : 0x07000007u;
            }
        }
    }

    void addMidi(const QString &name, const QString &source, quint32 offset, quint32 size)
    {
        setEntry(file->midiEntries()[file->midiCount++], name, source, offset, size);
    }
    void addSound(const QString &name, const QString &source, quint32 offset, quint32 size)
    {
        setEntry(file->soundEntries()[file->soundCount++], name, source, offset, size);
    }
    template<typename Entry>
    static void setEntry(Entry &e, const QString &name, const QString &source, quint32 offset,
                         quint32 size)
    {
        percussionpadfile::str2CharArray(name, e.name, 20);
        e.sourceFile = source;
        e.sourceOffset = offset;
        e.dataSize = size;
    }

    // The write sequence of a generation, checksum included.
    bool write(const QString &path, const QString &presetPath = QString())
    {
        file->calculateChunkSize();
        QFile out(path);
        if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate))
            return false;
        return file->writeIdentityChunk(out) && file->writeIndexChunk(out)
                && file->writeParaChunk(presetPath, out) && file->writeInternalChunk(presetPath, out)
                && file->writeSkitChunk(out) && file->writeSkitChunkKit(out)
                && file->writeSkitChunkPad(out) && file->writeMidiChunk(out)
                && file->writeSoundChunk(out) && file->writeChecksum(out);
    }
};

// Runs the reader the way the import does; each step's result in order.
struct ReadResult {
    bool index = false, inte = false, skit = false, midi = false, sound = false;
};
inline ReadResult readBack(percussionpadfile &pf, const QString &path)
{
    ReadResult r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    r.index = pf.getChunkIndex(f);
    r.inte = pf.readInteChunk(f);
    r.skit = pf.readSkitChunk(f);
    r.midi = pf.readMidiChunk(f);
    r.sound = pf.readSoundChunk(f);
    return r;
}

} // namespace fx

#endif // DATAFILEFIXTURES_H
