#include "app/workspace.h"

#include "kits/workspacefile.h"

#include <QDir>

Workspace::Workspace(const QString &scratchPrefix, QObject *parent)
    : QObject(parent),
      padFileStorage(new percussionpadfile),
      padFile(*padFileStorage),
      kitRecords(new kitRecord[prcd::kMaxKits]),
      padRecords(new padTableType[1]),
      scratch(tempfiles::folderTemplate(scratchPrefix))
{
    // restored() carries a state, also to queued connections and spies.
    qRegisterMetaType<Workspace::State>("Workspace::State");
    padFile.initFileChunk();
    if (scratch.isValid())
        scratchPath = QDir::toNativeSeparators(scratch.path());
}

Workspace::~Workspace() = default;

QVector<strSoundOrMidiGroup> Workspace::midiLibrary() const
{
    QVector<strSoundOrMidiGroup> groups;
    groups.reserve(midiGroups.size());
    for (const soundfilexml::strSoundGroup &group : midiGroups) {
        strSoundOrMidiGroup out;
        out.name = group.name;
        for (const soundfilexml::strSoundItem &item : group.items)
            out.items.append({item.name, item.file});
        groups.append(out);
    }
    return groups;
}

void Workspace::setMidiLibrary(const QVector<strSoundOrMidiGroup> &groups)
{
    midiGroups.clear();
    for (const strSoundOrMidiGroup &group : groups) {
        soundfilexml::strSoundGroup record;
        record.name = group.name;
        for (const strSoundOrMidiItem &item : group.items)
            record.items.append({item.name, item.file});
        midiGroups.append(record);
    }
}

void Workspace::addImportedFile(const READ_PRCD_FILE &record)
{
    const int presets = record.content.presetKitCount;
    if (presets >= 1 && presets <= 49)
        maxUserKits = quint8(prcd::kMaxKits - presets);
    prcdFileList.append(record);
}

ConversionCache *Workspace::cache()
{
    if (!cacheEnabled || ConversionCache::disabledByEnvironment())
        return nullptr;
    if (!conversionCache)
        conversionCache = std::make_unique<ConversionCache>();
    return conversionCache.get();
}

void Workspace::preconvertSounds(const QStringList &files)
{
    ConversionCache *c = cache();
    if (!c || files.isEmpty() || !generationMedia.converterProgram)
        return;
    if (!preconverter) {
        preconverter = std::make_unique<Preconverter>(c, generationMedia.converterProgram);
        connect(preconverter.get(), &Preconverter::failed, this, &Workspace::soundUnconvertible);
        connect(preconverter.get(), &Preconverter::converted, this, &Workspace::soundConverted);
    }
    preconverter->add(files);
}

void Workspace::setUpContext(ContentContext &c) const
{
    c.presetKitFile = presetKitFile;
    c.maxUserKits = maxUserKits;
    c.tempPath = scratchPath;
    c.midiLibrary = midiLibrary();
    c.media = generationMedia;
}

ContentContext Workspace::contentContext(Prompter *prompter)
{
    ContentContext c(presetKits, userKits, prcdFileList, userSoundInfo, userMidiInfo, padFile,
                     kitTable(), padTable());
    setUpContext(c);
    c.prompter = prompter;
    return c;
}

// ------------------------------------------------------------------ generation

Workspace::Generation::Generation(Workspace &ws)
    : presetKits(ws.presetKits),
      userKits(ws.userKits),
      files(ws.prcdFileList),
      c(presetKits, userKits, files, sounds, midis, ws.padFile, ws.kitTable(), ws.padTable())
{
    ws.setUpContext(c);
    c.cache = ws.cache();
    c.batches = ws.generationBatches;
}

content::GenerationResult Workspace::Generation::run(const QString &chosenPath,
                                                     GenerationProgress *progress)
{
    return content::generateDataFile(c, chosenPath, progress);
}

std::unique_ptr<Workspace::Generation> Workspace::beginGeneration(Prompter *prompter,
                                                                  const std::atomic_bool *cancel)
{
    std::unique_ptr<Generation> run(new Generation(*this));
    run->c.prompter = prompter;
    run->c.cancel = cancel;
    return run;
}

void Workspace::finishGeneration(const Generation &run)
{
    presetKits = run.presetKits;
    userKits = run.userKits;
    prcdFileList = run.files;
    userSoundInfo = run.sounds;
    userMidiInfo = run.midis;
}

content::GenerationResult Workspace::generate(const QString &chosenPath, Prompter *prompter,
                                              GenerationProgress *progress,
                                              const std::atomic_bool *cancel)
{
    std::unique_ptr<Generation> generation = beginGeneration(prompter, cancel);
    const content::GenerationResult result = generation->run(chosenPath, progress);
    if (result.ok)
        finishGeneration(*generation);
    return result;
}

// ----------------------------------------------------------------------- state

namespace {

bool sameGroups(const QVector<soundfilexml::strSoundGroup> &a,
                const QVector<soundfilexml::strSoundGroup> &b)
{
    if (a.size() != b.size())
        return false;
    for (int g = 0; g < a.size(); ++g) {
        if (a.at(g).name != b.at(g).name || a.at(g).items.size() != b.at(g).items.size())
            return false;
        for (int i = 0; i < a.at(g).items.size(); ++i) {
            if (a.at(g).items.at(i).name != b.at(g).items.at(i).name
                || a.at(g).items.at(i).file != b.at(g).items.at(i).file)
                return false;
        }
    }
    return true;
}

// The kit list in the workspace file's form, which holds every field of every kit.
QByteArray kitBytes(const Workspace::State &s)
{
    return workspacefile::serialise(s.kitList());
}

QStringList fileNames(const QVector<READ_PRCD_FILE> &files)
{
    QStringList names;
    for (const READ_PRCD_FILE &f : files)
        names.append(f.fileName);
    return names;
}

} // namespace

workspacefile::Workspace Workspace::State::kitList() const
{
    workspacefile::Workspace file;
    file.presetKits = presetKits;
    file.userKits = userKits;
    file.userMarks = userMarks;
    file.userMarks.resize(userKits.size());
    file.userGroup = userGroup || !userKits.isEmpty();
    file.presetKitFile = presetKitFile;
    file.maxUserKits = maxUserKits;
    file.currentKit = curKit;
    return file;
}

bool Workspace::State::sameAs(const State &other) const
{
    return presetSoundGroup == other.presetSoundGroup && presetMidiGroup == other.presetMidiGroup
           && sameGroups(soundGroups, other.soundGroups) && sameGroups(midiGroups, other.midiGroups)
           && fileNames(prcdFileList) == fileNames(other.prcdFileList)
           && kitBytes(*this) == kitBytes(other);
}

Workspace::State Workspace::state() const
{
    State s;
    s.presetKits = presetKits;
    s.userKits = userKits;
    // Edits change kits through pointers into the workspace's vectors: the
    // state keeps a copy of its own, not a share of those.
    s.presetKits.detach();
    s.userKits.detach();
    s.userMarks = userMarks;
    s.userGroup = userGroup;
    s.curKit = curKit;
    s.presetKitFile = presetKitFile;
    s.maxUserKits = maxUserKits;
    s.soundGroups = soundGroups;
    s.midiGroups = midiGroups;
    s.presetSoundGroup = presetSoundGroup;
    s.presetMidiGroup = presetMidiGroup;
    s.prcdFileList = prcdFileList;
    return s;
}

void Workspace::restore(const State &s)
{
    presetKits = s.presetKits;
    userKits = s.userKits;
    userMarks = s.userMarks;
    userGroup = s.userGroup;
    curKit = s.curKit;
    presetKitFile = s.presetKitFile;
    maxUserKits = s.maxUserKits;
    soundGroups = s.soundGroups;
    midiGroups = s.midiGroups;
    presetSoundGroup = s.presetSoundGroup;
    presetMidiGroup = s.presetMidiGroup;
    prcdFileList = s.prcdFileList;
    emit restored(s);
    emit kitsChanged();
    emit libraryChanged(false);
    emit libraryChanged(true);
}
