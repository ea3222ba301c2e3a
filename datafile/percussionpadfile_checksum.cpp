// SPDX-License-Identifier: GPL-3.0-or-later
// Computing and storing the data file's checksum (see prcdchecksum.h).
#include "datafile/percussionpadfile.h"

#include "datafile/prcdbytes.h"

#include <QFile>

using namespace prcd;

quint32 percussionpadfile::computeChecksum(QFile &file, bool *ok)
{
    if (ok)
        *ok = false;
    if ((file.isWritable() && !file.flush()) || !file.seek(0))
        return 0;
    WordSum sum;
    QByteArray block(kCopyBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return 0;
        if (got == 0)
            break;
        sum.add(reinterpret_cast<const uchar *>(block.constData()), got);
    }
    if (ok)
        *ok = true;
    return sum.checksum();
}

bool percussionpadfile::writeChecksum(QFile &file)
{
    if (!file.flush())
        return false;
    // The sum of the bytes written is the sum of the file when this object
    // wrote all of it and the file stayed at its end; otherwise it is read.
    quint32 value = 0;
    if (trace.valid && trace.file == &file && file.pos() == trace.sum.bytes()
        && file.size() == trace.sum.bytes()) {
        value = trace.sum.checksum();
    } else {
        bool ok = false;
        value = computeChecksum(file, &ok);
        if (!ok)
            return false;
    }
    trace.valid = false;
    if (!file.seek(kChecksumFieldBegin))
        return false;
    uchar bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    if (file.write(reinterpret_cast<const char *>(bytes), 4) != 4 || !file.flush())
        return false;
    checksum = value;
    return true;
}
