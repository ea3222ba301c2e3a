// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workspacestore.h"

#include "app/damagedfile.h"
#include "app/datafilerecord.h"
#include "app/regularfile.h"
#include "content/importfile.h"
#include "datafile/prcdread.h"
#include "app/windowtext.h"
#include "kits/kitlist.h"
#include "kits/workspacefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// One thread that writes files in the order asked; a file asked again before
// its turn is written once, with the newest content.
class StoreWriter
{
public:
    using Job = std::function<bool()>;
    using Done = std::function<void(const QString &, bool)>;

    // The thread member is declared last, so it starts only after done_, the mutex, the queues and
    // the counters are built; run() uses all of them from its first line.
    explicit StoreWriter(Done onDone) : done_(std::move(onDone)), thread([this] { run(); }) {}
    // Sets stopping under the lock and joins. run() returns only once order is empty, so every
    // queued write finishes before the store is torn down.
    ~StoreWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    // A path still waiting keeps its place in order and only its job is replaced. For put(A),
    // put(B), put(A), A is written first, with the third call's content. asked counts every call,
    // replaced ones too.
    void put(const QString &path, Job job)
    {
        {
            std::lock_guard<std::mutex> lock(m);
            if (jobs.find(path) == jobs.end())
                order.push_back(path);
            jobs[path] = std::move(job);
            ++asked;
        }
        wake.notify_all();
    }

    // Returns once done has reached the number of asks made before the call. Asks made later do
    // not hold it up.
    void flush()
    {
        std::unique_lock<std::mutex> lock(m);
        const quint64 target = asked;
        idle.wait(lock, [&] { return done >= target; });
    }

    // A path leaves failures when a later write of it succeeds, so this reflects only each path's
    // latest result.
    bool allOk() const
    {
        std::lock_guard<std::mutex> lock(m);
        return failures.empty();
    }

    QStringList failed() const
    {
        std::lock_guard<std::mutex> lock(m);
        QStringList out;
        for (const auto &f : failures)
            out << f.first;
        return out;
    }

private:
    // The lock is held except while a job and its callback run, so put() can queue more paths
    // during a slow write.
    void run()
    {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !order.empty(); });
            if (order.empty() && stopping)
                return;
            const QString path = order.front();
            order.erase(order.begin());
            // Moving the job out and erasing its entry lets a put() of the same path during the
            // write queue a fresh job instead of replacing this one.
            Job job = std::move(jobs[path]);
            jobs.erase(path);
            // Every ask of this path up to now is covered by this write.
            const quint64 covered = asked;
            lock.unlock();
            const bool ok = job();
            // The callback runs on this writer thread, outside the lock.
            done_(path, ok);
            lock.lock();
            if (ok)
                failures.erase(path);
            else
                failures[path] = true;
            // done advances only when the queue is empty. A put() made during the write leaves
            // order non-empty, so a flush() waiting on that ask keeps waiting until the path is
            // written again.
            if (order.empty())
                done = covered;
            // Waiters are woken even when done did not move; they check their own target again.
            idle.notify_all();
        }
    }

    Done done_;
    mutable std::mutex m;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<QString> order;
    std::map<QString, Job> jobs;
    std::map<QString, bool> failures;
    quint64 asked = 0;
    quint64 done = 0;
    bool stopping = false;
    std::thread thread;
};

namespace {

// The kit on the board after a start: the one that was there, or the first
// there is.
KitSelector restoredCurrent(const workspacefile::Workspace &saved)
{
    // The saved kit is kept if it indexes into its own list and, for a user kit, the user group
    // still exists. Otherwise the fallbacks apply: for example, user(3) with two user kits gives
    // user(0), or preset(0) if the user group is gone.
    const KitSelector was = saved.currentKit;
    const QVector<soundKit> &kits = was.isUser() ? saved.userKits : saved.presetKits;
    const bool valid = !was.isNone() && was.index() < kits.size()
                       && (!was.isUser() || saved.userGroup);
    if (valid)
        return was;
    if (saved.userGroup && !saved.userKits.isEmpty())
        return KitSelector::user(0);
    if (!saved.presetKits.isEmpty())
        return KitSelector::preset(0);
    return KitSelector::none();
}

// Why a file cannot be written where it is: the system's words for the
// first step that fails, tried with a probe beside it.
QString failureReason(const QString &path)
{
    // QSaveFile writes to a temporary file beside the target, so the probe reproduces the real
    // write's open and write steps without touching the target.
    QSaveFile probe(path + QStringLiteral(".padsmith-probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    // A 64 KiB write followed by a flush makes a full disk or quota show up as an error here, not
    // only at commit.
    const QByteArray block(64 * 1024, '\0');
    if (probe.write(block) != block.size() || !probe.flush()) {
        const QString reason = probe.errorString();
        // cancelWriting discards the temporary file, so the probe leaves nothing behind.
        probe.cancelWriting();
        return reason;
    }
    probe.cancelWriting();
    // Open and write both worked, so the failure is put down to the final replace step.
    return windowtext::tr("the file could not be replaced");
}

} // namespace

WorkspaceStore::WorkspaceStore(Workspace &workspace, const QString &directory, QObject *parent)
    : QObject(parent),
      ws(workspace),
      kitsPath(QDir(directory).filePath(workspacefile::fileName())),
      soundPath(QDir(directory).filePath(QStringLiteral("soundlist.xml"))),
      midiPath(QDir(directory).filePath(QStringLiteral("midilist.xml"))),
      dataFilesPath(QDir(directory).filePath(datafilerecord::fileName()))
{
    // The callback runs on the writer thread and may be queued after the store is gone; the
    // QPointer lets the queued lambda notice that.
    QPointer<WorkspaceStore> self(this);
    writer = std::make_unique<StoreWriter>([self](const QString &path, bool ok) {
        // The probe runs on the writer thread, so the window never waits for the disk.
        const QString reason = ok ? QString() : failureReason(path);
        if (!ok)
            qWarning("Could not write %s: %s", qPrintable(path), qPrintable(reason));
        // Using the store as context queues the emit onto the store's own thread, so listeners get
        // the signals there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, path, ok, reason] {
                if (!self)
                    return;
                if (ok)
                    emit self->saved(path);
                else
                    emit self->writeFailed(path, reason);
            },
            Qt::QueuedConnection);
    });
    connect(&ws, &Workspace::edited, this, &WorkspaceStore::edited);
}

WorkspaceStore::~WorkspaceStore()
{
    // Resetting the writer first drains and joins its thread, so no write or callback is still
    // running while the rest of the store is destroyed.
    writer.reset();
}

void WorkspaceStore::keepDamagedFileAside(const QString &path)
{
    // A read-only store never renames. An empty name is handled the same way as a failed rename.
    const QString aside = readOnly ? QString() : damagedfile::keepAside(path);
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (aside.isEmpty()) {
        // Marked paths are skipped by writeKits, writeList and writeDataFiles, so an unreadable
        // file is never overwritten this run.
        untouchable.append(path);
        problems.append(
            windowtext::tr("%1 could not be read, and it could not be renamed either. It is left as it "
               "is, and Padsmith will not write to it until the next start.")
                .arg(shown));
        return;
    }
    problems.append(
        windowtext::tr("%1 could not be read. It has been kept unchanged as %2, and Padsmith starts "
           "without its content.")
            .arg(shown, QDir::toNativeSeparators(QFileInfo(aside).absoluteFilePath())));
}

// The three files as read, before anything is kept aside or shown: reading
// touches nothing but these, so it may run on a thread of its own.
struct StoreReading {
    workspacefile::Read kitsRead = workspacefile::Read::Missing;
    workspacefile::Workspace saved;
    // Index 0 holds the sound list and index 1 the MIDI list, both here and in groups.
    soundfilexml::ListRead listRead[2] = {soundfilexml::ListRead::Missing, soundfilexml::ListRead::Missing};
    QVector<soundfilexml::strSoundGroup> groups[2];
    std::thread thread;

    void read(const QString &kitsPath, const QString &soundPath, const QString &midiPath)
    {
        kitsRead = workspacefile::read(kitsPath, saved);
        listRead[0] = soundfilexml().readListFile(soundPath, groups[0]);
        listRead[1] = soundfilexml().readListFile(midiPath, groups[1]);
    }
    // Joining here keeps the reading thread from outliving the object it writes into.
    ~StoreReading()
    {
        if (thread.joinable())
            thread.join();
    }
};

void WorkspaceStore::startReading()
{
    reading = std::make_unique<StoreReading>();
    StoreReading *r = reading.get();
    // The thread gets a raw pointer. That is enough because reading owns the object and its
    // destructor joins the thread first. The paths are copied into the lambda.
    r->thread = std::thread([r, kits = kitsPath, sound = soundPath, midi = midiPath] { r->read(kits, sound, midi); });
}

void WorkspaceStore::load()
{
    // While ready is false, edited() ignores the edits that loadState() and addNewKit() raise, so
    // loading writes nothing back.
    ready = false;
    // Takes what startReading() started, if anything, and waits for it to finish.
    std::unique_ptr<StoreReading> read = std::move(reading);
    if (read && read->thread.joinable())
        read->thread.join();
    if (!read) {
        read = std::make_unique<StoreReading>();
        read->read(kitsPath, soundPath, midiPath);
    }
    Workspace::State state;
    const workspacefile::Workspace &saved = read->saved;
    bool haveKits = false;
    switch (read->kitsRead) {
    case workspacefile::Read::Missing:
        break;
    case workspacefile::Read::Damaged:
        keepDamagedFileAside(kitsPath);
        break;
    case workspacefile::Read::Read:
        haveKits = true;
        break;
    }
    if (haveKits) {
        state.kits.presetKits = saved.presetKits;
        state.kits.userGroup = saved.userGroup;
        // With the user group removed, saved user kits and marks are not taken, so the kit list
        // starts without them.
        if (saved.userGroup) {
            state.kits.userKits = saved.userKits;
            state.kits.userMarks = saved.userMarks;
        }
        state.kits.presetKitFile = saved.presetKitFile;
        state.kits.maxUserKits = saved.maxUserKits;
        state.current = restoredCurrent(saved);
    } else {
        state.current = KitSelector::none();
    }
    for (bool midi : {false, true}) {
        Workspace::LibraryList &list = midi ? state.midis : state.sounds;
        // The groups are taken even from a damaged list, as far as they were read.
        list.groups = read->groups[midi ? 1 : 0];
        // A list file that cannot be read is kept aside, never written over.
        if (read->listRead[midi ? 1 : 0] == soundfilexml::ListRead::Damaged)
            keepDamagedFileAside(listFile(midi));
    }
    read.reset();
    // Must follow the kit and list setup: it names the kits that use each data file and inserts
    // data-file groups into the lists just built.
    loadDataFiles(state);
    ws.loadState(state);
    if (!haveKits)
        ws.addNewKit(QStringLiteral("NewKit"));
    ready = true;
}

QStringList WorkspaceStore::takeProblems()
{
    // Clearing after the copy means each problem is shown only once.
    const QStringList out = problems;
    problems.clear();
    return out;
}

void WorkspaceStore::loadDataFiles(Workspace::State &state)
{
    QFile file;
    const regularfile::Status opened = regularfile::open(file, dataFilesPath);
    // No record means no data files were loaded last run; nothing is reported.
    if (opened == regularfile::Status::Missing)
        return;
    datafilerecord::Record record;
    // At most 4 MiB is read. A file that is not a regular file or does not parse is treated as
    // damaged.
    if (opened != regularfile::Status::Opened || !datafilerecord::parse(file.read(4 * 1024 * 1024), record)) {
        file.close();
        keepDamagedFileAside(dataFilesPath);
        return;
    }
    file.close();
    // The kits that use a file, for the message about it.
    const auto kitsUsing = [&state](const QString &path) {
        QStringList names;
        // The colon in the prefix keeps "a.bin" from matching references into "a.bin2".
        const QString prefix = path + QLatin1Char(':');
        for (const QVector<soundKit> *kits : {&state.kits.presetKits, &state.kits.userKits}) {
            for (const soundKit &kit : *kits) {
                for (const PAD_SETTING &pad : kit.pad) {
                    if (pad.soundFileA.startsWith(prefix) || pad.soundFileB.startsWith(prefix)
                        || pad.midiFile.startsWith(prefix)) {
                        names << kit.name;
                        // One matching pad is enough, so each kit is named once.
                        break;
                    }
                }
            }
        }
        // Set first so the preset kits lead the list whenever they came from this file.
        if (state.kits.presetKitFile == path && !state.kits.presetKits.isEmpty())
            names.prepend(windowtext::tr("the preset kits"));
        names.removeDuplicates();
        return names;
    };
    for (const datafilerecord::File &f : record.files) {
        std::unique_ptr<READ_PRCD_FILE> read;
        // Kind 3 is read through the import path, with the reserved output path and the pad table.
        // Every other kind reads only the entry chunks and is stored as kind 0.
        if (f.kind == 3) {
            read = content::readDataFileForImport(f.path, content::reservedOutputPath(), ws.padTable(), nullptr);
        } else {
            read = std::make_unique<READ_PRCD_FILE>();
            read->fileName = f.path;
            read->kind = 0;
            if (!prcdread::read(f.path, read->content, prcdread::Chunks::Entries).ok())
                read.reset();
        }
        const QStringList users = kitsUsing(f.path);
        const QString shown = QDir::toNativeSeparators(f.path);
        if (!read) {
            problems.append(
                users.isEmpty()
                    ? windowtext::tr("The data file %1 could not be read again; its sounds and songs "
                                     "cannot be used until it is back.").arg(shown)
                    : windowtext::tr("The data file %1 could not be read again; its sounds and songs "
                                     "cannot be used until it is back. It is used by: %2.")
                          .arg(shown, users.join(QStringLiteral(", "))));
            continue;
        }
        const QFileInfo info(f.path);
        // A size or modification time different from the recorded one only adds a warning; the
        // file is still loaded as it is now.
        if (info.size() != f.size || info.lastModified().toMSecsSinceEpoch() != f.modified)
            problems.append(windowtext::tr("The data file %1 has changed since it was loaded; its "
                                           "sounds and songs are read from it as it is now.")
                                .arg(shown));
        state.files.append(*read);
    }
    // The groups of the data files go back to their places in the lists.
    Workspace::LibraryList *lists[2] = {&state.sounds, &state.midis};
    // l = 0 is the sound list and l = 1 the MIDI list, matching record.groups and
    // record.presetGroup.
    for (int l = 0; l < 2; ++l) {
        for (const datafilerecord::Group &g : record.groups[l])
            lists[l]->groups.insert(qMin(g.row, lists[l]->groups.size()), g.group);
        for (const soundfilexml::strSoundGroup &g : lists[l]->groups) {
            // The preset group name is set only if a group with the recorded name is present after
            // the insertions.
            if (g.name == record.presetGroup[l])
                lists[l]->presetGroup = g.name;
        }
    }
}

void WorkspaceStore::writeDataFiles()
{
    if (untouchable.contains(dataFilesPath))
        return;
    // A copy of the state is taken now and captured by value, so the writer thread serialises it
    // while the window edits on.
    const Workspace::State state = ws.state();
    const QString path = dataFilesPath;
    writer->put(path, [path, state] {
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(datafilerecord::serialise(datafilerecord::of(state)));
        // QSaveFile replaces the file only on a successful commit, so a failed write leaves the
        // previous record in place.
        return out.commit();
    });
}

void WorkspaceStore::edited(Workspace::Parts parts)
{
    if (!ready)
        return;
    if (readOnly) {
        // Nothing is written into the folder; what changed is named at close.
        if (parts & (Workspace::Part::Kit | Workspace::Part::KitList | Workspace::Part::CurrentKit))
            held.insert(kitsPath);
        if (parts & Workspace::Part::SoundLibrary)
            held.insert(soundPath);
        if (parts & Workspace::Part::MidiLibrary)
            held.insert(midiPath);
        // Library edits also rewrite the data-file record, because writeList() leaves data-file
        // groups out of the list files and the record keeps them.
        if (parts & (Workspace::Part::DataFiles | Workspace::Part::SoundLibrary | Workspace::Part::MidiLibrary))
            held.insert(dataFilesPath);
        return;
    }
    if (parts & (Workspace::Part::Kit | Workspace::Part::KitList | Workspace::Part::CurrentKit))
        writeKits();
    if (parts & Workspace::Part::SoundLibrary)
        writeList(false);
    if (parts & Workspace::Part::MidiLibrary)
        writeList(true);
    if (parts & (Workspace::Part::DataFiles | Workspace::Part::SoundLibrary | Workspace::Part::MidiLibrary))
        writeDataFiles();
}

void WorkspaceStore::writeKits()
{
    if (untouchable.contains(kitsPath))
        return;
    // The file form is built on the caller's thread from the current state; the writer only writes
    // it.
    const workspacefile::Workspace file = workspacestate::kitListFile(ws.state());
    const QString path = kitsPath;
    writer->put(path, [path, file] { return workspacefile::write(path, file); });
}

void WorkspaceStore::writeList(bool midi)
{
    const QString path = listFile(midi);
    if (untouchable.contains(path))
        return;
    QVector<soundfilexml::strSoundGroup> list;
    for (const soundfilexml::strSoundGroup &group : ws.libraryList(midi)) {
        // Groups that refer into data files are kept with the data files.
        if (datafilerecord::isDataFileGroup(group))
            continue;
        list.append(group);
    }
    // The filtered list is captured by value for the writer thread.
    writer->put(path, [path, list] { return soundfilexml().writeSoundFileListXml(path, list); });
}

void WorkspaceStore::saveAll()
{
    // A read-only store writes nothing; its changed files stay named in held for unsavedFiles().
    if (!ready || readOnly)
        return;
    writeKits();
    writeList(false);
    writeList(true);
    writeDataFiles();
    flush();
}

void WorkspaceStore::flush()
{
    writer->flush();
}

bool WorkspaceStore::lastWriteOk() const
{
    return writer->allOk();
}

QStringList WorkspaceStore::unsavedFiles() const
{
    // Failed writes come first, then the held files in sorted order; a file listed under both
    // appears once.
    QStringList files = writer->failed();
    QStringList kept(held.cbegin(), held.cend());
    kept.sort();
    for (const QString &file : qAsConst(kept)) {
        if (!files.contains(file))
            files << file;
    }
    return files;
}

bool WorkspaceStore::saveAllTo(const QString &folder, QString *reason)
{
    // The temporary store shares the workspace but is never loaded. Its untouchable list is empty,
    // so all four files are written. Its destructor joins its writer before the return.
    WorkspaceStore other(ws, folder);
    // ready is forced on because saveAll() returns early without it.
    other.ready = true;
    other.saveAll();
    if (other.lastWriteOk())
        return true;
    if (reason)
        *reason = failureReason(other.workspaceFile());
    return false;
}
