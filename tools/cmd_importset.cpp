// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool import-set: a set archive unpacked into a folder and merged
// into a data directory.

#include "commands.h"
#include "datadiroption.h"
#include "toolcli.h"

#include "app/instancelock.h"
#include "delivery/setarchive.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shown by tool::parseArgs for -h and --help. The exit statuses it lists are the ones runImportSet
// returns.
const char kHelp[] =
    "Usage: padsmith-tool import-set SET --to FOLDER [--data-dir DIR]\n"
    "\n"
    "Imports a set written by export-set (or the window's \"Export set...\"), as\n"
    "the window's \"Import set...\" does. The whole archive is checked first: a\n"
    "member path outside the set (\"../\", absolute), a link, a wrong checksum,\n"
    "a cut-short archive, sizes or a compression ratio beyond sane limits, or a\n"
    "ZIP without a Padsmith manifest is refused and nothing changes. Then the\n"
    "sounds, songs and data files are unpacked into FOLDER (a file of the same\n"
    "name but other content is not touched: the new one gets \"-2\", ...), the\n"
    "references are pointed at them, the kits are added to the data directory's\n"
    "kit list (a taken name gets \"~00001\", ... as in the kit list) and the\n"
    "library groups are merged into its lists.\n"
    "\n"
    "The data directory must not be open in a running Padsmith.\n"
    "\n"
    "Exit status: 0 when imported; 1 when it could not be done; 2 for bad usage\n"
    "or an archive that is refused.\n"
    "\n"
    "Options:\n"
    "  --to FOLDER      where the set's files go\n"
    "  --data-dir DIR   the data directory (default: the window's, see the README)\n"
    "  -h, --help       show this help\n";

} // namespace

// Validates the arguments, takes the data directory's instance lock and hands the archive to
// setarchive::importSet. It then prints any renamed kits and the result message.
int runImportSet(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("FOLDER"));
    parser.addOption(to);
    const QCommandLineOption dataDir = tool::dataDirOption();
    parser.addOption(dataDir);
    const QString command = QStringLiteral("import-set");
    const tool::ParsedArgs parsed = tool::parseArgs(command, QLatin1String(kHelp), parser, args,
                                                    {QStringLiteral("SET")});
    if (parsed.done)
        return parsed.exitCode;
    // A --to with an empty value is refused like a missing one.
    if (!parser.isSet(to) || parser.value(to).isEmpty())
        return tool::usageError(command, QStringLiteral("missing --to FOLDER"));
    // A relative folder is resolved against the current directory before it is checked and passed
    // on.
    const QString folder = QFileInfo(parser.value(to)).absoluteFilePath();
    // Only an existing non-folder is refused here. A path that does not exist yet passes on to the
    // import.
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir()) {
        tool::printError(QStringLiteral("%1: is not a folder").arg(folder));
        return tool::ExitUsage;
    }
    // Resolved from --data-dir or the default, through tool::dataDirectory.
    const QString dir = tool::dataDirectory(parser, dataDir);
    // A running window would write its own kit list over the merged one.
    InstanceLock lock(dir);
    // Only HeldByOther stops the import. Any other result lets it go ahead.
    if (lock.tryLock() == InstanceLock::Result::HeldByOther) {
        tool::printError(InstanceLock::refusalText(dir));
        return tool::ExitFailed;
    }
    const setarchive::ImportResult result = setarchive::importSet(parsed.positional.at(0), folder, dir);
    if (!result.status.ok) {
        tool::printError(result.status.message);
        // An archive refused by its checks exits with 2 (usage). Any other failure exits with 1.
        return result.badSet ? tool::ExitUsage : tool::ExitFailed;
    }
    // Kits whose name was taken in the kit list are printed one per line, before the summary
    // message.
    for (const QString &renamed : result.plan.renamedKits)
        tool::printOut(QStringLiteral("kit renamed: %1\n").arg(renamed));
    tool::printOut(result.status.message + QLatin1Char('\n'));
    return tool::ExitOk;
}
