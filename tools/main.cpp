// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool: inspect, check, take apart and build pad-content data files
// without a window, through the same core code the editor uses.

#include "commands.h"
#include "toolcli.h"

#include "app/version.h"
#include "app/tempfiles.h"

#include <QCoreApplication>

namespace {

// One row of the dispatch table. The name is matched exactly against the first word, the summary
// is printed in the program help, and run receives the remaining words and returns the exit
// status.
struct Command {
    const char *name;
    const char *summary;
    int (*run)(const QStringList &args);
};

// The order here is the order of the help's command list, and lookup walks it from the front.
const Command kCommands[] = {
    {"info", "show the identity, index, kits and entries of a data file", runInfo},
    {"verify", "check a data file's structure, references and checksum", runVerify},
    {"extract", "write sounds as WAV files and songs as MIDI files", runExtract},
    {"single-track", "convert a MIDI file to a single-track MIDI file", runSingleTrack},
    {"build", "generate a data file from a JSON project description", runBuild},
    {"write-card", "write a data file to a card, backed up and verified", runWriteCard},
    {"export-set", "write the kits, lists and their files as one archive", runExportSet},
    {"import-set", "unpack a set archive and merge it into the kit list", runImportSet},
};

QString programHelp()
{
    QString help = QStringLiteral(
        "Usage: padsmith-tool COMMAND [ARGS...]\n"
        "   or: padsmith-tool COMMAND --help\n"
        "\n"
        "Works on pad-content data files (.prcd) with the same code as the Padsmith editor.\n"
        "\n"
        "Commands:\n");
    // Each name is padded on the right to 13 columns by the negative field width, so the summaries
    // line up. For example, "write-card" (10 characters) gets 3 spaces before the two fixed ones.
    for (const Command &c : kCommands)
        help += QStringLiteral("  %1  %2\n").arg(QLatin1String(c.name), -13).arg(QLatin1String(c.summary));
    help += QStringLiteral(
        "\n"
        "Options:\n"
        "  -h, --help     show this help\n"
        "  --version      show the version\n"
        "\n"
        "Exit status: 0 on success, 1 when a check fails or the work could not be done,\n"
        "2 for bad usage or input that cannot be read.\n");
    return help;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("padsmith-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PADSMITH_VERSION));
    // This runs before any argument is handled, so it has been called whichever command follows,
    // and also for help and --version.
    tempfiles::startUp();

    // mid(1) drops the program path. No words at all is bad usage rather than the help.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        tool::printError(QStringLiteral("missing command (see 'padsmith-tool --help')"));
        return tool::ExitUsage;
    }
    QString first = args.takeFirst();
    // The remaining words are replaced by --help alone, so "help build x.json" shows build's help
    // and ignores x.json. A bare "help" falls through to the program help below.
    if (first == QLatin1String("help") && !args.isEmpty()) {
        // "padsmith-tool help COMMAND" is "padsmith-tool COMMAND --help".
        first = args.takeFirst();
        args = QStringList{QStringLiteral("--help")};
    }
    if (first == QLatin1String("-h") || first == QLatin1String("--help") || first == QLatin1String("help")) {
        tool::printOut(programHelp());
        return tool::ExitOk;
    }
    if (first == QLatin1String("--version")) {
        tool::printOut(QStringLiteral("padsmith-tool " PADSMITH_VERSION "\n"));
        return tool::ExitOk;
    }
    // Names match case-sensitively. A first word matching no row, including an unknown option such
    // as -v, is bad usage.
    for (const Command &c : kCommands) {
        if (first == QLatin1String(c.name))
            return c.run(args);
    }
    tool::printError(QStringLiteral("'%1' is not a command (see 'padsmith-tool --help')").arg(first));
    return tool::ExitUsage;
}
