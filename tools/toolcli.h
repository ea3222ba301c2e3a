// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TOOLCLI_H
#define TOOLCLI_H

// Shared plumbing of padsmith-tool's commands: exit codes, the one-line
// error report and the parsing of a command's arguments.

#include <QCommandLineParser>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tool {

enum ExitCode {
    ExitOk = 0,       // done
    ExitFailed = 1,   // a check failed, or the requested work could not be done
    ExitUsage = 2,    // bad usage, or input that cannot be read
};

// Prints "padsmith-tool: <text>" as one line on standard error.
void printError(const QString &text);

// Prints "padsmith-tool <command>: <text> (see 'padsmith-tool <command> --help')"
// and returns ExitUsage.
int usageError(const QString &command, const QString &text);

// Shows text as the progress line on standard error, replacing what the line
// showed before. An error printed while it is shown starts on a line of its own.
void showProgressLine(const QString &text);
// Ends the progress line, if one is shown.
void endProgressLine();

// Writes text to standard output as UTF-8.
void printOut(const QString &text);

// True when both paths name the same existing file.
bool sameFile(const QString &a, const QString &b);

// A message written for a message box ("text\r\nmore") as one line.
QString oneLine(const QString &text);

// text with every control character shown as an escape ("\n", "\x1b"),
// so that stored names cannot drive the terminal.
QString printable(const QString &text);

// v as "0x" and upper-case hex digits, zero-padded to digits.
QString hex(quint32 v, int digits = 8);

// Opens path into file for reading, refusing anything but a regular file
// without waiting on it; on failure prints "<path>: <reason>" ("no such
// file", "is a directory", "not a regular file", "cannot open: <the
// system's reason>") and returns false.
bool openForReading(QFile &file, const QString &path);

// Parses args (the words after the command name) with the command's options
// already added to parser. When done is set the command returns exitCode at
// once: --help was printed, or a usage error was reported. required names the
// positional arguments that must be present, in order.
struct ParsedArgs {
    bool done = false;
    int exitCode = ExitOk;
    QStringList positional;
};
ParsedArgs parseArgs(const QString &command, const QString &help, QCommandLineParser &parser,
                     const QStringList &args, const QStringList &required);

} // namespace tool

#endif // TOOLCLI_H
