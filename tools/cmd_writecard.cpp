// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool write-card: a data file onto the instrument's card, with the
// window's backup, safe write and verification.

#include "commands.h"
#include "datadiroption.h"
#include "toolcli.h"

#include "delivery/cardwriter.h"
#include "delivery/volumes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Help text handed to tool::parseArgs with the parser. The exit statuses it promises match
// tool::ExitOk, tool::ExitFailed and tool::ExitUsage as returned below.
const char kHelp[] =
    "Usage: padsmith-tool write-card FILE DIR [--data-dir D]\n"
    "\n"
    "Writes FILE into the folder DIR (the card, or a folder on it) under its own\n"
    "name, as the window's \"Write to card...\" does:\n"
    "  - the sizes are checked first: a card without room is named with both sizes\n"
    "    and nothing is written;\n"
    "  - the file already on the card under that name is copied into the data\n"
    "    directory's card-backups/ (the last 10 are kept);\n"
    "  - the new bytes go under a temporary name, are flushed to the device, read\n"
    "    back past the page cache and compared, and only then renamed.\n"
    "A failure (no room, card removed, read-only, verification failed) leaves\n"
    "the card's previous file whole under its name and says what happened.\n"
    "\n"
    "Exit status: 0 only when the file was written and verified; 1 when it was\n"
    "not; 2 for bad usage or a FILE that cannot be read.\n"
    "\n"
    "Options:\n"
    "  --data-dir D   the data directory (default: the window's, see the README)\n"
    "  -h, --help     show this help\n";

} // namespace

int runWriteCard(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption dataDir = tool::dataDirOption();
    parser.addOption(dataDir);
    // When parseArgs reports done, its exitCode is the command's status and nothing else runs.
    // Otherwise positional 0 is FILE and positional 1 is DIR.
    const tool::ParsedArgs parsed = tool::parseArgs(QStringLiteral("write-card"), QLatin1String(kHelp), parser,
                                                    args, {QStringLiteral("FILE"), QStringLiteral("DIR")});
    if (parsed.done)
        return parsed.exitCode;
    const QString source = parsed.positional.at(0);
    // DIR is made absolute once, so volumeOf, the fallback name and the writer all see the same
    // path. For example, a relative "card" given from /media becomes /media/card.
    const QString cardDir = QFileInfo(parsed.positional.at(1)).absoluteFilePath();
    QFile file(source);
    // A directory given as FILE is refused before opening and counted as bad usage (exit 2). So
    // are the open and read failures below, which keeps exit 1 for a write that did not happen.
    if (QFileInfo(source).isDir()) {
        tool::printError(QStringLiteral("%1: is a directory").arg(source));
        return tool::ExitUsage;
    }
    if (!tool::openForReading(file, source))
        return tool::ExitUsage;
    // The whole source is read into memory before the card is touched, so the writer is handed the
    // exact bytes to write.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        tool::printError(QStringLiteral("%1: cannot read: %2").arg(source, file.errorString()));
        return tool::ExitUsage;
    }

    // A removable card is named by its label; a plain folder by its own name.
    const volumes::Volume volume = volumes::volumeOf(cardDir);
    // For a folder not on a removable device, the name is its last path component: /home/u/out
    // gives "out". The same name goes to the writer and into the safe-to-remove line.
    const QString volumeName = volumes::isRemovable(volume.device) ? volume.displayName()
                                                                   : QFileInfo(cardDir).fileName();
    cardwriter::CardWriter writer;
    // The file keeps its own base name, so /tmp/kit.prcd lands as DIR/kit.prcd. The backup folder
    // is derived from the data directory, which --data-dir may change.
    const cardwriter::Result result =
        writer.write(bytes, cardDir, QFileInfo(source).fileName(),
                     cardwriter::backupDirectory(tool::dataDirectory(parser, dataDir)), volumeName);
    if (!result.ok()) {
        tool::printError(result.message());
        return tool::ExitFailed;
    }
    // On success the writer's message is followed by the safe-to-remove text for the same volume
    // name, each ending in a newline.
    tool::printOut(result.message() + QLatin1Char('\n') + cardwriter::safeToRemoveText(volumeName)
                   + QLatin1Char('\n'));
    return tool::ExitOk;
}
