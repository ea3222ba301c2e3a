// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSPACE_H
#define WORKSPACE_H

// The editor's state, owned in one place and free of widgets: the preset and
// user kits, the two library lists, the data files loaded, the preset source
// and the scratch directory of the run, with the operations on them. The
// workspace is the only writer of its state: every change is one of the
// operations below, and each reports what it changed through the signals,
// which the views and the store follow. The command-line tool fills one
// from a project and generates from it with the same code.

#include "app/prompter.h"
#include "app/tempfiles.h"
#include "app/workspacestate.h"
#include "content/contentcontext.h"
#include "content/contentrecords.h"
#include "content/exportentries.h"
#include "content/generate.h"
#include "content/mediatools.h"
#include "content/preconverter.h"
#include "content/soundconversion.h"
#include "datafile/percussionpadfile.h"
#include "kits/kitlist.h"
#include "kits/kitselector.h"
#include "kits/padedit.h"
#include "kits/soundkit.h"
#include "library/librarynaming.h"
#include "library/libraryrecords.h"
#include "library/removalplan.h"
#include "library/soundfilexml.h"
#include "media/conversioncache.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <memory>
#include <optional>

namespace missingfiles {
struct Relink;
}

class Workspace : public QObject
{
    Q_OBJECT

    // Large (entry storage), so on the heap; first, so padFile can bind to it.
    std::unique_ptr<percussionpadfile> padFileStorage;

public:
    using State = workspacestate::State;
    using KitList = workspacestate::KitList;
    using LibraryList = workspacestate::LibraryList;
    using Parts = workspacestate::Parts;
    using Part = workspacestate::Part;
    using Step = workspacestate::Step;

    // scratchPrefix names the scratch directory made under the system's
    // temporary directory ("padsmith" for the window).
    explicit Workspace(const QString &scratchPrefix = QStringLiteral("padsmith"),
                       QObject *parent = nullptr);
    ~Workspace() override;

    // --------------------------------------------------------------- edits
    // Operations called while an Edit is open join it; the others are an
    // edit each. When the outermost edit closes, `edited` names the parts
    // that changed, and a named edit that changed more than the kit on the
    // board is offered to the history as one step (stepRecorded).
    class Edit
    {
    public:
        Edit(Workspace &ws, const QString &name = QString());
        ~Edit();
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;

    private:
        Workspace &w;
    };
    bool editOpen() const { return openEdits > 0; }
    // Puts back the side `before` (undo) or after (redo) of a step.
    void apply(const Step &step, bool before);
    // Replaces the whole state (start-up, a project of the tool). No step.
    void loadState(const State &state);
    const State &state() const { return s; }

    // ------------------------------------------------------------------ kits
    const QVector<soundKit> &presetKits() const { return s.kits.presetKits; }
    const QVector<soundKit> &userKits() const { return s.kits.userKits; }
    // One mark per user kit: "*" for a kit taken from a data file.
    const QVector<QString> &userMarks() const { return s.kits.userMarks; }
    // False once the user removed the "User Kit" group itself.
    bool userGroup() const { return s.kits.userGroup; }
    // The data file the preset kits came from; empty without one.
    const QString &presetKitFile() const { return s.kits.presetKitFile; }
    quint8 maxUserKits() const { return s.kits.maxUserKits; }
    // The kit on the pad board, and the kit it names (or null).
    KitSelector curKit() const { return s.current; }
    const soundKit *currentKit() const;
    const soundKit *kitAt(KitSelector sel) const;

    // The kit on the board. A selector that names no kit empties the board.
    void selectKit(KitSelector sel);
    // Appends a user kit with its mark; returns its row.
    int addUserKit(const soundKit &kit, const QString &mark);
    // A new user kit with the defaults and `name`, shown on the board.
    int addNewKit(const QString &name);
    bool renameUserKit(int row, const QString &name);
    bool removeUserKit(int row);
    // Removes the preset or the user group with its kits.
    void removeKitGroup(bool preset);
    // Moves a user kit one place up (step -1) or down (+1), mark and all.
    bool moveUserKit(int row, int step);
    // Replaces one kit as a whole.
    bool setKit(KitSelector sel, const soundKit &kit);
    // Takes kits from a data-file object: the preset group is replaced, user
    // kits are appended (marked or not).
    void takeKits(const percussionpadfile &file, kitlist::KitSources sources);

    // Edits of the kit on the board. Each returns false when nothing changed.
    // Clears the sounds, or the songs, of every pad.
    bool clearPage(bool sounds);
    // A library entry dropped on a pad; `cleared` receives the other pads a
    // song left.
    bool dropOnPad(int pad, const QString &name, const QString &file, bool sound,
                   QVector<int> *cleared = nullptr);
    // One pad: a slot cleared, the page cleared, or content pasted.
    enum class PadEdit { ClearSoundA, ClearSoundB, ClearSong, ClearPad, ClearPage, Paste };
    bool editPad(int pad, PadEdit edit, bool soundPage = true,
                 const padedit::PadContent *pasted = nullptr);
    // Moves (copy false) or copies the content of pad `from` onto pad `to`.
    bool transferPad(int from, int to, bool copy);

    // --------------------------------------------------------------- library
    // The two lists in list order, as they are saved and generated from.
    const QVector<soundfilexml::strSoundGroup> &soundGroups() const { return s.sounds.groups; }
    const QVector<soundfilexml::strSoundGroup> &midiGroups() const { return s.midis.groups; }
    const QVector<soundfilexml::strSoundGroup> &libraryList(bool midi) const
    {
        return midi ? s.midis.groups : s.sounds.groups;
    }
    // The group holding the built-in entries of the last preset import.
    const QString &presetGroup(bool midi) const
    {
        return midi ? s.midis.presetGroup : s.sounds.presetGroup;
    }

    // What an add to a library list did: the group that received the
    // entries (made at groupRow when newGroup) and the entries appended.
    struct LibraryAddition {
        int groupRow = -1;          // -1: nothing was added
        bool newGroup = false;
        QString groupKey;
        bool locked = false;        // entries of the preset group keep their names
        QVector<soundfilexml::strSoundItem> entries;
        QStringList filesOnDisk;    // plain sound files among them
    };
    // Adds a batch of entries to the sound or MIDI list in one of the ways
    // entries enter it (see AddEntries). Plain sound files are converted
    // ahead of time.
    LibraryAddition addEntries(bool midi, const strSoundOrMidiGroup &batch, AddEntries mode);
    // An empty group at the end; -1 when a group of that name exists.
    int addLibraryGroup(bool midi, const QString &name);
    // A group renamed to `typed`: checked against the other groups and
    // stored when accepted.
    libraryname::GroupRename renameLibraryGroup(bool midi, int row, const QString &typed);
    // An entry renamed: checked against the naming rules and stored when
    // there is no problem; the pads that use it take the new name.
    libraryname::EntryNameProblem renameLibraryEntry(bool midi, int group, int entry,
                                                     const QString &name);
    // The new name of a library entry on the pads that use its file (of
    // every kit); true when the kit on the board changed.
    bool renameOnPads(bool midi, const QString &file, const QString &name);
    // Removes the group of the previous preset import, which was put at row 0;
    // a row 0 of another name is left alone rather than losing a user's
    // group. The name is forgotten either way. Returns whether row 0 went.
    bool removePresetGroup(bool midi);
    // A data file was written over: the groups whose first entry lies in it
    // leave the lists, a preset group among them is forgotten, and the file
    // is no longer loaded. Returns the rows removed, last first.
    QVector<int> forgetDataFile(bool midi, const QString &path);
    // Takes the planned rows out of a list (entries, then groups); a removed
    // preset group is forgotten. Returns the references of the entries gone.
    QStringList removeLibraryRows(bool midi, const libraryremoval::Plan &plan);
    // The entry whose reference is `file` (preferring group `group`), as
    // (group, entry), or (-1, -1).
    QPair<int, int> findEntry(bool midi, const QString &file, int group = -1) const;
    int findGroup(bool midi, const QString &key) const;

    // How the sound library's `file` is shaped on its way in (every entry of
    // the file shares one shape); the default shape when no entry has one.
    SoundShape soundShape(const QString &file) const;
    // Sets the shape of every sound entry of each file, as one edit;
    // soundShapeChanged for each file whose shape changed.
    void setSoundShapes(const QHash<QString, SoundShape> &shapes);
    // Every shaped file of the sound library with its shape.
    QHash<QString, SoundShape> soundShapes() const;
    // The samples (48000 Hz mono 16-bit) of a sound file as its shape makes
    // them, from the conversion cache or converted now (and kept there):
    // what a play button plays and the level read-outs measure. On the
    // owner's thread (it reads the state); for a worker thread, take
    // soundShape(file), cache() and generationMedia.converterProgram() here
    // and call content::shapedPcm (content/shapedsound.h) there.
    std::optional<QByteArray> shapedSound(const QString &file, QString *error = nullptr,
                                          const std::atomic_bool *cancel = nullptr);
    // The size of those samples when the cache holds them; nothing (and
    // nothing started) otherwise.
    std::optional<qint64> convertedSoundBytes(const QString &file);

    // The MIDI library as generation reads it: per group, (name, reference).
    QVector<strSoundOrMidiGroup> midiLibrary() const;
    void setMidiLibrary(const QVector<strSoundOrMidiGroup> &groups);

    // -------------------------------------------------------------- delivery
    // A set merged in: the kit list and both library lists replaced by the
    // merged ones at once, so the import is one step. The board keeps its
    // kit when it is still there.
    void mergeSet(const KitList &kits, const QVector<soundfilexml::strSoundGroup> &sounds,
                  const QVector<soundfilexml::strSoundGroup> &midis);
    // Points every reference to a missing file of the plan at the file found
    // (kits, preset source and both lists); returns the references changed.
    int relinkFiles(const QVector<missingfiles::Relink> &plan);

    // ------------------------------------------------------------ data files
    const QVector<READ_PRCD_FILE> &prcdFileList() const { return s.files; }
    // Keeps a data file read by the kit import; its preset kits leave the
    // rest of the file's 50 kits to the user.
    void addImportedFile(const READ_PRCD_FILE &record);
    // A data file read as a library source: its entries become a group of
    // their own and the file is kept for them.
    void addDataFileSource(bool midi, const READ_PRCD_FILE &record);
    // Imports a data file as the Import button does: the file read through
    // the one reader, its kits and its library groups. False (after the
    // message) when the file was refused.
    bool importDataFile(const QString &path, bool takePresetKits, bool takeUserKits,
                        Prompter *prompter);
    // The working data-file object and its kit and pad tables.
    percussionpadfile &padFile;
    kitRecord *kitTable() const { return kitRecords.get(); }
    padTableType *padTable() const { return padRecords.get(); }
    // The sounds and songs the last generation collected, in file order.
    const QVector<SOUND_LIST_INFO> &userSoundInfo() const { return collectedSounds; }
    const QVector<SOUND_LIST_INFO> &userMidiInfo() const { return collectedMidis; }

    // ------------------------------------------------------------ scratch dir
    // Empty when the directory could not be made.
    QString tempPath() const { return scratchPath; }
    bool hasScratchDirectory() const { return !scratchPath.isEmpty(); }
    QString scratchError() const { return scratch.errorString(); }

    // ------------------------------------------------------------ generation
    // The converter and MIDI writer generation uses; tests may replace them.
    MediaTools generationMedia = MediaTools::standard();
    content::BatchLimits generationBatches;
    // The conversion cache, made on first use; null when PADSMITH_NO_CACHE
    // turns it off.
    ConversionCache *cache();
    void setCacheEnabled(bool enabled) { cacheEnabled = enabled; }
    // Queues plain audio files of the sound library for conversion ahead of
    // generation, at low priority; reported by soundConverted and
    // soundUnconvertible.
    void preconvertSounds(const QStringList &files);
    // The sound library's files among these (changed since the converter
    // failed on them) are queued again.
    void convertAgain(const QStringList &files);
    Preconverter *preconversion() const { return preconverter.get(); }

    // One generation on copies of the kits and loaded files: a run that
    // fails or is cancelled leaves the workspace as it was. Begin on the
    // owner's thread, run anywhere, finish on the owner's thread.
    class Generation
    {
    public:
        content::GenerationResult run(const QString &chosenPath, GenerationProgress *progress);
        ContentContext &context() { return c; }

    private:
        friend class Workspace;
        explicit Generation(Workspace &ws);
        QVector<soundKit> presetKits;
        QVector<soundKit> userKits;
        QVector<READ_PRCD_FILE> files;
        QVector<SOUND_LIST_INFO> sounds;
        QVector<SOUND_LIST_INFO> midis;
        ContentContext c;
    };
    std::unique_ptr<Generation> beginGeneration(Prompter *prompter, const std::atomic_bool *cancel);
    // Takes over what a successful run renumbered and collected.
    void finishGeneration(const Generation &run);
    // A generation wrote over `path`, a data file the kits or the library
    // were read from: what was read from the old one goes (the kits too,
    // when `kitsFromIt`, leaving one "NewKit").
    void forgetOverwrittenFile(const QString &path, bool kitsFromIt);
    // Runs the whole generation here, for callers without a window.
    content::GenerationResult generate(const QString &chosenPath, Prompter *prompter,
                                       GenerationProgress *progress,
                                       const std::atomic_bool *cancel = nullptr);

    // Exports library rows (sounds as WAV, songs as MIDI files) into outDir,
    // reading entries of data files from the files loaded; returns the files
    // written.
    QStringList exportEntries(const QVector<content::ExportRow> &rows, bool midi,
                              const QString &outDir, Prompter *prompter) const;

signals:
    // What changed. The pads (or name) of one kit:
    void kitChanged(KitSelector kit);
    // Kits added, removed, moved or renamed, their marks and groups, the
    // preset source or the user-kit limit:
    void kitListChanged();
    // The kit on the board:
    void currentKitChanged(KitSelector kit);
    // The groups or entries of a library list:
    void libraryChanged(bool midi);
    // One name of a library list (entry -1: the group's):
    void libraryRenamed(bool midi, int group, int entry);
    // The shape of a sound file (soundShape) changed:
    void soundShapeChanged(const QString &file);
    // The data files loaded:
    void dataFilesChanged();
    // The outermost edit closed with these parts changed (the store writes
    // them, the capacity line counts them).
    void edited(Workspace::Parts parts);
    // A named edit that changed the state, for the undo history.
    void stepRecorded(QSharedPointer<const Workspace::Step> step, const QString &name);

    void soundConverted(const QString &file);
    void soundUnconvertible(const QString &file, const QString &reason);

private:
    friend class Edit;
    void beginEdit(const QString &name);
    void endEdit();
    // Called by the operations before they change a part; the state before
    // is kept for the step and for telling what changed.
    void touchKit(KitSelector sel);
    void touchKitList();
    void touchCurrent();
    void touchLibrary(bool midi);
    void touchFiles();
    soundKit *mutableKit(KitSelector sel);
    QVector<soundfilexml::strSoundGroup> &groupsOf(bool midi) { return midi ? s.midis.groups : s.sounds.groups; }
    QString &presetGroupOf(bool midi) { return midi ? s.midis.presetGroup : s.sounds.presetGroup; }
    // Announces parts that changed, each with its signal.
    void announce(Parts parts, const std::optional<KitSelector> &kit);

    // The settings collection and generation read, into a context.
    void setUpContext(ContentContext &c) const;

    State s;
    QVector<SOUND_LIST_INFO> collectedSounds;
    QVector<SOUND_LIST_INFO> collectedMidis;

    // The edit under way: its name and what its parts were before.
    int openEdits = 0;
    QString editName;
    workspacestate::Pending pending;

    std::unique_ptr<kitRecord[]> kitRecords;
    std::unique_ptr<padTableType[]> padRecords;
    QTemporaryDir scratch;
    QString scratchPath;
    bool cacheEnabled = true;
    // In this order, so the background work ends before its cache goes.
    std::unique_ptr<ConversionCache> conversionCache;
    std::unique_ptr<Preconverter> preconverter;
};

Q_DECLARE_METATYPE(Workspace::Parts)
Q_DECLARE_METATYPE(QSharedPointer<const Workspace::Step>)

#endif // WORKSPACE_H
