// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool extract: sounds as WAV files and songs as MIDI files, written
// by the window's export code.

#include "cliprompter.h"
#include "commands.h"
#include "prcdreading.h"
#include "toolcli.h"

#include "content/exportentries.h"
#include "content/importfile.h"
#include "library/librarynaming.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shown by tool::parseArgs for -h and --help. The entry numbers it describes are the indexes
// checked against soundCount or midiCount after the file is loaded.
const char kHelp[] =
    "Usage: padsmith-tool extract FILE.prcd --sound N -o OUT.wav\n"
    "       padsmith-tool extract FILE.prcd --midi N -o OUT.mid\n"
    "       padsmith-tool extract FILE.prcd --all -o DIRECTORY\n"
    "\n"
    "Writes user entries out of a data file exactly as the editor's export does:\n"
    "a sound as a 48000 Hz mono 16-bit WAV file, a MIDI song as its stored bytes.\n"
    "Entries are numbered from 0 as 'padsmith-tool info' lists them.\n"
    "\n"
    "With --all every sound and every MIDI song is written into DIRECTORY (made\n"
    "when missing), named as the editor names them: the entry name plus \".wav\" or\n"
    "\".mid\" (a song's own \".mid\" ending dropped first), and NAME~1, NAME~2, ...\n"
    "up to NAME~99 when the name is taken.\n"
    "\n"
    "Options:\n"
    "  --sound N           the sound entry N\n"
    "  --midi N            the MIDI entry N\n"
    "  --all               every entry\n"
    "  -o, --output PATH   the file to write (the directory with --all)\n"
    "  -h, --help          show this help\n";

// Writes every entry of one kind, best effort; returns how many were not
// written. A failure is reported with the data file and the entry it is about.
int exportAll(const LoadedPrcd &prcd, bool midi, const QString &dir, CliPrompter &prompter)
{
    // The groups are built from the loaded content and the data file's path. Only the user sound
    // and user MIDI groups are read here.
    const content::ImportGroups groups = content::libraryGroupsOf(prcd.content(), prcd.path);
    // This refers into the local groups object, so it stays valid only for the duration of this
    // call.
    const strSoundOrMidiGroup &group = midi ? groups.userMidis : groups.userSounds;
    // A one-element list holding the loaded record. The rows passed below select from it by entry
    // number.
    const QVector<READ_PRCD_FILE> files{*prcd.record};
    int failed = 0;
    // Each entry gets its own exportEntries call and its own prompter context. A failed entry is
    // counted, and the loop goes on with the next one.
    for (int i = 0; i < group.items.size(); ++i) {
        // The row the window's list holds after an import: the reference it
        // makes for the item, and a name made from it when the entry has none.
        content::ExportRow row;
        // The key is built from the data file path and the item index, so entry 3 of a file always
        // gets the same reference.
        row.key = libraryname::userReference(prcd.path, i);
        // A name made only of spaces counts as empty. For example, a stored name of "   " is
        // replaced by a name made from the key.
        row.name = group.items.at(i).name.trimmed().isEmpty() ? libraryname::nameFromFile(row.key)
                                                              : group.items.at(i).name;
        row.entry = i;
        // Snapshot of the prompter's report counter. A higher value after the export means
        // something was reported for this entry.
        const int before = prompter.reported;
        // For example: "kits.prcd: sound entry 3 \"Clap\"". This context stays set after the loop,
        // which is why the caller clears it before its summary.
        prompter.context = QStringLiteral("%1: %2 entry %3 \"%4\"")
                               .arg(prcd.path, midi ? QStringLiteral("MIDI") : QStringLiteral("sound"))
                               .arg(i)
                               .arg(row.name);
        // One row per call, so a correct export returns exactly one written path.
        const QStringList written = content::exportEntries({row}, midi, dir, files, &prompter);
        // Either sign of trouble counts the entry once: a missing path, or a report made while it
        // was exported.
        if (written.size() != 1 || prompter.reported != before)
            ++failed;
    }
    // The caller adds the sound and MIDI totals together.
    return failed;
}

} // namespace

// Returns tool::ExitOk, ExitUsage or ExitFailed. Usage errors are found before the data file is
// read, except for the upper bound of the entry number, which needs the file's counts.
int runExtract(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption sound(QStringLiteral("sound"), QString(), QStringLiteral("N"));
    const QCommandLineOption midi(QStringLiteral("midi"), QString(), QStringLiteral("N"));
    const QCommandLineOption all(QStringLiteral("all"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("PATH"));
    parser.addOptions({sound, midi, all, output});
    const QString command = QStringLiteral("extract");
    const tool::ParsedArgs parsed = tool::parseArgs(command, QLatin1String(kHelp), parser, args,
                                                    {QStringLiteral("FILE.prcd")});
    if (parsed.done)
        return parsed.exitCode;
    // Each set option adds 1. Zero, two or three modes are all refused; for example, --sound 1
    // with --all gives 2.
    const int chosen = int(parser.isSet(sound)) + int(parser.isSet(midi)) + int(parser.isSet(all));
    if (chosen != 1)
        return tool::usageError(command, QStringLiteral("give exactly one of --sound N, --midi N and --all"));
    // An option given with an empty value, such as "-o ''", is refused like a missing one.
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return tool::usageError(command, QStringLiteral("missing -o PATH"));
    const QString out = QDir::toNativeSeparators(parser.value(output));
    // Stays -1 in --all mode, where no single entry is used.
    int entry = -1;
    if (!parser.isSet(all)) {
        const QString text = parser.value(parser.isSet(sound) ? sound : midi);
        bool ok = false;
        // "abc" fails toInt and "-2" gives a negative number; both are refused here. "7" passes
        // now and is checked against the file's count after loading.
        entry = text.toInt(&ok);
        if (!ok || entry < 0)
            return tool::usageError(command, QStringLiteral("'%1' is not an entry number").arg(text));
    }

    CliPrompter prompter;
    LoadedPrcd prcd;
    // The entries are checked in Report mode. A refused file ends with ExitUsage, and the prompter
    // has already printed the reason.
    if (!prcd.load(QDir::toNativeSeparators(parsed.positional.at(0)), &prompter,
                   prcdread::EntryCheck::Report))
        return tool::ExitUsage;
    const percussionpadfile &f = prcd.content();

    if (parser.isSet(all)) {
        const QFileInfo dir(out);
        // An existing plain file with the output's name is refused, and nothing is written.
        if (dir.exists() && !dir.isDir()) {
            tool::printError(QStringLiteral("%1: not a directory").arg(out));
            return tool::ExitUsage;
        }
        // mkpath also makes missing parent directories. It is tried only when the path does not
        // exist yet.
        if (!dir.exists() && !QDir().mkpath(out)) {
            tool::printError(QStringLiteral("%1: cannot make the directory").arg(out));
            return tool::ExitFailed;
        }
        // Both kinds are always exported, even when the other kind has failures.
        const int failed = exportAll(prcd, false, out, prompter) + exportAll(prcd, true, out, prompter);
        if (failed == 0)
            return tool::ExitOk;
        // Without this, the summary would carry the context of the last entry exported.
        prompter.context.clear();
        tool::printError(QStringLiteral("%1: %2 of %3 entries could not be extracted")
                             .arg(prcd.path).arg(failed).arg(f.soundCount + f.midiCount));
        return tool::ExitFailed;
    }

    const bool isMidi = parser.isSet(midi);
    const int count = isMidi ? f.midiCount : f.soundCount;
    // Entries are numbered from 0, so a file with 4 sounds accepts --sound 0 to 3, and --sound 4
    // lands here.
    if (entry >= count) {
        tool::printError(QStringLiteral("%1: there is no %2 entry %3 (the file has %4)")
                             .arg(prcd.path, isMidi ? QStringLiteral("MIDI") : QStringLiteral("sound"))
                             .arg(entry).arg(count));
        return tool::ExitUsage;
    }
    // A single entry needs a file path. --all is the mode that takes a directory.
    if (QFileInfo(out).isDir()) {
        tool::printError(QStringLiteral("%1: is a directory").arg(out));
        return tool::ExitUsage;
    }
    // Writing over the data file would destroy what is being read.
    if (tool::sameFile(out, prcd.path)) {
        tool::printError(QStringLiteral("%1: the output would overwrite the data file").arg(out));
        return tool::ExitUsage;
    }
    // Anything reported while writing names the output file.
    prompter.context = out;
    content::getDataFromPrcd(f, isMidi ? content::ExportMidi : content::ExportWave, quint16(entry), out,
                             &prompter);
    // Success means nothing was reported during the write.
    return prompter.reported == 0 ? tool::ExitOk : tool::ExitFailed;
}
