// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FAULTS_H
#define FAULTS_H

// Scoped faults for the tests of writers: a full disk (a file size limit on
// this process) and a directory that cannot be written to. Both are undone
// when the guard goes out of scope.

#include <QString>

// While it lives, no file of this process can grow beyond `bytes`: a write
// past it fails with EFBIG, as on a full disk (SIGXFSZ is ignored). Child
// processes started meanwhile inherit the limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long oldLimit;
    void (*oldHandler)(int);
};

// While it lives, `path` is a read-only directory. Tests run as root as well,
// where a mode alone stops nothing: the guard then also lowers the process's
// effective right to override file permissions.
class ReadOnlyDirectory
{
public:
    explicit ReadOnlyDirectory(const QString &path);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory &) = delete;
    ReadOnlyDirectory &operator=(const ReadOnlyDirectory &) = delete;

    // False when the directory could not be made read-only for this process.
    bool isActive() const { return active; }

private:
    QString dir;
    bool active = false;
    bool loweredRights = false;
};

#endif // FAULTS_H
