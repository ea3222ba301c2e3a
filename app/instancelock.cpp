#include "app/instancelock.h"

#include "app/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

InstanceLock::InstanceLock(const QString &dataDirectory)
    : directory(dataDirectory),
      path(dataDirectory.isEmpty() ? fileName() : QDir(dataDirectory).filePath(fileName()))
{
}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::fileName()
{
    return QStringLiteral("padsmith.lock");
}

InstanceLock::Result InstanceLock::tryLock()
{
    if (!directory.isEmpty())
        QDir().mkpath(directory);
    lock.reset(new QLockFile(path));
    // A running Padsmith holds the lock however long it runs; only a lock of
    // a process that is gone counts as stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return Result::Locked;
    const QLockFile::LockError error = lock->error();
    lock.reset();
    return error == QLockFile::LockFailedError ? Result::HeldByOther : Result::NotPossible;
}

QString InstanceLock::refusalTitle()
{
    return QCoreApplication::translate("MainWindow", "Padsmith is already running");
}

QString InstanceLock::refusalText(const QString &dataDirectory)
{
    const QString shown = QDir::toNativeSeparators(
        QFileInfo(dataDirectory.isEmpty() ? QDir::currentPath() : dataDirectory).absoluteFilePath());
    return QCoreApplication::translate(
               "MainWindow",
               "Padsmith is already running with the library and kits in %1. Only one window "
               "can work on them at a time; please use the window that is open.")
        .arg(shown);
}

bool InstanceLock::claim(Prompter *prompter)
{
    switch (tryLock()) {
    case Result::Locked:
        return true;
    case Result::NotPossible:
        qWarning("Could not create the lock file %s; starting without it", qPrintable(path));
        return true;
    case Result::HeldByOther:
        break;
    }
    const QString text = refusalText(directory);
    // Also on standard error, for a start from a terminal or a script.
    std::fprintf(stderr, "padsmith: %s\n", qPrintable(text));
    if (prompter)
        prompter->warning(refusalTitle(), text, Prompter::Yes);
    return false;
}
