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

    enum class Result { Locked, HeldByOther, NotPossible };
    // Tries once, without waiting. NotPossible: the lock file cannot be made
    // at all (a directory that cannot be written); the program then runs
    // without the lock.
    Result tryLock();

    QString lockFilePath() const { return path; }

    static QString fileName(); // "padsmith.lock"

    // The message shown to a second start.
    static QString refusalTitle();
    static QString refusalText(const QString &dataDirectory);

    // Takes the lock for a start of the program. False when another running
    // Padsmith holds it: the user is told so through prompter and the start
    // ends.
    bool claim(Prompter *prompter);

private:
    QString directory;
    QString path;
    std::unique_ptr<QLockFile> lock;
};

#endif // INSTANCELOCK_H
