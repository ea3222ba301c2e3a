// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BACKGROUNDJOBS_H
#define BACKGROUNDJOBS_H

// Work for a panel done off the window's thread: each job runs on a thread
// of its own at low priority and hands its result back on the owner's
// thread. Going away stops asking for results and waits for the jobs still
// running, so a result never reaches a panel that is gone.

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class BackgroundJobs : public QObject
{
public:
    explicit BackgroundJobs(QObject *parent = nullptr) : QObject(parent) {}
    ~BackgroundJobs() override
    {
        *stopping = true;
        for (QThread *t : threads) {
            t->wait();
            delete t;
        }
    }

    // A flag that becomes true when the owner goes: long work checks it.
    std::shared_ptr<const std::atomic_bool> stopFlag() const { return stopping; }

    // Runs work() on a thread, then done(result) on this object's thread.
    template<typename R>
    void run(std::function<R()> work, std::function<void(R)> done)
    {
        QThread *t = QThread::create([this, work = std::move(work), done = std::move(done)] {
            R result = work();
            QMetaObject::invokeMethod(this, [done, result] { done(result); }, Qt::QueuedConnection);
        });
        threads.append(t);
        connect(t, &QThread::finished, this, [this, t] {
            threads.removeAll(t);
            t->deleteLater();
        });
        t->start(QThread::LowPriority);
    }

    // Waits for every job running now and delivers their results. For tests.
    void waitAll()
    {
        const QVector<QThread *> now = threads;
        for (QThread *t : now)
            t->wait();
        QCoreApplication::sendPostedEvents(this);
    }
    bool busy() const { return !threads.isEmpty(); }

private:
    QVector<QThread *> threads;
    std::shared_ptr<std::atomic_bool> stopping = std::make_shared<std::atomic_bool>(false);
};

#endif // BACKGROUNDJOBS_H
