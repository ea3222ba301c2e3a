// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/soundtwins.h"

#include "app/workspace.h"
#include "content/collect.h"
#include "content/filereference.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

namespace {

// Changes come in bursts (an add converts many files): one search after them.
constexpr int kDelayMs = 300;

// Where a user entry of a loaded data file keeps its samples.
std::optional<content::SampleRange> storedRange(const QVector<READ_PRCD_FILE> &files, const QString &ref)
{
    const READ_PRCD_FILE *file = content::findLoadedFile(files, fileref::dataFilePath(ref));
    quint32 n = 0;
    if (!file || !fileref::entryNumber(ref, &n))
        return std::nullopt;
    n &= 0x7FFF;
    const percussionpadfile &c = file->content;
    if (n >= c.soundCount || n >= quint32(prcd::kMaxSoundEntries))
        return std::nullopt;
    const soundEntry &e = c.soundEntries()[n];
    return content::SampleRange{file->fileName,
                                quint64(c.index[percussionpadfile::SOUN].offset) + e.dataOffset, e.dataSize};
}

// What identifies the bytes of a range while the file is unchanged.
QString rangeKey(const content::SampleRange &r)
{
    const QFileInfo info(r.file);
    return r.file + QLatin1Char('|') + QString::number(r.offset) + QLatin1Char('|') + QString::number(r.size)
           + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
           + QString::number(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

// The timer is single-shot and restarted by each schedule, so a burst of changes leads to one
// refresh 300 ms after the last of them.
SoundTwinFinder::SoundTwinFinder(Workspace &workspace, QObject *parent) : QObject(parent), ws(workspace)
{
    delay = new QTimer(this);
    delay->setSingleShot(true);
    delay->setInterval(kDelayMs);
    connect(delay, &QTimer::timeout, this, &SoundTwinFinder::refresh);
    // Only changes to the sound library count; a change to the MIDI library does not start a
    // search.
    connect(&ws, &Workspace::libraryChanged, this, [this](bool midi) {
        if (!midi)
            schedule();
    });
    connect(&ws, &Workspace::dataFilesChanged, this, &SoundTwinFinder::schedule);
    connect(&ws, &Workspace::soundConverted, this, &SoundTwinFinder::schedule);
    // The worker thread starts here and sleeps in work until refresh hands it a request; the
    // schedule call below queues the first search.
    thread = QThread::create([this] { work(); });
    thread->start(QThread::LowPriority);
    schedule();
}

SoundTwinFinder::~SoundTwinFinder()
{
    {
        // Setting stopping and superseded under the mutex and waking the worker makes it leave its
        // wait loop. It also cuts short a search under way, because search and the hashing both
        // check superseded.
        QMutexLocker lock(&mutex);
        stopping = true;
        superseded = true;
        pending.reset();
        wake.wakeAll();
    }
    // The thread must finish before it is deleted, since its lambda uses this object.
    thread->wait();
    delete thread;
}

QVector<SoundTwinFinder::Source> SoundTwinFinder::librarySources(const QVector<soundfilexml::strSoundGroup> &groups,
                                                                 const QVector<READ_PRCD_FILE> &files)
{
    QVector<Source> sources;
    // seen keeps each reference once, at the place it is first met, even if several groups list
    // it.
    QSet<QString> seen;
    for (const soundfilexml::strSoundGroup &group : groups) {
        for (const soundfilexml::strSoundItem &item : group.items) {
            const QString ref = item.file.trimmed();
            // Built-in sounds are the instrument's, never written by us.
            if (ref.isEmpty() || fileref::isBuiltin(ref) || seen.contains(ref))
                continue;
            seen.insert(ref);
            Source s;
            s.ref = ref;
            // A data-file entry gets its samples' range now. If its file is not loaded or the
            // entry is out of range, it is dropped altogether. Other references go on without a
            // range and are looked up in the cache during search.
            if (fileref::isUserEntry(ref)) {
                s.stored = storedRange(files, ref);
                if (!s.stored)
                    continue;
            }
            sources.append(s);
        }
    }
    return sources;
}

SoundTwinFinder::CacheLookup SoundTwinFinder::cacheLookup(Workspace &ws)
{
    ConversionCache *cache = ws.cache();
    // converterProgram is an optional callback. Without it, or with an empty program, the empty
    // lookup returned makes search skip every source that has no stored range.
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    if (!cache || program.isEmpty())
        return {};
    // The cache pointer and program are captured by value, so the lookup can be kept in
    // pendingLookup and run on the search thread after refresh has returned.
    return [cache, program](const QString &file) -> std::optional<content::SampleRange> {
        // Only a converter already asked for its version: nothing is started here.
        const QString version = cache->knownConverterVersion(program);
        if (version.isEmpty())
            return std::nullopt;
        const std::optional<ConversionCache::Entry> entry =
            cache->lookup(cache->key(file, version, batchconverter::conversionOptions()));
        if (!entry)
            return std::nullopt;
        return content::SampleRange{entry->path, quint64(entry->offset), quint64(entry->length)};
    };
}

void SoundTwinFinder::schedule()
{
    delay->start();
}

void SoundTwinFinder::refresh()
{
    delay->stop();
    // A request not yet taken by the worker is replaced, so only the newest state is ever
    // searched.
    QMutexLocker lock(&mutex);
    // A library of a thousand entries takes a while to walk: the walk is
    // the search thread's.
    pending = Request{ws.soundGroups(), ws.prcdFileList()};
    pendingLookup = cacheLookup(ws);
    // A search already under way sees superseded and gives up, because its answer would be stale.
    superseded = true;
    wake.wakeAll();
}

bool SoundTwinFinder::waitIdle(int msecs)
{
    // One deadline covers the whole loop, so spurious wakeups cannot stretch the total wait beyond
    // msecs.
    QDeadlineTimer deadline(msecs);
    QMutexLocker lock(&mutex);
    while (pending || busy) {
        if (!idle.wait(&mutex, deadline))
            return false;
    }
    return true;
}

void SoundTwinFinder::work()
{
    for (;;) {
        std::optional<Request> request;
        CacheLookup lookup;
        {
            QMutexLocker lock(&mutex);
            // Each pass first marks the worker idle and wakes waitIdle, then sleeps on wake until
            // there is a request or a stop.
            busy = false;
            idle.wakeAll();
            while (!pending && !stopping)
                wake.wait(&mutex);
            if (stopping)
                return;
            // The request is taken and superseded is cleared under the lock, so any refresh after
            // this point marks this search stale.
            request.swap(pending);
            lookup = pendingLookup;
            pending.reset();
            superseded = false;
            busy = true;
        }
        // The search runs without the lock, so refresh can queue a newer request in the meantime.
        const QHash<QString, QStringList> found = search(librarySources(request->groups, request->files), lookup);
        request.reset();
        // A newer request makes this answer stale; the next one follows.
        // An answer like the last one sent is not sent: comparing a large
        // one is the search thread's work.
        if (!superseded && found != sent) {
            sent = found;
            // The queued call runs takeResult on the object's own thread, so twins is only written
            // there.
            QMetaObject::invokeMethod(this, [this, found] { takeResult(found); }, Qt::QueuedConnection);
        }
    }
}

QHash<QString, QStringList> SoundTwinFinder::search(const QVector<Source> &sources, const CacheLookup &lookup)
{
    // refs and ranges stay parallel: index i of each belongs to the same source. A source with
    // neither a stored range nor a cache hit is left out of both.
    QVector<QString> refs;
    QVector<content::SampleRange> ranges;
    for (const Source &s : sources) {
        std::optional<content::SampleRange> range = s.stored;
        if (!range && lookup)
            range = lookup(s.ref);
        if (!range)
            continue;
        refs.append(s.ref);
        ranges.append(*range);
        if (superseded)
            return {};
    }
    // Hashes are remembered for the next search while their files stay as they are.
    QHash<QString, QByteArray> stillKnown;
    const QVector<int> first = content::firstTwins(ranges, &superseded, [&](const content::SampleRange &r) {
        const QString key = rangeKey(r);
        // A hash already known for the same key is reused; otherwise the samples are hashed. An
        // empty hash, as from a search cut short, is not remembered.
        QByteArray hash = known.value(key);
        if (hash.isEmpty())
            hash = content::sampleHash(r, &superseded);
        if (!hash.isEmpty())
            stillKnown.insert(key, hash);
        return hash;
    });
    if (superseded)
        return {};
    // Replacing known with stillKnown drops hashes of ranges no longer searched or whose files
    // changed.
    known = stillKnown;
    // Indices that share a value in first form one group.
    QHash<int, QVector<int>> groups;
    for (int i = 0; i < first.size(); ++i)
        groups[first.at(i)].append(i);
    QHash<QString, QStringList> found;
    for (const QVector<int> &group : qAsConst(groups)) {
        // A group of one has no twin, so found holds only references with at least one twin. For
        // refs a, b, c where a and c share a group, found is a→[c] and c→[a], with b absent.
        if (group.size() < 2)
            continue;
        for (int i : group) {
            QStringList others;
            for (int j : group) {
                if (j != i)
                    others.append(refs.at(j));
            }
            found.insert(refs.at(i), others);
        }
    }
    return found;
}

void SoundTwinFinder::takeResult(const QHash<QString, QStringList> &found)
{
    // twinsOf on a reference absent from found gives an empty list.
    twins = found;
    emit twinsChanged();
}
