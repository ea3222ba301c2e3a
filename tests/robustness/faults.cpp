// SPDX-License-Identifier: GPL-3.0-or-later
#include "faults.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The capabilities by which root writes into any directory.
const int kOverrideCaps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Changes only the effective set, through raw capget and capset. Version 3 uses two 32-bit data
// words, so cap / 32 picks the word and cap % 32 the bit.
bool setEffectiveOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : kOverrideCaps) {
        const unsigned bit = 1u << (cap % 32);
        // Raising restores only bits that are present in the permitted set.
        if (on)
            data[cap / 32].effective |= data[cap / 32].permitted & bit;
        else
            data[cap / 32].effective &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldLimit = limit.rlim_cur;
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
    // process.
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes, and the destructor puts the saved soft limit back.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = oldLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
}

ReadOnlyDirectory::ReadOnlyDirectory(const QString &path) : dir(path)
{
    const QByteArray local = QFile::encodeName(path);
    if (chmod(local.constData(), 0555) != 0)
        return;
    // Root can still write into a 0555 directory through these capabilities, so they are dropped
    // from the effective set.
    if (geteuid() == 0) {
        if (!setEffectiveOverride(false))
            return;
        loweredRights = true;
    }
    // Checked with the effective rights, which are the ones that count.
    active = faccessat(AT_FDCWD, local.constData(), W_OK, AT_EACCESS) != 0;
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    // Rights are raised again before chmod, which root may need for a directory it does not own.
    if (loweredRights)
        setEffectiveOverride(true);
    chmod(QFile::encodeName(dir).constData(), 0755);
}
