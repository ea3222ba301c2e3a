// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WINDOWINDATADIR_H
#define WINDOWINDATADIR_H

// A window opened on a temporary data directory (also its working
// directory), closed and opened again by the test as a user would restart
// it. Tests that keep the user's files across starts derive from it.

#include "app/datalocation.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class WindowInDataDir
{
protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> w;
    ScriptedPrompter sp;
    QString previousDir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // Opens the window on the temporary data directory.
    void open()
    {
        QDir::setCurrent(dir->path());
        datalocation::setDataDirectory(dir->path());
        sp.clear();
        w = std::make_unique<MainWindow>();
        w->setPrompter(&sp);
        // Problems met at start-up are reported once the event loop runs.
        QCoreApplication::processEvents();
    }
    void close() { w.reset(); }

    // The one start-up message, naming a damaged user file and the copy of
    // it kept aside.
    void verifyKeptAsideMessage(const QString &file, const QString &aside) const
    {
        const auto shown = [](const QString &p) {
            return QDir::toNativeSeparators(QFileInfo(p).absoluteFilePath());
        };
        QCOMPARE(sp.messages().size(), 1);
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(sp.lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(sp.lastMessage().text,
                 QStringLiteral("%1 could not be read. It has been kept unchanged as %2, and "
                                "Padsmith starts without its content.")
                     .arg(shown(file), shown(aside)));
        QCOMPARE(sp.lastMessage().buttons, int(Prompter::Yes));
    }

    // For the test's init() and cleanup().
    void makeDataDir()
    {
        previousDir = QDir::currentPath();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void leaveDataDir()
    {
        close();
        QDir::setCurrent(previousDir);
        datalocation::setDataDirectory(QString());
    }
};

#endif // WINDOWINDATADIR_H
