// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDCONVERSION_H
#define SOUNDCONVERSION_H

// The audio files of one generation converted the fast way: what the cache
// already holds is taken from it, the rest is converted in batches (many
// files per converter run) with several runs at once. The converter writes
// straight into the cache directory, and a worker takes finished batches
// into the cache while the next runs go on. Whatever a batch could not
// convert is left for the one-file conversion, which also gives the message.

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class ConversionCache;
class SourceCheck;

namespace content {

struct BatchLimits {
    int maxFiles = 100;                         // inputs of one converter run
    qint64 maxInputBytes = 256LL * 1024 * 1024; // their total size
    int parallel = 0;                           // runs at once; 0: one per core
    int firstFiles = 0;                         // inputs of each of the first runs; 0: as the others
};

struct SoundConversion {
    QString program;                            // the converter
    ConversionCache *cache = nullptr;           // null: convert everything
    BatchLimits limits;
    const std::atomic_bool *cancel = nullptr;
    quint32 maxSamples = 0xFFFFFFFFu;           // larger results go to the one-file path
    bool lowPriority = false;                   // run the converter niced (background work)
    bool keepCacheSize = false;                 // leave trimming the cache to the generation
    // The output options of each source (a shaped sound's filters, from
    // content::shapedOptions); a missing or empty one converts as usual.
    QVector<QStringList> options;
    // Called with a source's index as soon as it is done, from the calling
    // thread or the worker that stores results.
    std::function<void(int)> soundDone;
};

struct ConvertedSound {
    bool done = false;
    QString file;           // where the samples are: a cache entry or the target
    quint32 offset = 0;
    quint32 size = 0;
    std::shared_ptr<SourceCheck> check;     // a cache hit's samples, checked as they are copied
};

// Converts sources[i] into targets[i] (or takes it from the cache); calls
// soundsDone with the number of sounds finished each time some are. Returns
// false when cancelled: then every target written here is removed again.
bool convertSounds(const QStringList &sources, const QStringList &targets, const SoundConversion &how,
                   QVector<ConvertedSound> &results, const std::function<void(int)> &soundsDone);

// The inputs of each converter run, as index lists, in order: at most
// limits.maxFiles and limits.maxInputBytes per run (a larger single file
// runs alone), spread so that `parallel` runs share the work; the first
// `parallel` runs take at most limits.firstFiles when it is set, so that
// the first results come early.
QVector<QVector<int>> planBatches(const QVector<qint64> &inputSizes, const BatchLimits &limits);

} // namespace content

#endif // SOUNDCONVERSION_H
