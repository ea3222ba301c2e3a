// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/soundconversion.h"

#include "media/batchconverter.h"
#include "media/conversioncache.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

#include <memory>
#include <vector>

namespace content {

namespace {

int parallelRuns(const BatchLimits &limits)
{
    return qMax(1, limits.parallel > 0 ? limits.parallel : QThread::idealThreadCount());
}

struct Batch {
    QVector<int> items;
    std::unique_ptr<batchconverter::Run> run;
};

bool cancelled(const SoundConversion &how)
{
    return how.cancel && how.cancel->load();
}

QStringList optionsOf(const SoundConversion &how, int i)
{
    const QStringList own = how.options.value(i);
    return own.isEmpty() ? batchconverter::conversionOptions() : own;
}

// Moves a converter's output to where the caller wants it.
bool moveFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (QFile::rename(from, to))
        return true;
    const bool copied = QFile::copy(from, to);
    QFile::remove(from);
    return copied;
}

// Takes finished batches into the cache on its own thread, so the next
// converter runs start at once. The version of the converter, which the
// keys need, may still be on its way from a probe when the first arrives.
class Storer
{
public:
    Storer(const SoundConversion &conversion, const QStringList &targetFiles, const QStringList &outputFiles,
           const QVector<QByteArray> &inputDigests, QVector<QString> &entryKeys, QVector<ConvertedSound> &converted,
           std::function<QString()> version)
        : how(conversion), targets(targetFiles), outputs(outputFiles), digests(inputDigests), keys(entryKeys),
          results(converted), versionOf(std::move(version))
    {
        thread.reset(QThread::create([this] { work(); }));
        thread->start();
    }
    ~Storer() { finish(); }

    void add(const QVector<int> &items)
    {
        QMutexLocker lock(&mutex);
        queue += items;
        wake.wakeAll();
    }
    // Waits until everything added is stored (or, once stopped, until the
    // worker is out of its current file).
    void finish()
    {
        {
            QMutexLocker lock(&mutex);
            closing = true;
            wake.wakeAll();
        }
        if (thread)
            thread->wait();
        thread.reset();
    }
    void stop() { stopping = true; }
    int storedCount() const { return stored.load(); }
    // The keys of the entries stored; valid after finish().
    const QSet<QString> &storedKeys() const { return used; }
    QString version() const { return converterVersion; }

private:
    void work()
    {
        for (;;) {
            int i = -1;
            {
                QMutexLocker lock(&mutex);
                while (queue.isEmpty() && !closing)
                    wake.wait(&mutex);
                if (queue.isEmpty() || stopping)
                    return;
                i = queue.takeFirst();
            }
            store(i);
            ++stored;
            if (how.soundDone)
                how.soundDone(i);
        }
    }

    void store(int i)
    {
        ConversionCache *cache = how.cache;
        ConvertedSound &r = results[i];
        if (cache && outputs.at(i) != targets.at(i)) {
            if (keys.at(i).isEmpty() && !digests.at(i).isEmpty()) {
                if (!versionKnown) {
                    converterVersion = versionOf();
                    versionKnown = true;
                }
                keys[i] = ConversionCache::keyFromDigest(digests.at(i), converterVersion, optionsOf(how, i));
            }
            const auto entry = keys.at(i).isEmpty() ? std::nullopt : cache->adopt(keys.at(i), outputs.at(i));
            if (entry) {
                r = {true, entry->path, quint32(entry->offset), quint32(entry->length), nullptr};
                used.insert(keys.at(i));
                return;
            }
            // Not kept (no version, a full disk): the samples go to the target.
            if (!moveFile(outputs.at(i), targets.at(i)))
                return;
        }
        r = {true, targets.at(i), 0, quint32(QFileInfo(targets.at(i)).size()), nullptr};
    }

    const SoundConversion &how;
    const QStringList &targets;
    const QStringList &outputs;
    const QVector<QByteArray> &digests;
    QVector<QString> &keys;
    QVector<ConvertedSound> &results;
    std::function<QString()> versionOf;
    QString converterVersion;
    bool versionKnown = false;
    QSet<QString> used;

    std::unique_ptr<QThread> thread;
    QMutex mutex;
    QWaitCondition wake;
    QVector<int> queue;
    bool closing = false;
    std::atomic_bool stopping{false};
    std::atomic_int stored{0};
};

} // namespace

QVector<QVector<int>> planBatches(const QVector<qint64> &inputSizes, const BatchLimits &limits)
{
    QVector<QVector<int>> batches;
    const int count = inputSizes.size();
    if (count == 0)
        return batches;
    const int runs = parallelRuns(limits);
    // Enough files per run that every parallel slot gets work, never more
    // than the limit.
    const int perRun = qBound(1, (count + runs - 1) / runs, qMax(1, limits.maxFiles));
    // Small first runs, then the rest spread over the runs as before.
    const int first = limits.firstFiles > 0 ? qMin(perRun, limits.firstFiles) : perRun;
    const int rest = qMax(0, count - runs * first);
    const int laterPerRun = limits.firstFiles > 0 ? qBound(1, (rest + runs - 1) / runs, qMax(1, limits.maxFiles)) : perRun;
    QVector<int> current;
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 size = qMax<qint64>(0, inputSizes.at(i));
        const int files = batches.size() < runs ? first : laterPerRun;
        if (!current.isEmpty() && (current.size() >= files || bytes + size > limits.maxInputBytes)) {
            batches.append(current);
            current.clear();
            bytes = 0;
        }
        current.append(i);
        bytes += size;
    }
    if (!current.isEmpty())
        batches.append(current);
    return batches;
}

bool convertSounds(const QStringList &sources, const QStringList &targets, const SoundConversion &how,
                   QVector<ConvertedSound> &results, const std::function<void(int)> &soundsDone)
{
    const int count = sources.size();
    results = QVector<ConvertedSound>(count);
    const auto report = [&](int n) {
        if (soundsDone && n > 0)
            soundsDone(n);
    };

    ConversionCache *cache = how.cache;
    const QStringList options = batchconverter::conversionOptions();
    // The converter's version is asked once per program file; while it is
    // not known, nothing can be a hit and the conversions start without it:
    // the probe runs beside them and only storing waits for it.
    QString version = cache ? cache->knownConverterVersion(how.program) : QString();
    std::atomic_bool stopProbe{false};
    QString probed;
    std::unique_ptr<QThread> probe;
    if (cache && version.isEmpty()) {
        probe.reset(QThread::create([&] { probed = cache->converterVersion(how.program, &stopProbe); }));
        probe->start();
    }
    const auto probedVersion = [&]() {
        if (probe)
            probe->wait();
        return version.isEmpty() ? probed : version;
    };

    QVector<QByteArray> digests(count);
    QVector<QString> keys(count);
    QSet<QString> usedKeys;
    QVector<int> pending;
    QVector<qint64> pendingSizes;
    const auto stopEarly = [&]() {
        stopProbe = true;
        if (probe)
            probe->wait();
        return false;
    };
    // True when the cache holds source i: then it is done.
    const auto hit = [&](int i) {
        if (version.isEmpty() || digests.at(i).isEmpty())
            return false;
        keys[i] = ConversionCache::keyFromDigest(digests.at(i), version, optionsOf(how, i));
        // Its samples are checked on their way into the data file.
        const auto entry = cache->lookup(keys[i]);
        if (!entry || entry->length > qint64(how.maxSamples))
            return false;
        results[i] = {true, entry->path, quint32(entry->offset), quint32(entry->length), entry->check};
        usedKeys.insert(keys[i]);
        report(1);
        if (how.soundDone)
            how.soundDone(i);
        return true;
    };
    // Inputs whose hash the cache remembers are looked up now; the others,
    // most likely new, are hashed just before their run starts, so the
    // first runs need not wait for every input to be read.
    for (int i = 0; i < count; ++i) {
        if (cancelled(how))
            return stopEarly();
        const QFileInfo input(sources.at(i));
        if (!input.isFile())
            continue;   // the one-file path reports it
        if (cache) {
            digests[i] = cache->inputDigest(sources.at(i), true);
            if (hit(i))
                continue;
        }
        pending.append(i);
        pendingSizes.append(input.size());
    }

    // The converter writes into the cache directory, under names that
    // become entries only once complete.
    QStringList outputs = targets;

    const QVector<QVector<int>> plan = planBatches(pendingSizes, how.limits);
    const int runs = parallelRuns(how.limits);
    std::vector<Batch> running;
    int next = 0;
    Storer storer(how, targets, outputs, digests, keys, results, probedVersion);
    int reported = 0;
    const auto reportStored = [&]() {
        const int stored = storer.storedCount();
        report(stored - reported);
        reported = stored;
    };

    const auto finish = [&](Batch &batch) {
        const batchconverter::Run &run = *batch.run;
        bool good = run.succeeded() && !batchconverter::reportsFailure(run.errorText())
                    && !batchconverter::mappedExtraStreams(run.errorText());
        for (int i : batch.items) {
            const qint64 size = QFileInfo(outputs.at(i)).size();
            good = good && size > 0 && size <= qint64(how.maxSamples);
        }
        if (good) {
            storer.add(batch.items);
            return;
        }
        // Left to the one-file conversion, which names the file at fault.
        for (int i : batch.items)
            QFile::remove(outputs.at(i));
    };

    QElapsedTimer sinceSizeCheck;
    sinceSizeCheck.start();
    while (next < plan.size() || !running.empty()) {
        while (next < plan.size() && int(running.size()) < runs) {
            Batch batch;
            QStringList ins, outs;
            QVector<QStringList> outOptions;
            for (int j : plan.at(next)) {
                const int i = pending.at(j);
                if (cache && digests.at(i).isEmpty()) {
                    // The key is of the bytes before the conversion reads them.
                    digests[i] = cache->inputDigest(sources.at(i));
                    if (hit(i))
                        continue;
                }
                if (cache && !digests.at(i).isEmpty() && outputs.at(i) == targets.at(i)) {
                    const QString part = cache->temporaryPath();
                    if (!part.isEmpty())
                        outputs[i] = part;
                }
                batch.items.append(i);
                ins.append(sources.at(i));
                outs.append(outputs.at(i));
                outOptions.append(optionsOf(how, i));
                QFile::remove(outputs.at(i));   // an earlier run's file must not pass for this one's
            }
            ++next;
            if (batch.items.isEmpty())
                continue;
            batch.run = std::make_unique<batchconverter::Run>();
            batch.run->start(how.program, batchconverter::rawArguments(ins, outs, outOptions), how.lowPriority);
            running.push_back(std::move(batch));
        }
        if (cancelled(how)) {
            for (Batch &b : running)
                b.run->kill();
            stopProbe = true;
            storer.stop();
            storer.finish();
            for (int i = 0; i < count; ++i) {
                if (outputs.at(i) != targets.at(i))
                    QFile::remove(outputs.at(i));
                if (!results.at(i).done || results.at(i).file == targets.at(i))
                    QFile::remove(targets.at(i));
            }
            return stopEarly();
        }
        // An output past the limit would be refused anyway: the run is stopped
        // at once and its files left to the one-file conversion, which stops
        // at the same limit and names the file.
        if (sinceSizeCheck.elapsed() >= 50) {
            sinceSizeCheck.restart();
            for (Batch &batch : running) {
                for (int i : batch.items) {
                    if (QFileInfo(outputs.at(i)).size() > qint64(how.maxSamples)) {
                        batch.run->kill();
                        break;
                    }
                }
            }
        }
        const int wait = running.size() > 1 ? 5 : 20;
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->run->poll(wait)) {
                finish(*it);
                running.erase(it);
                break;
            }
        }
        reportStored();
    }
    storer.finish();
    reportStored();
    usedKeys += storer.storedKeys();
    if (cache) {
        cache->saveInputHashes();
        const QString known = probedVersion();
        if (!known.isEmpty())
            cache->trimOrphans(known, options, usedKeys);
        if (!how.keepCacheSize)
            cache->trim(usedKeys);
    }
    return true;
}

} // namespace content
