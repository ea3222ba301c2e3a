// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDCHECKSUM_H
#define PRCDCHECKSUM_H

// The data file's checksum: the bitwise NOT of the wrapping sum of its
// little-endian 32-bit words, with the stored checksum (offset 12) taken as 0.
// The instrument's definition reads the file through one 4-byte buffer that
// is never cleared, so a final partial word keeps the high-order bytes of the
// word before it. WordSum gives that result for the file's bytes fed to it
// from the start in pieces of any length.

#include <QtEndian>
#include <QtGlobal>

class QFile;

namespace prcd {

constexpr qint64 kChecksumFieldBegin = 12;
constexpr qint64 kChecksumFieldEnd = 16;

class WordSum
{
public:
    void add(const uchar *p, qint64 n)
    {
        // Byte by byte while a word is incomplete or the checksum field is near.
        while (n > 0 && (carried > 0 || pos < kChecksumFieldEnd)) {
            const bool inField = pos >= kChecksumFieldBegin && pos < kChecksumFieldEnd;
            carry[carried++] = inField ? 0 : *p;
            ++p;
            ++pos;
            --n;
            if (carried == 4) {
                last = qFromLittleEndian<quint32>(carry);
                sum += last;
                carried = 0;
            }
        }
        const qint64 words = n / 4;
        quint32 s = 0;
        for (qint64 i = 0; i < words; ++i)
            s += qFromLittleEndian<quint32>(p + 4 * i);
        sum += s;
        if (words > 0)
            last = qFromLittleEndian<quint32>(p + 4 * (words - 1));
        p += 4 * words;
        pos += 4 * words;
        n -= 4 * words;
        while (n-- > 0) {
            carry[carried++] = *p++;
            ++pos;
        }
    }

    qint64 bytes() const { return pos; }

    quint32 checksum() const
    {
        quint32 total = sum;
        if (carried > 0) {
            // The final short read replaces only the low-order bytes.
            quint32 word = last;
            for (int i = 0; i < carried; ++i)
                word = (word & ~(0xFFu << (8 * i))) | (quint32(carry[i]) << (8 * i));
            total += word;
        }
        return ~total;
    }

private:
    quint32 sum = 0;
    quint32 last = 0; // the 4-byte buffer starts out as zeros
    uchar carry[4] = {};
    int carried = 0;
    qint64 pos = 0;
};

// The checksum of what one writer has put into one file since its start, so
// that the finished file need not be read again. Only valid while every
// byte of the file went through it, in order.
struct WriteTrace {
    const QFile *file = nullptr;
    WordSum sum;
    bool valid = false;
};

} // namespace prcd

#endif // PRCDCHECKSUM_H
