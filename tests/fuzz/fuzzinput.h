// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FUZZINPUT_H
#define FUZZINPUT_H

// The readers take file names or open files, not byte buffers. Each fuzz input
// is written to an anonymous in-memory file and handed over as its
// /proc/self/fd path, so no iteration touches the disk.

#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

// A broken promise of the code under test that ASan cannot see (it stays
// inside an object) is turned into a crash the fuzzer reports.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

class FuzzInputFile
{
public:
    explicit FuzzInputFile(const char *name)
    {
        fd = memfd_create(name, 0);
        if (fd < 0)
            abort();
        path = QStringLiteral("/proc/self/fd/%1").arg(fd);
        localPath = path.toLocal8Bit();
    }
    ~FuzzInputFile() { close(fd); }
    FuzzInputFile(const FuzzInputFile &) = delete;
    FuzzInputFile &operator=(const FuzzInputFile &) = delete;

    // Replaces the file's content with the given bytes.
    void fill(const uint8_t *data, size_t size)
    {
        if (ftruncate(fd, 0) != 0)
            abort();
        size_t done = 0;
        while (done < size) {
            ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
            if (n <= 0)
                abort();
            done += size_t(n);
        }
    }

    // Current length of the file (for outputs written through the path).
    off_t length() const { return lseek(fd, 0, SEEK_END); }

    QString path;
    QByteArray localPath;

private:
    int fd = -1;
};

// A scratch folder in memory where there is one: the cache commits its files
// with a sync to the disk, which would otherwise bound the fuzzing speed.
inline QString memoryScratchTemplate()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/padsmith-fuzz-XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/padsmith-fuzz-XXXXXX");
}

#endif // FUZZINPUT_H
