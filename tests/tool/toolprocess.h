// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TOOLPROCESS_H
#define TOOLPROCESS_H

// Runs the built padsmith-tool (beside the test executable) as a process.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QtTest>

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Standard error split into lines, without the empty last one.
    QStringList errLines() const
    {
        QStringList lines = QString::fromUtf8(err).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

inline QString toolPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/padsmith-tool");
}

inline ToolRun runTool(const QStringList &args, int timeoutMs = 120000)
{
    ToolRun run;
    QProcess p;
    p.setProgram(toolPath());
    p.setArguments(args);
    p.start();
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        run.err = "padsmith-tool did not finish normally: " + p.errorString().toUtf8();
        return run;
    }
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

#endif // TOOLPROCESS_H
