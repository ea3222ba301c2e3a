// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcli.h"

#include "app/printabletext.h"
#include "app/regularfile.h"

#include <QFileInfo>

#include <cstdio>

namespace tool {

namespace {
bool progressLineShown = false;

void writeError(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
} // namespace

void showProgressLine(const QString &text)
{
    // The leading carriage return moves the cursor back to the start of the line, so the new text
    // is written over the previous progress text.
    writeError("\r" + text.toUtf8());
    progressLineShown = true;
}

void endProgressLine()
{
    // Only emits a newline when progress text is on the line, so plain errors do not gain a blank
    // line before them.
    if (progressLineShown)
        writeError("\n");
    progressLineShown = false;
}

void printError(const QString &text)
{
    endProgressLine();
    // oneLine runs before printable, so newlines in a message become spaces rather than visible
    // "\n" escapes.
    writeError(QStringLiteral("padsmith-tool: %1\n").arg(printable(oneLine(text))).toUtf8());
}

int usageError(const QString &command, const QString &text)
{
    printError(QStringLiteral("%1: %2 (see 'padsmith-tool %1 --help')").arg(command, text));
    return ExitUsage;
}

void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a path that does not exist, so two missing paths are never
    // reported as the same file.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString oneLine(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // simplified trims the ends and collapses whitespace runs, e.g. "a\r\n\r\nb" becomes "a b".
    return s.simplified();
}

QString printable(const QString &text)
{
    return printabletext::escapeControls(text);
}

QString hex(quint32 v, int digits)
{
    // Only the digits are upper-cased, so the prefix stays "0x"; hex(255, 4) gives "0x00FF".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(v, digits, 16, QLatin1Char('0')).toUpper();
}

bool openForReading(QFile &file, const QString &path)
{
    QString why;
    const regularfile::Status status = regularfile::open(file, path, &why);
    if (status == regularfile::Status::Opened)
        return true;
    // A Failed status gets the "cannot open: " prefix before the system's reason; the other
    // statuses put their reason straight after the path.
    printError(QStringLiteral("%1: %2%3")
                   .arg(path, status == regularfile::Status::Failed ? QStringLiteral("cannot open: ") : QString(), why));
    return false;
}

ParsedArgs parseArgs(const QString &command, const QString &help, QCommandLineParser &parser,
                     const QStringList &args, const QStringList &required)
{
    ParsedArgs result;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    // QCommandLineParser treats the first word as the program name, so it is prepended to args.
    if (!parser.parse(QStringList{QStringLiteral("padsmith-tool")} + args)) {
        result.done = true;
        QString text = parser.errorText();
        // The parser's message ends in a period, which would sit oddly before the appended "(see
        // ...)" hint.
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        result.exitCode = usageError(command, text);
        return result;
    }
    if (parser.isSet(helpOption)) {
        printOut(help);
        result.done = true;
        return result;
    }
    result.positional = parser.positionalArguments();
    if (result.positional.size() < required.size()) {
        result.done = true;
        // The first absent name is reported: required {"input","output"} with one positional gives
        // "missing output".
        result.exitCode = usageError(command, QStringLiteral("missing %1").arg(
                                                  required.at(result.positional.size())));
    } else if (result.positional.size() > required.size()) {
        result.done = true;
        // Names the first surplus word, the one at index required.size().
        result.exitCode = usageError(command, QStringLiteral("unexpected argument '%1'").arg(
                                                  result.positional.at(required.size())));
    }
    return result;
}

} // namespace tool
