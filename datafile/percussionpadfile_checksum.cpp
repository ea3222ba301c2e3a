// The data file's checksum: the bitwise NOT of the wrapping sum of its
// little-endian 32-bit words, with the stored checksum (offset 12) taken as 0.
// The instrument's definition reads the file through one 4-byte buffer that
// is never cleared, so a final partial word keeps the high-order bytes of the
// word before it. The sum here runs over large blocks with the same result.
#include "datafile/percussionpadfile.h"

#include "datafile/prcdbytes.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {
constexpr qint64 kChecksumFieldBegin = 12;
constexpr qint64 kChecksumFieldEnd = 16;

quint32 sumWords(const uchar *p, qint64 words)
{
    quint32 sum = 0;
    for (qint64 i = 0; i < words; ++i)
        sum += qFromLittleEndian<quint32>(p + 4 * i);
    return sum;
}
} // namespace

quint32 percussionpadfile::computeChecksum(QFile &file, bool *ok)
{
    if (ok)
        *ok = false;
    if (!file.seek(0))
        return 0;
    QByteArray block(prcd::kCopyBlock, Qt::Uninitialized);
    uchar *buf = reinterpret_cast<uchar *>(block.data());
    quint32 sum = 0;
    quint32 lastWord = 0; // the 4-byte buffer starts out as zeros
    qint64 bufStart = 0;  // file offset of buf[0]
    qint64 have = 0;      // bytes held in buf
    for (;;) {
        const qint64 got = file.read(block.data() + have, block.size() - have);
        if (got < 0)
            return 0;
        if (got == 0)
            break;
        // Take the stored checksum as 0, wherever the block boundary falls.
        const qint64 from = qMax(kChecksumFieldBegin, bufStart + have);
        const qint64 to = qMin(kChecksumFieldEnd, bufStart + have + got);
        for (qint64 pos = from; pos < to; ++pos)
            buf[pos - bufStart] = 0;
        have += got;
        const qint64 words = have / 4;
        if (words > 0) {
            sum += sumWords(buf, words);
            lastWord = qFromLittleEndian<quint32>(buf + 4 * (words - 1));
        }
        const qint64 rest = have - 4 * words;
        std::memmove(buf, buf + 4 * words, size_t(rest));
        bufStart += 4 * words;
        have = rest;
    }
    if (have > 0) {
        // The final short read replaces only the low-order bytes.
        quint32 word = lastWord;
        for (int i = 0; i < have; ++i)
            word = (word & ~(0xFFu << (8 * i))) | (quint32(buf[i]) << (8 * i));
        sum += word;
    }
    if (ok)
        *ok = true;
    return ~sum;
}

bool percussionpadfile::writeChecksum(QFile &file)
{
    if (!file.flush())
        return false;
    bool ok = false;
    const quint32 value = computeChecksum(file, &ok);
    if (!ok || !file.seek(kChecksumFieldBegin))
        return false;
    uchar bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    if (file.write(reinterpret_cast<const char *>(bytes), 4) != 4 || !file.flush())
        return false;
    checksum = value;
    return true;
}
