// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/auditionengine.h"

#include "content/filereference.h"
#include "kits/soundkit.h"
#include "media/audioconverter.h"
#include "media/auditionsource.h"
#include "media/conversioncache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

AuditionEngine::AuditionEngine(QObject *parent)
    : QObject(parent), scratch(QDir::tempPath() + QStringLiteral("/padsmith-audition-XXXXXX"))
{
    board.resize(kPads);
    // Two cores are common: a conversion must not starve the window.
    loaders.setMaxThreadCount(qMax(1, QThread::idealThreadCount() / 2));
    // Looked up once, so a later setConverterDirectory() does not change this engine's converter.
    converter = audioconverter::converterProgram();
    // With the cache disabled and none set, loads run with a null cache.
    if (!ConversionCache::disabledByEnvironment())
        ownCache = std::make_unique<ConversionCache>();
    outputThread.setObjectName(QStringLiteral("audition output"));
}

AuditionEngine::~AuditionEngine()
{
    // The output stops first so nothing renders the mixer; the queued loads are dropped and the
    // running ones awaited, because each of them calls loaded() on this engine.
    stopOutput();
    loaders.clear();
    loaders.waitForDone();
}

void AuditionEngine::setConversionCache(ConversionCache *c)
{
    cache = c;
}

void AuditionEngine::setOutputTap(AuditionOutput::Tap t)
{
    tap = std::move(t);
}

void AuditionEngine::startOutput(int bufferMs)
{
    if (output)
        return;
    output = new AuditionOutput(&audioMixer, tap);
    output->moveToThread(&outputThread);
    // The output lives on its thread and is deleted there once the thread finishes.
    connect(&outputThread, &QThread::finished, output, &QObject::deleteLater);
    connect(output, &AuditionOutput::opened, this, &AuditionEngine::outputStarted);
    connect(output, &AuditionOutput::failed, this, &AuditionEngine::outputFailed);
    outputThread.start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(output, "open", Qt::QueuedConnection, Q_ARG(int, bufferMs));
}

void AuditionEngine::stopOutput()
{
    if (!output)
        return;
    // Blocks until close() has run on the output's thread, then ends that thread. This must not
    // run on the output thread, where a blocking queued call would wait on itself.
    QMetaObject::invokeMethod(output, "close", Qt::BlockingQueuedConnection);
    outputThread.quit();
    outputThread.wait();
    output = nullptr;
}

void AuditionEngine::outputFailed(const QString &text)
{
    // The next startOutput() tries again (a sound server may come back).
    QMetaObject::invokeMethod(this, &AuditionEngine::stopOutput, Qt::QueuedConnection);
    // Said once: the keyboard and the board go on working without sound.
    if (outputReported)
        return;
    outputReported = true;
    emit statusMessage(text);
}

QByteArray AuditionEngine::stampOf(const QString &ref)
{
    // A data-file reference is stamped by the file it points to; a stamp looks like "4096
    // 123456789" (size, then modification ms).
    const QFileInfo info(fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref);
    return QByteArray::number(info.size()) + ' '
           + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}

QVector<QStringList> AuditionEngine::padSounds(const soundKit &kit)
{
    QVector<QStringList> pads(kPads);
    for (int p = 0; p < kPads; ++p)
        pads[p] = QStringList{kit.pad[p].soundFileA, kit.pad[p].soundFileB};
    return pads;
}

void AuditionEngine::setBoard(const QString &kitKey, const QVector<QStringList> &padRefs)
{
    QStringList refs;
    {
        QMutexLocker lock(&mutex);
        boardKey = kitKey;
        board = padRefs;
        // Pads the board with empty lists or cuts it to 15, so board.at(pad) in hitPad stays in
        // range.
        board.resize(kPads);
        // Sounds that failed before are tried and reported again for the new board.
        failedRefs.clear();
        for (const QStringList &pad : qAsConst(board))
            for (const QString &ref : pad)
                if (!ref.trimmed().isEmpty())
                    refs.append(ref.trimmed());
    }
    prepare(refs);
}

void AuditionEngine::prepare(const QStringList &refs)
{
    for (const QString &ref : refs) {
        // Looked at outside the lock, which hits from the MIDI thread take.
        const QByteArray stamp = stampOf(ref);
        {
            QMutexLocker lock(&mutex);
            const auto it = memory.find(ref);
            if (it != memory.end()) {
                // A sound file changed on disk is loaded again.
                if (it->stamp == stamp)
                    continue;
                // Erased, so the load below puts the new samples in its place.
                memory.erase(it);
            }
        }
        load(ref, false);
    }
}

bool AuditionEngine::isLoaded(const QString &ref) const
{
    QMutexLocker lock(&mutex);
    return memory.contains(ref);
}

void AuditionEngine::hitPad(int pad, int velocity)
{
    if (pad < 0 || pad >= kPads || velocity <= 0)
        return;
    QString key;
    QStringList refs;
    {
        QMutexLocker lock(&mutex);
        // Kit and pad together, such as "drums#3", so each kit keeps its own A/B turn.
        key = boardKey + QLatin1Char('#') + QString::number(pad);
        refs = board.at(pad);
    }
    emit padHit(pad, qMin(velocity, 127));
    hitPad(key, refs, velocity);
}

void AuditionEngine::hitPad(const QString &kitPadKey, const QStringList &refs, int velocity)
{
    QStringList sounds;
    for (const QString &ref : refs)
        if (!ref.trimmed().isEmpty())
            sounds.append(ref.trimmed());
    if (sounds.isEmpty() || velocity <= 0)
        return;
    // With A and B, the first hit plays 0 and stores 1, the next plays 1 and stores 0; next % size
    // keeps an old turn in range if the pad's count changed.
    int which = 0;
    if (sounds.size() > 1) {
        QMutexLocker lock(&mutex);
        int &next = nextSound[kitPadKey];
        which = next % sounds.size();
        next = (which + 1) % sounds.size();
    }
    play(sounds.at(which), velocity);
}

void AuditionEngine::play(const QString &ref, int velocity)
{
    if (ref.isEmpty() || velocity <= 0)
        return;
    PcmPtr pcm;
    {
        QMutexLocker lock(&mutex);
        auto it = memory.find(ref);
        if (it != memory.end()) {
            // A fresh use number, read by trimMemory to find the least recently used sound.
            it->used = ++useCount;
            pcm = it->pcm;
        } else {
            // The first hit waits for the sound; later hits while it loads
            // would only pile up.
            if (!waitingHits.contains(ref))
                waitingHits.insert(ref, velocity);
        }
    }
    if (pcm)
        audioMixer.trigger(std::move(pcm), velocity);
    else
        load(ref, true);
}

void AuditionEngine::stopAll()
{
    {
        QMutexLocker lock(&mutex);
        // Cleared so that sounds still loading do not start after the stop.
        waitingHits.clear();
    }
    audioMixer.stopAll();
}

void AuditionEngine::load(const QString &ref, bool urgent)
{
    {
        QMutexLocker lock(&mutex);
        // An urgent hit never retries a failed reference until setBoard clears failedRefs, and its
        // waiting hit is dropped; a non-urgent prepare() load tries it again.
        if (loading.contains(ref) || (urgent && failedRefs.contains(ref))) {
            if (failedRefs.contains(ref))
                waitingHits.remove(ref);
            return;
        }
        loading.insert(ref);
    }
    // Everything the worker needs is copied into the task, so it reads no engine members except
    // through loaded().
    ConversionCache *useCache = cache ? cache : ownCache.get();
    const QString program = converter;
    const QString scratchDir = scratch.isValid() ? scratch.path() : QDir::tempPath();
    loaders.start([this, ref, useCache, program, scratchDir] {
        // Stamped before converting, so a file changed during the load looks stale to the next
        // prepare() and is loaded again.
        const QByteArray stamp = stampOf(ref);
        const audition::LoadedSound sound = audition::loadSound(ref, useCache, program, scratchDir);
        loaded(ref, stamp, sound.pcm, sound.error);
    }, urgent ? 1 : 0);
}

void AuditionEngine::loaded(const QString &ref, const QByteArray &stamp, PcmPtr pcm, const QString &error)
{
    int velocity = 0;
    bool report = false;
    {
        QMutexLocker lock(&mutex);
        loading.remove(ref);
        // take() returns 0 when no hit was waiting, so nothing plays.
        velocity = waitingHits.take(ref);
        if (pcm) {
            memory.insert(ref, {pcm, stamp, ++useCount});
            trimMemory();
        } else if (!failedRefs.contains(ref)) {
            failedRefs.insert(ref);
            report = true;
        }
    }
    if (pcm) {
        if (velocity > 0)
            audioMixer.trigger(pcm, velocity);
        emit soundLoaded(ref);
        return;
    }
    if (!report)
        return;
    const QString text = QCoreApplication::translate("MainWindow", "Cannot play %1: %2").arg(ref, error);
    emit soundFailed(ref, text);
    emit statusMessage(text);
}

void AuditionEngine::trimMemory()
{
    // Caller holds the mutex. The current board's sounds always stay.
    QSet<QString> keep;
    for (const QStringList &pad : qAsConst(board))
        for (const QString &ref : pad)
            keep.insert(ref.trimmed());
    qint64 total = 0;
    for (const Held &h : qAsConst(memory))
        total += qint64(h.pcm->size()) * 2;
    while (total > kMemoryLimit) {
        auto oldest = memory.end();
        for (auto it = memory.begin(); it != memory.end(); ++it)
            if (!keep.contains(it.key()) && (oldest == memory.end() || it->used < oldest->used))
                oldest = it;
        // Only board sounds are left, so memory may stay above the limit.
        if (oldest == memory.end())
            break;
        total -= qint64(oldest->pcm->size()) * 2;
        memory.erase(oldest);
    }
}
