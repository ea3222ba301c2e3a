// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/datacopy.h"

#include "datafile/prcdbytes.h"

#include <QFile>
#include <QString>

#include <vector>

namespace content {

// The header check below rejects an offset past the end of the source. An offset equal to the
// source size passes the check, so it then succeeds only for size 0.
bool copyRange(QFile &source, quint64 offset, quint64 size, QFile &target)
{
    if (offset > quint64(source.size()) || !source.seek(qint64(offset)))
        return false;
    // One byte more than the largest block keeps the buffer non-empty even when size is 0.
    std::vector<char> buffer(size_t(qMin<quint64>(size, kCopyBlock)) + 1);
    quint64 remaining = size;
    while (remaining > 0) {
        const qint64 want = qint64(qMin<quint64>(remaining, kCopyBlock));
        const qint64 got = source.read(buffer.data(), want);
        // End of file (0) and a read error (-1) both fail. Bytes already written stay in target
        // for the caller to remove.
        if (got <= 0)
            return false;
        if (!prcd::writeFully(target, buffer.data(), got))
            return false;
        // A read may return less than asked, and the loop asks again. For example, size 100000 is
        // copied as 65536 and then 34464 bytes.
        remaining -= quint64(got);
    }
    return true;
}

QString withSystemReason(const QString &text, const QFileDevice &file)
{
    // An empty error string adds nothing, even when an error is set.
    if (file.error() == QFileDevice::NoError || file.errorString().isEmpty())
        return text;
    return text + QStringLiteral("\r\n") + file.errorString();
}

} // namespace content
