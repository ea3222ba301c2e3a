// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool build: a data file from a JSON project, through the same
// collection and generation code the window runs.

#include "cliprompter.h"
#include "commands.h"
#include "project.h"
#include "toolcli.h"

#include "app/workspace.h"
#include "content/generate.h"
#include "content/shapedsound.h"
#include "library/librarynaming.h"
#include "library/latinname.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// parseArgs shows this text for -h.
const char kHelp[] =
    "Usage: padsmith-tool build PROJECT.json -o OUT.prcd\n"
    "\n"
    "Generates a data file from a project description without a window: the\n"
    "optional preset source file, the preset and user kits with their names,\n"
    "settings and each pad's sound and MIDI slots, and the MIDI library. Audio\n"
    "files are converted and MIDI files rewritten as single-track files exactly\n"
    "as the editor's generation does, and for the same kits the result is the\n"
    "same file byte for byte. The project format is described in the handbook\n"
    "(handbook.md beside the README in Padsmith's documentation directory).\n"
    "\n"
    "Progress is shown on standard error. An existing OUT.prcd is replaced only\n"
    "once the new file is complete.\n"
    "\n"
    "Converted sounds are kept in the conversion cache (the user's cache\n"
    "directory), so an unchanged sound is not converted again; --no-cache or\n"
    "the environment variable PADSMITH_NO_CACHE=1 converts every sound anew\n"
    "and leaves the cache alone.\n"
    "\n"
    "Options:\n"
    "  -o, --output OUT.prcd   the data file to write\n"
    "  --no-cache              neither use nor fill the conversion cache\n"
    "  -h, --help              show this help\n";

// The generation's progress as one line on standard error, rewritten in place.
class ProgressLine : public GenerationProgress
{
public:
    // The output path appears in every progress line.
    explicit ProgressLine(const QString &output) : name(output) {}

    void setValue(int value) override
    {
        // Repeated values are skipped, so the line is rewritten only when the percentage changes.
        if (value == last)
            return;
        last = value;
        tool::showProgressLine(QStringLiteral("Generating %1: %2%").arg(name).arg(value));
    }
    void close() override
    {
        tool::endProgressLine();
        // Resetting to -1 lets a later setValue print even if it repeats the final percentage
        // shown before close.
        last = -1;
    }

private:
    QString name;
    int last = -1;
};

// Each name the data file cannot hold as it is, once, with the Latin form
// written in its place.
void reportLatinNames(const Project &project)
{
    // The told set makes a name used on several pads or kits produce a single line.
    QSet<QString> told;
    const auto tell = [&](const QString &name, latinname::Field field) {
        // A name that fits Latin-1 is written unchanged, so it gets no line.
        if (latinname::fitsLatin1(name) || told.contains(name))
            return;
        told.insert(name);
        tool::printError(QStringLiteral("name \"%1\" is written as \"%2\"")
                             .arg(name, latinname::writtenName(name, field)));
    };
    // Preset and user kits are checked alike. A slot's name is checked only when the slot has a
    // file, so names left on empty slots are not reported.
    for (const QVector<soundKit> *kits : {&project.presetKits, &project.userKits}) {
        for (const soundKit &kit : *kits) {
            tell(kit.name, latinname::Field::Kit);
            for (const PAD_SETTING &pad : kit.pad) {
                if (!pad.soundFileA.isEmpty())
                    tell(pad.soundNameA, latinname::Field::Sound);
                if (!pad.soundFileB.isEmpty())
                    tell(pad.soundNameB, latinname::Field::Sound);
                if (!pad.midiFile.isEmpty())
                    tell(pad.midiName, latinname::Field::Song);
            }
        }
    }
    for (const strSoundOrMidiGroup &group : project.midiLibrary) {
        // Library names are trimmed before the check.
        for (const strSoundOrMidiItem &item : group.items)
            tell(item.name.trimmed(), latinname::Field::Song);
    }
}

// A trim that starts at or past the end of its sound is refused before
// anything is written; the sound's length is that of its plain conversion.
bool checkTrims(const QString &projectFile, const Project &project, Workspace &workspace)
{
    // Only shapes with a nonzero start can begin past the end, so the others are skipped.
    for (auto it = project.soundShapes.begin(); it != project.soundShapes.end(); ++it) {
        if (it.value().startMs == 0)
            continue;
        QString why;
        // The sound is converted with a default shape to get its untrimmed length. This uses the
        // same converter and cache as generation. A failed conversion stops the build with the
        // converter's reason.
        const auto plain = content::shapedPcm(it.key(), SoundShape(),
                                              {workspace.generationMedia.converterProgram(), workspace.cache()}, &why);
        if (!plain) {
            tool::printError(QStringLiteral("%1: %2").arg(it.key(), why));
            return false;
        }
        // problem() is passed the plain conversion's byte size divided by 96. It returns an empty
        // string when the shape fits.
        const QString problem = soundshape::problem(it.value(), plain->size() / 96);
        if (!problem.isEmpty()) {
            // The message names the project file and where the shape was given (shapeGivenAt), not
            // the sound file.
            tool::printError(QStringLiteral("%1: %2: %3").arg(projectFile, project.shapeGivenAt.value(it.key()), problem));
            return false;
        }
    }
    return true;
}

} // namespace

// Parses options, reads the project, and fills a Workspace from it. It then checks trims and
// generates. Bad arguments, an unreadable project or a bad trim give ExitUsage. A missing scratch
// directory or a failed generation gives ExitFailed.
int runBuild(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("OUT.prcd"));
    parser.addOption(output);
    const QCommandLineOption noCache(QStringLiteral("no-cache"));
    parser.addOption(noCache);
    const QString command = QStringLiteral("build");
    const tool::ParsedArgs parsed = tool::parseArgs(command, QLatin1String(kHelp), parser, args,
                                                    {QStringLiteral("PROJECT.json")});
    // done is set when parseArgs has already handled the call, for example for help. Its exit code
    // is passed on.
    if (parsed.done)
        return parsed.exitCode;
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return tool::usageError(command, QStringLiteral("missing -o OUT.prcd"));
    // The path is made absolute up front, so progress and error lines name the full path.
    const QString out = QDir::toNativeSeparators(QFileInfo(parser.value(output)).absoluteFilePath());
    // A directory is refused before the project is read.
    if (QFileInfo(out).isDir()) {
        tool::printError(QStringLiteral("%1: is a directory").arg(out));
        return tool::ExitUsage;
    }

    CliPrompter prompter;
    Project project;
    QString error;
    if (!readProject(parsed.positional.at(0), &project, &prompter, &error)) {
        // An empty error prints nothing here. The prompter is also handed to readProject.
        if (!error.isEmpty())
            tool::printError(error);
        return tool::ExitUsage;
    }

    // The same state the window edits, filled from the project.
    Workspace workspace(QStringLiteral("padsmith-tool"));
    if (!workspace.hasScratchDirectory()) {
        tool::printError(
            QStringLiteral("cannot make a temporary directory: %1").arg(workspace.scratchError()));
        return tool::ExitFailed;
    }
    // The state is built only from the project's kits, preset source, user-kit limit and file
    // list.
    Workspace::State state;
    state.kits.presetKits = project.presetKits;
    state.kits.userKits = project.userKits;
    state.kits.presetKitFile = project.presetSource;
    state.kits.maxUserKits = quint8(project.maxUserKits());
    state.files = project.prcdFileList();
    // The shaped files as sound-library entries, where generation finds their shapes.
    if (!project.soundShapes.isEmpty()) {
        soundfilexml::strSoundGroup shaped;
        shaped.name = QStringLiteral("Project sounds");
        for (auto it = project.soundShapes.begin(); it != project.soundShapes.end(); ++it)
            shaped.items.append({libraryname::nameFromFile(it.key()), it.key(), it.value()});
        state.sounds.groups.append(shaped);
    }
    workspace.loadState(state);
    workspace.setMidiLibrary(project.midiLibrary);
    // The cache choice is applied before checkTrims, so its conversions also honour --no-cache.
    workspace.setCacheEnabled(!parser.isSet(noCache));
    // Trims are checked before generate, so a bad trim stops the build before the output is
    // written.
    if (!checkTrims(parsed.positional.at(0), project, workspace))
        return tool::ExitUsage;

    // Name notes are printed before the progress line starts.
    reportLatinNames(project);
    ProgressLine progress(out);
    // Generation reports its own problems through the prompter, so a failure adds no further line
    // here.
    const content::GenerationResult result = workspace.generate(out, &prompter, &progress);
    if (!result.ok)
        return tool::ExitFailed;
    content::reportGenerated(&prompter, &progress, out);
    return tool::ExitOk;
}
