// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tempfiles.h"

#include "app/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace tempfiles {

namespace {

// Whether a name that matched a pattern with the process id in group 1 belongs
// to a process that is gone, and to this user.
bool isStale(const QRegularExpressionMatch &match, const QFileInfo &info)
{
    // A name that does not match the pattern is never stale.
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // A process id too long for qint64 fails the conversion, and the entry is kept.
    const qint64 pid = match.captured(1).toLongLong(&ok);
    // This run's own folders, partial files and notes are never stale.
    if (!ok || pid == QCoreApplication::applicationPid())
        return false;
#ifdef Q_OS_UNIX
    // Entries owned by another user are kept, even when their process is gone.
    if (info.ownerId() != uint(::getuid()))
        return false;
#else
    (void)info;
#endif
    // Off Unix, processAlive returns true for every positive id, so nothing is found stale there.
    return !processAlive(pid);
}

} // namespace

QString folderTemplate(const QString &owner)
{
    // For owner "padsmith" and process id 4321 this gives "TEMP/padsmith-4321-XXXXXX";
    // QTemporaryDir replaces the six Xs.
    return QDir::tempPath() + QLatin1Char('/') + owner
           + QStringLiteral("-%1-XXXXXX").arg(QCoreApplication::applicationPid());
}

int removeStaleFolders()
{
    // "padsmith-tool-4321-a1B2c3" matches, with 4321 in group 1. A name whose last part is not
    // exactly six letters or digits is skipped.
    static const QRegularExpression pattern(QStringLiteral("^padsmith(?:-tool)?-(\\d+)-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir temp(QDir::tempPath());
    // The glob is only a first filter. With NoSymLinks, a link with a matching name is not listed,
    // so removeRecursively is never run on one.
    const QFileInfoList folders = temp.entryInfoList({QStringLiteral("padsmith*")},
                                                     QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot
                                                         | QDir::Hidden);
    for (const QFileInfo &info : folders) {
        // A folder is counted only when its removal succeeded; one that fails stays until a later
        // start.
        if (isStale(pattern.match(info.fileName()), info) && QDir(info.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

void startUp()
{
#ifdef Q_OS_UNIX
    // With SIGXFSZ ignored, a write past the file size limit fails with EFBIG instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The count is not used here.
    removeStaleFolders();
}

QString partialOutputName(const QString &chosen, int n)
{
    // "/out/kit.prcd", process 4321 and n 0 give "/out/kit.prcd.padsmith-4321-0.part".
    return chosen + QStringLiteral(".padsmith-%1-%2.part").arg(QCoreApplication::applicationPid()).arg(n);
}

int removeStalePartials(const QString &chosen)
{
    const QFileInfo target(chosen);
    // The name is escaped, so '.' or '+' in it match literally; only the partial files of this one
    // name are considered.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                     + QStringLiteral("\\.padsmith-(\\d+)-\\d+\\.part$"));
    int removed = 0;
    const QFileInfoList files = target.absoluteDir().entryInfoList(
        {QStringLiteral("*.padsmith-*.part")},
        QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &info : files) {
        if (isStale(pattern.match(info.fileName()), info) && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

namespace {

QString noteFolder(const QString &noteDirectory)
{
    return QDir(noteDirectory).filePath(QStringLiteral("outputs-in-progress"));
}

} // namespace

OutputNote::OutputNote(const QString &noteDirectory, const QString &chosen)
{
    const QDir folder(noteFolder(noteDirectory));
    // If the folder cannot be made, path stays empty: no note is kept, and the destructor removes
    // nothing.
    if (!QDir().mkpath(folder.path()))
        return;
    // The serial is shared by all threads and is atomic, so two notes of one run never get the
    // same name, such as "4321-0.note".
    static std::atomic_int serial{0};
    const QString candidate = folder.filePath(
        QStringLiteral("%1-%2.note").arg(QCoreApplication::applicationPid()).arg(serial++));
    QFile note(candidate);
    // The note holds the absolute path of chosen in UTF-8. path is set only when opening, writing
    // and flushing all succeeded.
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && note.write(QFileInfo(chosen).absoluteFilePath().toUtf8()) >= 0 && note.flush())
        path = candidate;
}

OutputNote::~OutputNote()
{
    // Removing the note marks that the output of this run no longer needs clearing up.
    if (!path.isEmpty())
        QFile::remove(path);
}

int removeNotedPartials(const QString &noteDirectory)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)-\\d+\\.note$"));
    const QDir folder(noteFolder(noteDirectory));
    int removed = 0;
    for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.note")}, QDir::Files | QDir::NoSymLinks)) {
        // Notes of live runs, of this run and of other users are skipped.
        if (!isStale(pattern.match(info.fileName()), info))
            continue;
        QFile note;
        // A note is a short path; anything else under that name is not ours to follow.
        if (info.size() <= 8192 && regularfile::open(note, info.filePath()) == regularfile::Status::Opened) {
            const QString chosen = QString::fromUtf8(note.readAll());
            note.close();
            // Content that is empty or not an absolute path is ignored; the note is still removed.
            if (QFileInfo(chosen).isAbsolute())
                removed += removeStalePartials(chosen);
        }
        QFile::remove(info.filePath());
    }
    return removed;
}

bool processAlive(qint64 pid)
{
    // An id of 0 or less is never alive, since kill() with those ids targets process groups.
    if (pid <= 0)
        return false;
#ifdef Q_OS_UNIX
    // EPERM: it exists but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
}

} // namespace tempfiles
