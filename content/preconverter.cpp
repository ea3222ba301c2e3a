// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/preconverter.h"

#include "content/shapedsound.h"
#include "content/soundconversion.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "media/conversionfailures.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {
// Files taken from the queue at a time, and the first runs' share, so the
// first marks and exact sizes come early.
constexpr int kFilesAtOnce = 1200;
constexpr int kFirstFiles = 2;

// The sound's shape a failure was found with: tried again when it (or the
// converter) changes.
QByteArray failureHow(const SoundShape &shape)
{
    return QCryptographicHash::hash(QJsonDocument(soundshape::toJson(shape)).toJson(QJsonDocument::Compact),
                                    QCryptographicHash::Sha1);
}
}

Preconverter::Preconverter(ConversionCache *conversionCache, std::function<QString()> converter,
                           QObject *parent)
    : QObject(parent), cache(conversionCache), program(std::move(converter))
{
    thread = QThread::create([this] { work(); });
    thread->start(QThread::LowestPriority);
}

Preconverter::~Preconverter()
{
    {
        QMutexLocker lock(&mutex);
        stopping = true;
        queue.clear();
        wake.wakeAll();
    }
    thread->wait();
    delete thread;
}

void Preconverter::add(const QStringList &files, const QHash<QString, SoundShape> &shapes)
{
    QMutexLocker lock(&mutex);
    for (const QString &file : files) {
        const Job job(file, shapes.value(file));
        if (!file.isEmpty() && !queue.contains(job))
            queue.append(job);
    }
    wake.wakeAll();
}

bool Preconverter::waitIdle(int msecs)
{
    QDeadlineTimer deadline(msecs);
    QMutexLocker lock(&mutex);
    while (!queue.isEmpty() || busy) {
        if (!idle.wait(&mutex, deadline))
            return false;
    }
    return true;
}

void Preconverter::work()
{
    for (;;) {
        QVector<Job> files;
        {
            QMutexLocker lock(&mutex);
            busy = false;
            idle.wakeAll();
            while (queue.isEmpty() && !stopping)
                wake.wait(&mutex);
            if (stopping)
                return;
            files = queue.mid(0, kFilesAtOnce);
            queue = queue.mid(files.size());
            busy = true;
        }
        convert(files);
    }
}

void Preconverter::convert(const QVector<Job> &jobs)
{
    const QString converter = program ? program() : QString();
    QTemporaryDir temp;
    if (converter.isEmpty() || !temp.isValid())
        return;
    QStringList sources, targets;
    QVector<QStringList> options;
    QVector<QByteArray> hows;
    // What was learnt is written once for the whole run, however it ends.
    struct SaveAtEnd {
        ConversionCache *cache;
        ~SaveAtEnd()
        {
            if (cache)
                cache->failures().save();
        }
    } saveAtEnd{cache};
    const QString version = cache ? cache->converterVersion(converter, &stopping) : QString();
    const auto fail = [&](const QString &file, convertererror::Cause cause, const QString &output,
                          const QByteArray &tried) {
        if (cache)
            cache->failures().remember(file, cause, output, tried, version);
        emit failed(file, ConversionFailures::problemText(file, cause));
    };
    for (const Job &job : jobs) {
        const QString &file = job.first;
        if (!QFileInfo(file).isFile())
            continue;   // a missing file is reported where it is used
        if (stopping)
            return;
        // Known to fail as it is, with this converter and shape: told
        // again without running the converter.
        const QByteArray tried = failureHow(job.second);
        if (cache) {
            const auto known = cache->failures().of(file);
            if (known && known->how == tried && known->converter == version) {
                emit failed(file, ConversionFailures::problemText(file, known->cause));
                continue;
            }
        }
        // A normalised sound is measured first (the measure is kept).
        QString why;
        const auto shaped = content::shapedOptions(file, job.second, {converter, cache, &stopping}, &why);
        if (!shaped) {
            if (stopping)
                return;
            fail(file, convertererror::causeOf(ConverterRun::End::Finished, why), why, tried);
            continue;
        }
        hows.append(tried);
        sources.append(file);
        targets.append(temp.filePath(QStringLiteral("%1").arg(targets.size())));
        options.append(*shaped);
    }
    // The generation's pipeline, one converter per core at low priority;
    // every sound is announced as soon as it is in the cache.
    content::SoundConversion how;
    how.program = converter;
    how.cache = cache;
    how.limits.firstFiles = kFirstFiles;
    how.cancel = &stopping;
    how.lowPriority = true;
    how.keepCacheSize = true;
    how.options = options;
    how.soundDone = [&](int i) {
        if (cache)
            cache->failures().forget(sources.at(i));
        emit converted(sources.at(i));
    };
    QVector<content::ConvertedSound> results;
    if (!content::convertSounds(sources, targets, how, results, {}))
        return;
    for (int i = 0; i < sources.size(); ++i) {
        if (stopping)
            return;
        if (results.at(i).done)
            continue;
        // Alone, so that the converter's reason is this file's.
        batchconverter::Run run;
        run.start(converter, batchconverter::rawArguments({sources.at(i)}, {targets.at(i)}, {options.at(i)}), true);
        while (!run.poll(50)) {
            if (stopping) {
                run.kill();
                return;
            }
        }
        if (!run.succeeded() || batchconverter::reportsFailure(run.errorText())
            || QFileInfo(targets.at(i)).size() <= 0) {
            fail(sources.at(i), convertererror::causeOf(run.end(), run.errorText()), run.errorText(), hows.at(i));
        } else {
            // Converted alone after all (its batch failed for another file).
            // Several audio streams mixed into one output are not what the
            // one-file command makes: such a file is left to generation.
            if (cache && !batchconverter::mappedExtraStreams(run.errorText())) {
                cache->store(cache->key(sources.at(i), version, options.at(i)), targets.at(i));
            }
            if (cache)
                cache->failures().forget(sources.at(i));
            emit converted(sources.at(i));
        }
    }
}
