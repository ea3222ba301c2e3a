// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRECONVERTER_H
#define PRECONVERTER_H

// Sounds added to the library are converted into the conversion cache in
// the background, through the generation's pipeline with one converter
// per core at low priority, so that a later generation finds them ready and
// a file the converter cannot read is known as soon as it is added.

#include "media/soundshape.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QVector>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class ConversionCache;
class QThread;

class Preconverter : public QObject
{
    Q_OBJECT

public:
    // cache must outlive this object; program gives the converter's path.
    Preconverter(ConversionCache *cache, std::function<QString()> program, QObject *parent = nullptr);
    ~Preconverter() override;

    // Queues audio files (paths on disk) for conversion, each with its shape
    // in `shapes` (a file not there is not shaped).
    void add(const QStringList &files, const QHash<QString, SoundShape> &shapes = {});
    // Waits (without an event loop) until every queued file is done; false
    // on timeout. For tests.
    bool waitIdle(int msecs);

signals:
    // Emitted from the worker thread: queued to receivers in other threads.
    void converted(const QString &file);
    void failed(const QString &file, const QString &reason);

private:
    void work();
    using Job = QPair<QString, SoundShape>;
    void convert(const QVector<Job> &jobs);

    ConversionCache *cache;
    std::function<QString()> program;
    QThread *thread = nullptr;
    QMutex mutex;
    QWaitCondition wake;
    QWaitCondition idle;
    QVector<Job> queue;
    bool busy = false;
    std::atomic_bool stopping{false};
};

#endif // PRECONVERTER_H
