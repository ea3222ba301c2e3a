#include "datafile/prcdbytes.h"

#include "datafile/prcdchecksum.h"
#include "datafile/sourcecheck.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Opened without blocking and used only when it is a regular file: a
    // FIFO put in a source's place (a cache entry) must not hang the copy.
    const int fd = ::open(QFile::encodeName(sourcePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st = {};
    QFile source;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !source.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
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
