// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafile/prcdbytes.h"

#include "app/regularfile.h"
#include "datafile/prcdchecksum.h"
#include "datafile/sourcecheck.h"

#include <QFile>
#include <QString>

namespace prcd {

bool readExact(QFile &file, qint64 offset, qint64 size, QByteArray *out)
{
    if (offset < 0 || size < 0 || offset > file.size() || size > file.size() - offset)
        return false;
    if (!file.seek(offset))
        return false;
    *out = file.read(size);
    return out->size() == size;
}

bool writeFully(QFile &file, const char *data, qint64 size)
{
    // A write the file system cuts short reports no reason; writing the rest
    // again fails outright and records the system's reason on the file.
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool flushFully(QFile &file)
{
    if (file.flush())
        return true;
    file.flush();   // the second attempt records the reason, as above
    return false;
}

bool writeAll(QFile &file, const QByteArray &block)
{
    if (!writeFully(file, block.constData(), block.size()))
        return false;
    return flushFully(file);
}

bool copyFileRange(const QString &sourcePath, qint64 offset, qint64 size, QFile &out,
                   QByteArray &buffer, WordSum *sum, SourceCheck *check)
{
    QFile source;
    if (regularfile::open(source, sourcePath, nullptr, QIODevice::ReadOnly | QIODevice::Unbuffered)
        != regularfile::Status::Opened)
        return false;
    if (!source.seek(offset))
        return false;
    if (buffer.size() < kCopyBlock)
        buffer.resize(kCopyBlock);
    qint64 left = size;
    while (left > 0) {
        const qint64 got = source.read(buffer.data(), qMin<qint64>(left, buffer.size()));
        if (got <= 0)
            return false; // the source ends before the data does, or fails
        if (!writeFully(out, buffer.constData(), got))
            return false;
        if (sum)
            sum->add(reinterpret_cast<const uchar *>(buffer.constData()), got);
        if (check)
            check->add(buffer.constData(), got);
        left -= got;
    }
    return true;
}

} // namespace prcd
