// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDBYTES_H
#define PRCDBYTES_H

// Little-endian, packed field encoding for the data file. Records are built
// and parsed field by field through these, never by copying structs.

#include <QByteArray>
#include <QtGlobal>

class QFile;
class QString;

class SourceCheck;

namespace prcd {

class WordSum;

// A chunk tag as a 32-bit value whose low byte is the first character.
constexpr quint32 tagValue(const char (&t)[5])
{
    return quint32(quint8(t[0])) | quint32(quint8(t[1])) << 8 | quint32(quint8(t[2])) << 16
            | quint32(quint8(t[3])) << 24;
}
constexpr quint32 kTagInde = tagValue("INDE");
constexpr quint32 kTagPara = tagValue("PARA");
constexpr quint32 kTagInte = tagValue("INTE");
constexpr quint32 kTagSkit = tagValue("SKIT");
constexpr quint32 kTagMidi = tagValue("MIDI");
constexpr quint32 kTagSoun = tagValue("SOUN");

class ByteWriter
{
public:
    explicit ByteWriter(int reserve = 0) { buf.reserve(reserve); }
    void u8(quint8 v) { buf.append(char(v)); }
    void u16(quint16 v) { u8(quint8(v)); u8(quint8(v >> 8)); }
    void u32(quint32 v) { u16(quint16(v)); u16(quint16(v >> 16)); }
    void bytes(const quint8 *p, int n) { buf.append(reinterpret_cast<const char *>(p), n); }
    void fill(quint8 v, int n) { buf.append(n, char(v)); }
    const QByteArray &data() const { return buf; }

private:
    QByteArray buf;
};

// Reads fields from a byte block whose length the caller has checked; a read
// past the end yields zeros instead of touching memory outside the block.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &block)
        : p(reinterpret_cast<const quint8 *>(block.constData())), n(block.size()) {}
    quint8 u8()
    {
        const quint8 v = pos < n ? p[pos] : 0;
        ++pos;
        return v;
    }
    quint16 u16() { quint16 lo = u8(); return quint16(lo | (u8() << 8)); }
    quint32 u32() { quint32 lo = u16(); return lo | (quint32(u16()) << 16); }
    void bytes(quint8 *dest, int count)
    {
        for (int i = 0; i < count; ++i)
            dest[i] = u8();
    }
    void skip(int count) { pos += count; }

private:
    const quint8 *p;
    int n;
    int pos = 0;
};

// Reads exactly `size` bytes at `offset`; false when the file ends first.
bool readExact(QFile &file, qint64 offset, qint64 size, QByteArray *out);

// Writes a block whole and flushes it; false on any short or failed write.
bool writeAll(QFile &file, const QByteArray &block);
// Writes size bytes, or fails with the system's reason recorded on the file
// (QFileDevice::errorString) even when the file system took part of them.
bool writeFully(QFile &file, const char *data, qint64 size);
// QFile::flush, with the reason recorded on failure as by writeFully.
bool flushFully(QFile &file);

// Copies `size` bytes starting at `offset` of the file `sourcePath` to the
// current position of `out`, through `buffer`, adding them to `sum` and to
// `check` if given. False when the source cannot be opened or positioned,
// ends early or fails, or a write is short.
bool copyFileRange(const QString &sourcePath, qint64 offset, qint64 size, QFile &out,
                   QByteArray &buffer, WordSum *sum = nullptr, SourceCheck *check = nullptr);

// Block size of data copies and of the checksum pass.
constexpr int kCopyBlock = 1 << 20;

} // namespace prcd

#endif // PRCDBYTES_H
