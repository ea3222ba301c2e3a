#include "datafile/prcdbytes.h"

#include "datafile/prcdchecksum.h"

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

bool writeAll(QFile &file, const QByteArray &block)
{
    if (!block.isEmpty() && file.write(block) != block.size())
        return false;
    return file.flush();
}

bool copyFileRange(const QString &sourcePath, qint64 offset, qint64 size, QFile &out,
                   QByteArray &buffer, WordSum *sum)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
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
        if (out.write(buffer.constData(), got) != got)
            return false;
        if (sum)
            sum->add(reinterpret_cast<const uchar *>(buffer.constData()), got);
        left -= got;
    }
    return true;
}

} // namespace prcd
