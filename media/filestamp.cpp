// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace filestamp {

// The fields are size, mtime ns, ctime ns, device and inode, joined by spaces. For example, 2 s
// plus 5 ns gives 2000000005. A change in any field changes the bytes.
QByteArray of(const struct stat &st)
{
    const auto ns = [](const struct timespec &t) { return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    return QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(ns(st.st_mtim)) + ' '
           + QByteArray::number(ns(st.st_ctim)) + ' ' + QByteArray::number(quint64(st.st_dev)) + ' '
           + QByteArray::number(quint64(st.st_ino));
}

QByteArray ofPath(const QString &path)
{
    struct stat st;
    // stat follows symbolic links, so the stamp describes the target.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return of(st);
}

} // namespace filestamp
