// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool single-track: the conversion every MIDI song goes through
// before it enters a data file.

#include "commands.h"
#include "toolcli.h"

#include "app/regularfile.h"
#include "content/collect.h"
#include "content/mediatools.h"

#include <QDir>

namespace {

const char kHelp[] =
    "Usage: padsmith-tool single-track IN.mid OUT.mid\n"
    "\n"
    "Rewrites a format 0 or format 1 standard MIDI file as a format 0 file with a\n"
    "single track, as generation does with every MIDI song: tracks merged in time\n"
    "order, text-type meta events left out.\n"
    "\n"
    "The MIDI writer's result decides the exit status and the message:\n"
    "   0  done                                      exit status 0\n"
    "  10  \"Error opening MIDI file!\"                exit status 2\n"
    "  11  \"MIDI format error!\" (also 12 and 13)     exit status 2\n"
    "  20  \"Error writing MIDI file!\"                exit status 1\n"
    "\n"
    "Options:\n"
    "  -h, --help   show this help\n";

} // namespace

int runSingleTrack(const QStringList &args)
{
    QCommandLineParser parser;
    const tool::ParsedArgs parsed = tool::parseArgs(QStringLiteral("single-track"), QLatin1String(kHelp), parser,
                                                    args, {QStringLiteral("IN.mid"), QStringLiteral("OUT.mid")});
    if (parsed.done)
        return parsed.exitCode;
    const QString in = QDir::toNativeSeparators(parsed.positional.at(0));
    const QString out = QDir::toNativeSeparators(parsed.positional.at(1));
    // A failed conversion removes its output, which must not be the song itself.
    if (tool::sameFile(in, out)) {
        tool::printError(QStringLiteral("%1: the output would overwrite the input").arg(out));
        return tool::ExitUsage;
    }
    // A FIFO or a device is named as such, not waited on; a missing or
    // unreadable file is the writer's code 10 below.
    QFile input;
    QString why;
    if (regularfile::open(input, in, &why) == regularfile::Status::NotRegular) {
        tool::printError(QStringLiteral("%1: %2").arg(in, why));
        return tool::ExitUsage;
    }
    input.close();
    // The conversion generation uses for every MIDI song; it reads the
    // header before the rest.
    const int code = MediaTools::standard().singleTrackMidi(in, out);
    if (code == 0)
        return tool::ExitOk;
    tool::printError(QStringLiteral("%1: %2 (code %3)")
                         .arg(code == 20 ? out : in, content::midiErrorText(code)).arg(code));
    return code == 20 ? tool::ExitFailed : tool::ExitUsage;
}
