// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef INSTANCELOCK_H
#define INSTANCELOCK_H

// One window per data directory: two windows on the same library lists and
// workspace file would each write their own state over the other's. A lock
// file in the data directory is held for the whole run; a lock left behind
// by a process that no longer runs is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

class Prompter;

class InstanceLock
{
public:
    // The lock file in the data directory (empty: the working directory).
    explicit InstanceLock(const QString &dataDirectory);
    ~InstanceLock();

    enum class Result {
        Locked,
        HeldByOther,         // a running Padsmith holds it
        NotPossible,         // the lock file cannot be made (reason() says why)
        StaleNotRemovable,   // left by a Padsmith that is gone, and cannot be removed
    };
    // Tries once, without waiting. A lock file that no running process
    // holds is taken over, also one Qt cannot read (an empty file).
    Result tryLock();

    // The system's reason for NotPossible or StaleNotRemovable
    // ("Permission denied", "Read-only file system").
    QString reason() const { return problemReason; }

    QString lockFilePath() const { return path; }

    static QString fileName(); // "padsmith.lock"

    // The message shown to a second start.
    static QString refusalTitle();
    static QString refusalText(const QString &dataDirectory);

    // The message for a lock that cannot be made or removed: the file, the
    // system's reason and what to do.
    static QString problemTitle();
    QString problemText(Result result) const;

    // What a start of the program may do with its data folder.
    enum class Claim {
        Locked,     // write as usual
        ReadOnly,   // no lock could be made; the user chose to go on without writing there
        Refused,    // end the start
    };
    // Takes the lock for a start of the program. Another running Padsmith
    // holding it refuses the start ("already running", Yes). A lock that
    // cannot be made, or a stale one that cannot be removed, is named with
    // its real problem, and the user chooses between opening the folder
    // read-only and quitting. There are never two writers. The user is told
    // through prompter and on standard error.
    Claim claim(Prompter *prompter);

    // The choices offered when the lock cannot be made: "Open read-only", "Quit".
    static QStringList problemChoices();

private:
    QString directory;
    QString path;
    std::unique_ptr<QLockFile> lock;
    QLockFile::LockError lockError = QLockFile::NoError;
    QString problemReason;

    bool lockOnce();
};

#endif // INSTANCELOCK_H
