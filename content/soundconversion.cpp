#include "content/soundconversion.h"

#include "media/batchconverter.h"
#include "media/conversioncache.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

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
    QVector<int> current;
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 size = qMax<qint64>(0, inputSizes.at(i));
        if (!current.isEmpty() && (current.size() >= perRun || bytes + size > limits.maxInputBytes)) {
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

    const QString version = how.cache ? how.cache->converterVersion(how.program) : QString();
    ConversionCache *cache = version.isEmpty() ? nullptr : how.cache;
    const QStringList options = batchconverter::conversionOptions();

    QVector<QString> keys(count);
    QSet<QString> usedKeys;
    QVector<int> pending;
    QVector<qint64> pendingSizes;
    for (int i = 0; i < count; ++i) {
        if (cancelled(how))
            return false;
        const QFileInfo input(sources.at(i));
        if (!input.isFile())
            continue;   // the one-file path reports it
        if (cache) {
            keys[i] = cache->key(sources.at(i), version, options);
            const auto entry = cache->find(keys[i]);
            if (entry && entry->length <= qint64(how.maxSamples)) {
                results[i] = {true, entry->path, quint32(entry->offset), quint32(entry->length)};
                usedKeys.insert(keys[i]);
                report(1);
                continue;
            }
        }
        pending.append(i);
        pendingSizes.append(input.size());
    }

    const QVector<QVector<int>> plan = planBatches(pendingSizes, how.limits);
    const int runs = parallelRuns(how.limits);
    std::vector<Batch> running;
    int next = 0;

    const auto removeTargets = [&](const QVector<int> &items) {
        for (int i : items)
            QFile::remove(targets.at(i));
    };
    const auto finish = [&](Batch &batch) {
        const batchconverter::Run &run = *batch.run;
        bool good = run.succeeded() && !batchconverter::reportsFailure(run.errorText())
                    && !batchconverter::mappedExtraStreams(run.errorText());
        for (int i : batch.items) {
            const qint64 size = QFileInfo(targets.at(i)).size();
            good = good && size > 0 && size <= qint64(how.maxSamples);
        }
        if (!good) {
            // Left to the one-file conversion, which names the file at fault.
            removeTargets(batch.items);
            return;
        }
        for (int i : batch.items) {
            ConvertedSound &r = results[i];
            r.done = true;
            r.file = targets.at(i);
            r.size = quint32(QFileInfo(targets.at(i)).size());
            if (cache) {
                if (const auto entry = cache->store(keys[i], targets.at(i))) {
                    QFile::remove(targets.at(i));
                    r.file = entry->path;
                    r.offset = quint32(entry->offset);
                    usedKeys.insert(keys[i]);
                }
            }
        }
        report(batch.items.size());
    };

    while (next < plan.size() || !running.empty()) {
        while (next < plan.size() && int(running.size()) < runs) {
            Batch batch;
            QStringList ins, outs;
            for (int j : plan.at(next)) {
                const int i = pending.at(j);
                batch.items.append(i);
                ins.append(sources.at(i));
                outs.append(targets.at(i));
                QFile::remove(targets.at(i));   // an earlier run's file must not pass for this one's
            }
            batch.run = std::make_unique<batchconverter::Run>();
            batch.run->start(how.program, batchconverter::rawArguments(ins, outs), how.lowPriority);
            running.push_back(std::move(batch));
            ++next;
        }
        if (cancelled(how)) {
            for (Batch &batch : running)
                batch.run->kill();
            for (int i = 0; i < count; ++i) {
                if (!results.at(i).done || results.at(i).file == targets.at(i))
                    QFile::remove(targets.at(i));
            }
            return false;
        }
        // An output past the limit would be refused anyway: the run is stopped
        // at once and its files left to the one-file conversion, which stops
        // at the same limit and names the file.
        for (Batch &batch : running) {
            for (int i : batch.items) {
                if (QFileInfo(targets.at(i)).size() > qint64(how.maxSamples)) {
                    batch.run->kill();
                    break;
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
    }
    if (cache) {
        cache->saveInputHashes();
        if (!how.keepCacheSize)
            cache->trim(usedKeys);
    }
    return true;
}

} // namespace content
