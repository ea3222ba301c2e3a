// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workspace.h"

#include <QDir>

// Generation hands these tables and padFile to its context, so every run writes into the same
// objects.
Workspace::Workspace(const QString &scratchPrefix, QObject *parent)
    : QObject(parent),
      padFileStorage(new percussionpadfile),
      padFile(*padFileStorage),
      kitRecords(new kitRecord[prcd::kMaxKits]),
      padRecords(new padTableType[1]),
      scratch(tempfiles::folderTemplate(scratchPrefix))
{
    // Steps and parts travel through signals, also to queued connections and spies.
    qRegisterMetaType<Workspace::Parts>("Workspace::Parts");
    qRegisterMetaType<QSharedPointer<const Workspace::Step>>("QSharedPointer<const Workspace::Step>");
    qRegisterMetaType<KitSelector>("KitSelector");
    padFile.initFileChunk();
    // When the temporary directory could not be made, scratchPath stays empty, which tempPath and
    // hasScratchDirectory report.
    if (scratch.isValid())
        scratchPath = QDir::toNativeSeparators(scratch.path());
}

Workspace::~Workspace() = default;

// ----------------------------------------------------------------------- edits

Workspace::Edit::Edit(Workspace &ws, const QString &name) : w(ws)
{
    // Begin here and end in the destructor, so an operation that returns early still closes its
    // edit.
    w.beginEdit(name);
}

Workspace::Edit::~Edit()
{
    w.endEdit();
}

// An inner name is taken only when the outer edit had none: an unnamed Edit around a named
// "Rename" records "Rename".
void Workspace::beginEdit(const QString &name)
{
    // The outermost edit names the step; an inner one only joins it.
    if (openEdits++ == 0)
        editName = name;
    else if (editName.isEmpty())
        editName = name;
}

void Workspace::touchKit(KitSelector sel)
{
    // A captured kit list already holds every kit, and for the same kit the first copy, from
    // before the edit, is kept.
    if (pending.kitList)
        return;
    if (pending.kit && pending.kit->first == sel)
        return;
    if (pending.kit) {
        // A second kit: the step keeps the kit list instead.
        touchKitList();
        return;
    }
    // A selector that names no kit records nothing, so endEdit reports no change to it.
    if (const soundKit *kit = kitAt(sel))
        pending.kit = qMakePair(sel, *kit);
}

void Workspace::touchKitList()
{
    if (pending.kitList)
        return;
    KitList before = s.kits;
    // A kit already changed in this edit goes back to how it was.
    if (pending.kit) {
        const KitSelector sel = pending.kit->first;
        QVector<soundKit> &kits = sel.isUser() ? before.userKits : before.presetKits;
        if (sel.index() >= 0 && sel.index() < kits.size())
            kits[sel.index()] = pending.kit->second;
        pending.kit.reset();
    }
    pending.kitList = std::move(before);
}

void Workspace::touchCurrent()
{
    // The first touch wins, so the value kept is the one from the edit's start; later touches
    // change nothing.
    if (!pending.current)
        pending.current = s.current;
}

void Workspace::touchLibrary(bool midi)
{
    std::optional<LibraryList> &before = midi ? pending.midis : pending.sounds;
    if (!before)
        before = midi ? s.midis : s.sounds;
}

void Workspace::touchFiles()
{
    if (!pending.files)
        pending.files = s.files;
}

void Workspace::endEdit()
{
    if (--openEdits > 0)
        return;
    // The record is taken out and cleared before any signal, so an edit a slot opens starts from
    // nothing.
    workspacestate::Side before = std::move(pending);
    pending = workspacestate::Side();
    const QString name = editName;
    editName.clear();

    auto step = QSharedPointer<Step>::create();
    Parts changed;
    // A recorded kit list covers every kit, so a recorded single kit is only looked at without
    // one.
    if (before.kitList) {
        if (!workspacestate::sameKitList(*before.kitList, s.kits)) {
            changed |= Part::KitList;
            step->before.kitList = std::move(before.kitList);
            step->after.kitList = s.kits;
        }
    } else if (before.kit) {
        // A kit gone by the end of the edit (null) is not reported.
        const soundKit *now = kitAt(before.kit->first);
        if (now && !workspacestate::sameKit(before.kit->second, *now)) {
            changed |= Part::Kit;
            // After is filled before before.kit is moved out, since it reads the selector from it.
            step->after.kit = qMakePair(before.kit->first, *now);
            step->before.kit = std::move(before.kit);
        }
    }
    if (before.current && *before.current != s.current) {
        changed |= Part::CurrentKit;
        step->before.current = before.current;
        step->after.current = s.current;
    }
    // Each part counts as changed only when its value differs: touching a library and putting it
    // back reports nothing.
    if (before.sounds && !workspacestate::sameLibrary(*before.sounds, s.sounds)) {
        changed |= Part::SoundLibrary;
        step->before.sounds = std::move(before.sounds);
        step->after.sounds = s.sounds;
    }
    if (before.midis && !workspacestate::sameLibrary(*before.midis, s.midis)) {
        changed |= Part::MidiLibrary;
        step->before.midis = std::move(before.midis);
        step->after.midis = s.midis;
    }
    if (before.files && !workspacestate::sameFiles(*before.files, s.files)) {
        changed |= Part::DataFiles;
        step->before.files = std::move(before.files);
        step->after.files = s.files;
    }
    // No changed part means no signal and no step, however many parts were touched.
    if (!changed)
        return;
    step->parts = changed;
    // edited goes out for any changed edit; an unnamed one, or one changing only CurrentKit,
    // records no step.
    emit edited(changed);
    // Showing another kit is no edit of its own.
    if (!name.isEmpty() && (changed & ~Parts(Part::CurrentKit)))
        emit stepRecorded(step, name);
}

void Workspace::announce(Parts parts, const std::optional<KitSelector> &kit)
{
    if (parts & Part::KitList)
        emit kitListChanged();
    if ((parts & Part::Kit) && kit)
        emit kitChanged(*kit);
    if (parts & Part::CurrentKit)
        emit currentKitChanged(s.current);
    if (parts & Part::SoundLibrary)
        emit libraryChanged(false);
    if (parts & Part::MidiLibrary)
        emit libraryChanged(true);
    if (parts & Part::DataFiles)
        emit dataFilesChanged();
}

void Workspace::apply(const Step &step, bool before)
{
    // The side is written without an Edit, so undo and redo record no step, while edited still
    // reaches the store.
    const workspacestate::Side &side = before ? step.before : step.after;
    if (side.kitList)
        s.kits = *side.kitList;
    if (side.kit) {
        if (soundKit *kit = mutableKit(side.kit->first))
            *kit = side.kit->second;
    }
    if (side.current)
        s.current = *side.current;
    QStringList reshaped;
    if (side.sounds) {
        // The files whose shape the step puts back, for the views that show one.
        const QHash<QString, SoundShape> was = soundShapes();
        s.sounds = *side.sounds;
        const QHash<QString, SoundShape> now = soundShapes();
        // A file dropped from the map compares with a default-constructed shape, so it is listed
        // only when its shape differed from that.
        for (auto it = was.begin(); it != was.end(); ++it) {
            if (now.value(it.key()) != it.value())
                reshaped.append(it.key());
        }
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (!was.contains(it.key()))
                reshaped.append(it.key());
        }
    }
    if (side.midis)
        s.midis = *side.midis;
    if (side.files)
        s.files = *side.files;
    // Part signals go out first, then one soundShapeChanged per file, then edited.
    announce(step.parts, side.kit ? std::optional<KitSelector>(side.kit->first) : std::nullopt);
    for (const QString &file : reshaped)
        emit soundShapeChanged(file);
    emit edited(step.parts);
}

void Workspace::loadState(const State &state)
{
    s = state;
    // One mark per user kit: with three kits and one mark, two empty marks are added; surplus
    // marks are cut.
    s.kits.userMarks.resize(s.kits.userKits.size());
    const Parts all = Part::KitList | Part::CurrentKit | Part::SoundLibrary | Part::MidiLibrary
                      | Part::DataFiles;
    // No pending record is touched, so loading records no step.
    announce(all, std::nullopt);
    emit edited(all);
}

// ------------------------------------------------------------------ data files

QVector<strSoundOrMidiGroup> Workspace::midiLibrary() const
{
    QVector<strSoundOrMidiGroup> groups;
    groups.reserve(s.midis.groups.size());
    for (const soundfilexml::strSoundGroup &group : s.midis.groups) {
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
    // An unnamed Edit: on its own it only emits edited, inside a named edit it joins that step.
    const Edit edit(*this);
    // The list is recorded before it is cleared, so the step keeps the old groups.
    touchLibrary(true);
    s.midis.groups.clear();
    for (const strSoundOrMidiGroup &group : groups) {
        soundfilexml::strSoundGroup record;
        record.name = group.name;
        for (const strSoundOrMidiItem &item : group.items)
            record.items.append({item.name, item.file});
        s.midis.groups.append(record);
    }
    // libraryChanged goes out now; edited follows when edit is destroyed on return.
    emit libraryChanged(true);
}

void Workspace::addImportedFile(const READ_PRCD_FILE &record)
{
    const Edit edit(*this);
    const int presets = record.content.presetKitCount;
    // Only 1 to 49 preset kits set the limit, leaving the user prcd::kMaxKits minus that count;
    // other counts leave the kit list untouched.
    if (presets >= 1 && presets <= 49) {
        touchKitList();
        s.kits.maxUserKits = quint8(prcd::kMaxKits - presets);
        emit kitListChanged();
    }
    touchFiles();
    s.files.append(record);
    emit dataFilesChanged();
}

ConversionCache *Workspace::cache()
{
    // Null when turned off by the setting or the environment; otherwise made once and kept.
    if (!cacheEnabled || ConversionCache::disabledByEnvironment())
        return nullptr;
    if (!conversionCache)
        conversionCache = std::make_unique<ConversionCache>();
    return conversionCache.get();
}

void Workspace::preconvertSounds(const QStringList &files)
{
    ConversionCache *c = cache();
    // Nothing is queued without a cache, files or a converter program; the preconverter is made
    // once, so its signals are connected once.
    if (!c || files.isEmpty() || !generationMedia.converterProgram)
        return;
    if (!preconverter) {
        preconverter = std::make_unique<Preconverter>(c, generationMedia.converterProgram);
        connect(preconverter.get(), &Preconverter::failed, this, &Workspace::soundUnconvertible);
        connect(preconverter.get(), &Preconverter::converted, this, &Workspace::soundConverted);
    }
    preconverter->add(files, soundShapes());
}

void Workspace::convertAgain(const QStringList &files)
{
    QStringList held;
    for (const QString &file : files) {
        // Only files still referenced in the sound list are queued again.
        if (findEntry(false, file).first >= 0)
            held.append(file);
    }
    preconvertSounds(held);
}

void Workspace::setUpContext(ContentContext &c) const
{
    c.presetKitFile = s.kits.presetKitFile;
    c.maxUserKits = s.kits.maxUserKits;
    c.tempPath = scratchPath;
    c.midiLibrary = midiLibrary();
    c.media = generationMedia;
    c.soundShapes = soundShapes();
}

// ------------------------------------------------------------------ generation

Workspace::Generation::Generation(Workspace &ws)
    : presetKits(ws.s.kits.presetKits),
      userKits(ws.s.kits.userKits),
      files(ws.s.files),
      c(presetKits, userKits, files, sounds, midis, ws.padFile, ws.kitTable(), ws.padTable())
{
    // c is the last member, so the copies it binds to exist before it; the pad file and tables are
    // the workspace's own.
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
    // new rather than make_unique, since the constructor is private and only Workspace is a
    // friend.
    std::unique_ptr<Generation> run(new Generation(*this));
    run->c.prompter = prompter;
    run->c.cancel = cancel;
    return run;
}

void Workspace::finishGeneration(const Generation &run)
{
    const Edit edit(*this);
    // Both parts are recorded before the run's copies replace them, so the edit reports and can
    // undo the change.
    touchKitList();
    touchFiles();
    s.kits.presetKits = run.presetKits;
    s.kits.userKits = run.userKits;
    s.files = run.files;
    collectedSounds = run.sounds;
    collectedMidis = run.midis;
    emit kitListChanged();
    emit dataFilesChanged();
}

void Workspace::forgetOverwrittenFile(const QString &path, bool kitsFromIt)
{
    const Edit edit(*this);
    // Everything runs in one Edit: kits emptied, one NewKit added and the file forgotten from both
    // lists close as one edited signal.
    if (kitsFromIt) {
        touchKitList();
        s.kits.presetKits.clear();
        s.kits.userKits.clear();
        s.kits.userMarks.clear();
        s.kits.presetKitFile.clear();
        emit kitListChanged();
        addNewKit(QStringLiteral("NewKit"));
    }
    forgetDataFile(false, path);
    forgetDataFile(true, path);
}

content::GenerationResult Workspace::generate(const QString &chosenPath, Prompter *prompter,
                                              GenerationProgress *progress,
                                              const std::atomic_bool *cancel)
{
    std::unique_ptr<Generation> generation = beginGeneration(prompter, cancel);
    const content::GenerationResult result = generation->run(chosenPath, progress);
    // A failed or cancelled run skips finishGeneration; the run worked on copies, so kits and
    // files are as before.
    if (result.ok)
        finishGeneration(*generation);
    return result;
}
