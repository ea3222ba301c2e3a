#ifndef WORKSPACE_H
#define WORKSPACE_H

// The editor's state, owned in one place and free of widgets: the preset and
// user kits, the two library lists, the data files loaded, the preset source
// and the scratch directory of the run, with the operations on them that need
// no window. The main window shows this state and edits it; the command-line
// tool fills one from a project and generates from it with the same code.

#include "app/prompter.h"
#include "app/tempfiles.h"
#include "content/contentcontext.h"
#include "content/contentrecords.h"
#include "content/exportentries.h"
#include "content/generate.h"
#include "content/mediatools.h"
#include "content/preconverter.h"
#include "content/soundconversion.h"
#include "datafile/percussionpadfile.h"
#include "kits/kitselector.h"
#include "kits/soundkit.h"
#include "kits/workspacefile.h"
#include "library/librarynaming.h"
#include "library/libraryrecords.h"
#include "library/removalplan.h"
#include "library/soundfilexml.h"
#include "media/conversioncache.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <memory>

class Workspace : public QObject
{
    Q_OBJECT

    // Large (entry storage), so on the heap; first, so padFile can bind to it.
    std::unique_ptr<percussionpadfile> padFileStorage;

public:
    // scratchPrefix names the scratch directory made under the system's
    // temporary directory ("padsmith" for the window).
    explicit Workspace(const QString &scratchPrefix = QStringLiteral("padsmith"),
                       QObject *parent = nullptr);
    ~Workspace() override;

    // ------------------------------------------------------------------ kits
    QVector<soundKit> presetKits;
    QVector<soundKit> userKits;
    // The kit on the pad board.
    KitSelector curKit = KitSelector::preset(0);
    // The data file the preset kits came from; empty without one.
    QString presetKitFile;
    quint8 maxUserKits = 20;
    // One mark per user kit: "*" for a kit taken from a data file.
    QVector<QString> userMarks;
    // False once the user removed the "User Kit" group itself.
    bool userGroup = true;

    // The edits of the kit list. Each returns false when nothing changed;
    // the window shows the result.
    // The kit on the board, or null.
    soundKit *currentKit();
    // Appends a user kit with its mark; returns its row.
    int addUserKit(const soundKit &kit, const QString &mark);
    bool renameUserKit(int row, const QString &name);
    bool removeUserKit(int row);
    // Removes the preset or the user group with its kits.
    void removeKitGroup(bool preset);
    // Moves a user kit one place up (step -1) or down (+1), mark and all.
    bool moveUserKit(int row, int step);
    // Clears the sounds, or the songs, of every pad of the kit on the board.
    bool clearPage(bool sounds);
    // A library entry dropped on a pad of the kit on the board; `cleared`
    // receives the other pads a song left.
    bool dropOnPad(int pad, const QString &name, const QString &file, bool sound,
                   QVector<int> *cleared = nullptr);

    // --------------------------------------------------------------- library
    // The two lists in list order, as they are saved and generated from.
    QVector<soundfilexml::strSoundGroup> soundGroups;
    QVector<soundfilexml::strSoundGroup> midiGroups;
    // The group holding the built-in entries of the last preset import.
    QString presetSoundGroup;
    QString presetMidiGroup;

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
    // entries enter it (see AddEntries).
    LibraryAddition addEntries(bool midi, const strSoundOrMidiGroup &batch, AddEntries mode);
    // A group renamed to `typed`: checked against the other groups and
    // stored when accepted.
    libraryname::GroupRename renameLibraryGroup(bool midi, int row, const QString &typed);
    // An entry renamed: checked against the naming rules and stored when
    // there is no problem.
    libraryname::EntryNameProblem renameLibraryEntry(bool midi, int group, int entry,
                                                     const QString &name);
    // The new name of a library entry on the pads that use its file (of the
    // kit on the board); true when a pad changed.
    bool renameOnPads(bool midi, const QString &file, const QString &name);
    // Removes the group of the previous preset import, which was put at row 0;
    // a row 0 of another name is left alone rather than losing a user's
    // group. The name is forgotten either way. Returns whether row 0 went.
    bool removePresetGroup(bool midi);
    // A data file was written over: the groups whose first entry lies in it
    // leave the lists (their rows, last first, are returned), a preset group
    // among them is forgotten, and the file is no longer loaded.
    QVector<int> forgetDataFile(bool midi, const QString &path);
    // Takes the planned rows out of a list (entries, then groups); a removed
    // preset group is forgotten. Returns the references of the entries gone.
    QStringList removeLibraryRows(bool midi, const libraryremoval::Plan &plan);
    // The list and its preset group name.
    QVector<soundfilexml::strSoundGroup> &libraryList(bool midi) { return midi ? midiGroups : soundGroups; }
    QString &presetGroup(bool midi) { return midi ? presetMidiGroup : presetSoundGroup; }

    // The MIDI library as generation reads it: per group, (name, reference).
    QVector<strSoundOrMidiGroup> midiLibrary() const;
    void setMidiLibrary(const QVector<strSoundOrMidiGroup> &groups);

    // ------------------------------------------------------------ data files
    QVector<READ_PRCD_FILE> prcdFileList;
    // Keeps a data file read by the kit import; its preset kits leave the
    // rest of the file's 50 kits to the user.
    void addImportedFile(const READ_PRCD_FILE &record);
    // The working data-file object and its kit and pad tables.
    percussionpadfile &padFile;
    kitRecord *kitTable() const { return kitRecords.get(); }
    padTableType *padTable() const { return padRecords.get(); }
    // The sounds and songs the last generation collected, in file order.
    QVector<SOUND_LIST_INFO> userSoundInfo;
    QVector<SOUND_LIST_INFO> userMidiInfo;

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
    Preconverter *preconversion() const { return preconverter.get(); }

    // The state collection and generation work on, bound to this workspace.
    ContentContext contentContext(Prompter *prompter);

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
    // Runs the whole generation here, for callers without a window.
    content::GenerationResult generate(const QString &chosenPath, Prompter *prompter,
                                       GenerationProgress *progress,
                                       const std::atomic_bool *cancel = nullptr);

    // Exports library rows (sounds as WAV, songs as MIDI files) into outDir,
    // reading entries of data files from the files loaded; returns the files
    // written.
    QStringList exportEntries(const QVector<content::ExportRow> &rows, bool midi,
                              const QString &outDir, Prompter *prompter) const;

    // ----------------------------------------------------------------- state
    // Everything an edit of kits or library can change, as values: what undo
    // goes back to.
    struct State {
        QVector<soundKit> presetKits;
        QVector<soundKit> userKits;
        QVector<QString> userMarks;
        bool userGroup = true;
        KitSelector curKit = KitSelector::preset(0);
        QString presetKitFile;
        quint8 maxUserKits = 20;
        QVector<soundfilexml::strSoundGroup> soundGroups;
        QVector<soundfilexml::strSoundGroup> midiGroups;
        QString presetSoundGroup;
        QString presetMidiGroup;
        QVector<READ_PRCD_FILE> prcdFileList;

        // Kits, library and the data files loaded (by name) are the same.
        bool sameAs(const State &other) const;
        // The kit list as the workspace file keeps it.
        workspacefile::Workspace kitList() const;
    };
    State state() const;
    // Puts a state back and announces it with restored().
    void restore(const State &state);

signals:
    // The operations above report what they changed: the kit list (kits,
    // pads, marks) or a library list.
    void kitsChanged();
    void libraryChanged(bool midi);
    void soundConverted(const QString &file);
    void soundUnconvertible(const QString &file, const QString &reason);
    // A state was put back as a whole (undo, redo): every view redraws.
    void restored(const Workspace::State &state);

private:
    // The settings collection and generation read, into a context bound to
    // this workspace's records or to copies of them.
    void setUpContext(ContentContext &c) const;

    std::unique_ptr<kitRecord[]> kitRecords;
    std::unique_ptr<padTableType[]> padRecords;
    QTemporaryDir scratch;
    QString scratchPath;
    bool cacheEnabled = true;
    // In this order, so the background work ends before its cache goes.
    std::unique_ptr<ConversionCache> conversionCache;
    std::unique_ptr<Preconverter> preconverter;
};

Q_DECLARE_METATYPE(Workspace::State)

#endif // WORKSPACE_H
