// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool export-set: the kits and library lists of a data directory,
// with every file they use, as one archive.

#include "commands.h"
#include "datadiroption.h"
#include "toolcli.h"

#include "delivery/setarchive.h"

#include <QDir>
#include <QFileInfo>

namespace {

// parseArgs shows this text for -h.
const char kHelp[] =
    "Usage: padsmith-tool export-set -o SET [--data-dir DIR]\n"
    "\n"
    "Writes the set of a data directory as one file, as the window's \"Export\n"
    "set...\" does: a ZIP archive (by convention SET.padsmith-set) holding the\n"
    "workspace (the kits) and both library lists as they are, every sound, song\n"
    "and data file they reference, as it is on disk, and a manifest with the\n"
    "format version and the SHA-256 of every member. A referenced file that is\n"
    "missing stops the export, and every missing file is named. SET is written\n"
    "under a temporary name and checked before it replaces an existing file.\n"
    "\n"
    "Options:\n"
    "  -o, --output SET   the archive to write\n"
    "  --data-dir DIR     the data directory (default: the window's, see the README)\n"
    "  -h, --help         show this help\n";

} // namespace

// Exports the data directory's set to one archive. A missing -o or a directory target gives
// ExitUsage. A failed export gives ExitFailed after naming each missing file, or else printing the
// status message.
int runExportSet(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("SET"));
    parser.addOption(output);
    // The option is shared with other commands, and tool::dataDirectory falls back to the window's
    // directory when it is not given.
    const QCommandLineOption dataDir = tool::dataDirOption();
    parser.addOption(dataDir);
    const QString command = QStringLiteral("export-set");
    // The command takes no positional arguments.
    const tool::ParsedArgs parsed = tool::parseArgs(command, QLatin1String(kHelp), parser, args, {});
    if (parsed.done)
        return parsed.exitCode;
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return tool::usageError(command, QStringLiteral("missing -o SET"));
    const QString out = QFileInfo(parser.value(output)).absoluteFilePath();
    // A directory as the target is refused before anything is collected.
    if (QFileInfo(out).isDir()) {
        tool::printError(QStringLiteral("%1: is a directory").arg(out));
        return tool::ExitUsage;
    }
    const setarchive::ExportResult result = setarchive::exportSet(tool::dataDirectory(parser, dataDir), out);
    if (!result.status.ok) {
        // Each missing file gets its own line, followed by a count. For example, two missing files
        // give two lines and then "2 files are missing".
        if (!result.missing.isEmpty()) {
            for (const QString &m : result.missing)
                tool::printError(QStringLiteral("%1: missing").arg(QDir::toNativeSeparators(m)));
            tool::printError(QStringLiteral("the set was not written: %1 files are missing").arg(result.missing.size()));
        } else {
            tool::printError(result.status.message);
        }
        return tool::ExitFailed;
    }
    // Success goes to standard output, while errors go to standard error.
    tool::printOut(result.status.message + QLatin1Char('\n'));
    return tool::ExitOk;
}
