// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef THREADBRIDGE_H
#define THREADBRIDGE_H

// A generation runs in a worker thread, but message boxes, file dialogs and
// the progress window belong to the window's thread. These stand-ins carry
// each call over to the thread of a home object: a question waits for its
// answer, a progress value is sent on without waiting. Calls made on the
// home thread itself go straight through. Pending progress values are
// dropped when the home object goes.

#include "app/prompter.h"
#include "content/generationprogress.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <type_traits>

namespace threadbridge {

// Runs f on home's thread and returns its result.
template<typename F>
auto callOn(QObject *home, F f) -> decltype(f())
{
    using R = decltype(f());
    if (QThread::currentThread() == home->thread())
        return f();
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(home, f, Qt::BlockingQueuedConnection);
    } else {
        R result{};
        QMetaObject::invokeMethod(home, [&] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

} // namespace threadbridge

class ThreadPrompter : public Prompter
{
public:
    ThreadPrompter(Prompter *target, QObject *homeObject) : to(target), home(homeObject) {}

    int message(Box box, const QString &title, const QString &text, int buttons) override
    {
        return threadbridge::callOn(home, [&] { return to->message(box, title, text, buttons); });
    }
    int messageWithDetails(Box box, const QString &title, const QString &text,
                           const QString &details, int buttons) override
    {
        return threadbridge::callOn(
            home, [&] { return to->messageWithDetails(box, title, text, details, buttons); });
    }
    QString getText(const QString &title, const QString &label, const QString &text, bool *ok) override
    {
        return threadbridge::callOn(home, [&] { return to->getText(title, label, text, ok); });
    }
    QStringList getOpenFileNames(const QString &caption, const QString &dir, const QString &filter) override
    {
        return threadbridge::callOn(home, [&] { return to->getOpenFileNames(caption, dir, filter); });
    }
    QString getSaveFileName(const QString &caption, const QString &dir, const QString &filter) override
    {
        return threadbridge::callOn(home, [&] { return to->getSaveFileName(caption, dir, filter); });
    }
    QString getExistingDirectory(const QString &caption, const QString &dir) override
    {
        return threadbridge::callOn(home, [&] { return to->getExistingDirectory(caption, dir); });
    }

private:
    Prompter *to;
    QObject *home;
};

class ThreadProgress : public GenerationProgress
{
public:
    ThreadProgress(GenerationProgress *target, QObject *homeObject) : to(target), home(homeObject) {}

    void open() override { threadbridge::callOn(home, [this] { to->open(); }); }
    void close() override { threadbridge::callOn(home, [this] { to->close(); }); }
    void setValue(int value) override
    {
        if (QThread::currentThread() == home->thread()) {
            to->setValue(value);
            return;
        }
        GenerationProgress *target = to;
        QMetaObject::invokeMethod(home, [target, value] { target->setValue(value); }, Qt::QueuedConnection);
    }

private:
    GenerationProgress *to;
    QObject *home;
};

#endif // THREADBRIDGE_H
