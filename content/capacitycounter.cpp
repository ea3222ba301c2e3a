// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/capacitycounter.h"

#include "content/shapedsound.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "media/conversionfailures.h"
#include "media/filestamp.h"

#include <QMetaObject>

CapacityCounter::CapacityCounter(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<CapacityCounter::Result>("CapacityCounter::Result");
    worker = std::thread([this] { run(); });
}

CapacityCounter::~CapacityCounter()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stopping = true;
        waiting.reset();
        waitingStart.reset();
    }
    wake.notify_all();
    worker.join();
}

void CapacityCounter::request(Job job)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // The state at start is counted on its own, never replaced.
        std::unique_ptr<Job> &slot = job.atStart ? waitingStart : waiting;
        // A job replaced may hold the last copy of large records (a library
        // of twins): it is freed on the counting thread, not the window's.
        if (slot)
            discarded.push_back(std::move(slot));
        slot = std::make_unique<Job>(std::move(job));
    }
    wake.notify_all();
}

CapacityCounter::Result CapacityCounter::countNow(const Job &job)
{
    return count(job);
}

void CapacityCounter::run()
{
    for (;;) {
        std::unique_ptr<Job> job;
        std::vector<std::unique_ptr<Job>> replaced;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            wake.wait(lock, [this] { return stopping || waiting || waitingStart; });
            if (stopping)
                return;
            job = std::move(waitingStart ? waitingStart : waiting);
            replaced.swap(discarded);
        }
        replaced.clear();
        const Result result = count(*job);
        job.reset();
        // Dropped with this object when it is gone before the result arrives.
        QMetaObject::invokeMethod(this, [this, result] { emit counted(result); }, Qt::QueuedConnection);
    }
}

std::optional<qint64> CapacityCounter::converted(const Job &job, const QString &file, const QString &program,
                                                 const QString &version, bool shaped)
{
    if (job.convertedOverride && !shaped)
        return job.convertedOverride(file);
    if (!job.cache || program.isEmpty() || version.isEmpty())
        return std::nullopt;
    const SoundShape shape = shaped ? job.shapes.value(file) : SoundShape();
    const QByteArray stamp = filestamp::ofPath(file);
    const QString memo = shaped ? QStringLiteral("s:") + file : QStringLiteral("u:") + file;
    const auto it = known.constFind(memo);
    // What the cache holds for an unchanged file stays; what it did not
    // hold is asked again only once it has stored something since.
    if (it != known.constEnd() && it->stamp == stamp && !stamp.isEmpty()
        && (it->bytes || it->cacheChanges == job.cache->changeCount())) {
        if (it->shape == shape)
            return it->bytes;
    }
    Known k;
    k.stamp = stamp;
    k.cacheChanges = job.cache->changeCount();
    k.shape = shape;
    // Read and hashed here, on the counting thread, once; the cache's index
    // then remembers it by the file's stamp.
    const QByteArray digest = job.cache->inputDigest(file);
    std::optional<QStringList> options;
    if (shaped)
        options = content::knownShapedOptions(file, shape, program, *job.cache);
    else
        options = batchconverter::conversionOptions();
    if (!digest.isEmpty() && options)
        k.bytes = job.cache->storedLength(ConversionCache::keyFromDigest(digest, version, *options));
    known.insert(memo, k);
    return k.bytes;
}

void CapacityCounter::forget(const QString &file)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    forgotten.insert(file.trimmed());
}

CapacityCounter::Result CapacityCounter::count(const Job &job)
{
    std::lock_guard<std::mutex> lock(countMutex);
    QSet<QString> stale;
    {
        std::lock_guard<std::mutex> queue(queueMutex);
        stale.swap(forgotten);
    }
    for (const QString &file : qAsConst(stale)) {
        known.remove(QStringLiteral("u:") + file);
        known.remove(QStringLiteral("s:") + file);
    }
    // The converter's program and version once for the whole count.
    const QString program = job.converterProgram ? job.converterProgram() : QString();
    const QString version = job.cache && !program.isEmpty() ? job.cache->knownConverterVersion(program) : QString();

    capacity::Input in;
    in.presetKits = &job.presetKits;
    in.userKits = &job.userKits;
    in.dataFiles = &job.dataFiles;
    in.maxUserKits = job.maxUserKits;
    in.midiLibrary = job.midiLibrary;
    in.paraBytes = job.paraBytes;
    in.inteBytes = job.inteBytes;
    in.shapes = job.shapes;
    if (!job.twins.isEmpty())
        in.sameSounds = [&job](const QString &ref) { return job.twins.value(ref); };
    in.shapedConverted = [&](const QString &file) { return converted(job, file.trimmed(), program, version, true); };
    if (job.cache) {
        // A song's file is small: hashed here when its stamp is new.
        ConversionCache *cache = job.cache;
        in.songBytes = [cache](const QString &file) -> std::optional<qint64> {
            const QByteArray digest = cache->inputDigest(file);
            return digest.isEmpty() ? std::nullopt : cache->songBytes(digest);
        };
    }
    const capacity::ConvertedSize plain = [&](const QString &file) {
        return converted(job, file.trimmed(), program, version, false);
    };

    Result r;
    r.atStart = job.atStart;
    r.serial = job.serial;
    r.report = capacity::compute(in, plain, estimates);

    setcheck::Input check;
    check.presetKits = &job.presetKits;
    check.userKits = &job.userKits;
    check.soundGroups = &job.soundGroups;
    check.midiGroups = &job.midiGroups;
    check.presetKitFile = job.presetKitFile;
    check.report = r.report;
    // Files the converter could not read, while they and it are unchanged.
    if (job.cache && !version.isEmpty())
        check.unconvertible = job.cache->failures().current(version, &r.retry);
    r.problems = setcheck::check(check, plain, estimates);
    return r;
}
