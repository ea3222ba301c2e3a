// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the window's longest stall while the sounds dropped on the
// library are converted in the background. 200 varied sounds are dropped on
// the sound library of a real window (offscreen, its own data and cache
// folders); a 1 ms timer on the window's thread records the longest gap
// between its ticks until all of them are in the cache, and for a second
// after (the marks, counts and searches that follow). The reference, in
// interleaved rounds, is the same window idle for as long: what the machine
// itself costs the timer. Prints min / median (and the most) of both, the drop's own time,
// and the events that held the thread longest (receiver and event type).
// Goal: longest stall <= 16 ms.
//
// Usage: bench_conversion_stall [--rounds N] [--files N] [--full]
// (--full: the window starts on the instrument's limits filled)
#include "app/datalocation.h"
#include "app/mainwindow.h"
#include "app/scriptedprompter.h"
#include "app/workspace.h"
#include "app/workspacestore.h"
#include "benchseries.h"
#include "benchsounds.h"
#include "kits/fullworkspace.h"
#include "library/librarypages.h"
#include "library/librarypanel.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Times every event the window's thread handles, outermost ones only.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Cost {
        int count = 0;
        qint64 total = 0;
        qint64 longest = 0;
        qint64 at = 0;   // ms after the drop, of the longest
    };
    QElapsedTimer sinceDrop;
    bool recording = false;
    std::map<QString, Cost> costs;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!recording)
            return QApplication::notify(receiver, event);
        if (depth > 0) {
            // A repaint's share by widget: each paints itself only.
            if (event->type() != QEvent::Paint)
                return QApplication::notify(receiver, event);
            QElapsedTimer t;
            t.start();
            const bool result = QApplication::notify(receiver, event);
            record(receiver, QStringLiteral(" painted"), t.nsecsElapsed(), 1000000);
            ++painted;
            return result;
        }
        const int type = event->type();
        ++depth;
        painted = 0;
        QElapsedTimer t;
        t.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 spent = t.nsecsElapsed();
        --depth;
        // Only what could stall a frame is worth a name.
        record(receiver, QStringLiteral(" event %1").arg(type), spent, 2000000);
        if (painted > 0 && spent > 2000000)
            record(receiver, QStringLiteral(" event %1 painting %2 widgets").arg(type).arg(painted), spent, 2000000);
        return result;
    }

private:
    void record(QObject *receiver, const QString &what, qint64 spent, qint64 threshold)
    {
        if (spent <= threshold)
            return;
        QString key = QString::fromLatin1(receiver->metaObject()->className());
        QString name = receiver->objectName();
        // A timer is known by whom it works for.
        if (name.isEmpty() && receiver->inherits("QTimer") && receiver->parent())
            name = QStringLiteral("of ") + QString::fromLatin1(receiver->parent()->metaObject()->className());
        // A view's viewport is named after its view.
        if (name == QLatin1String("qt_scrollarea_viewport") && receiver->parent())
            name = receiver->parent()->objectName() + QLatin1String("/viewport");
        if (!name.isEmpty())
            key += QLatin1Char('(') + name + QLatin1Char(')');
        Cost &c = costs[key + what];
        ++c.count;
        c.total += spent;
        if (spent > c.longest) {
            c.longest = spent;
            c.at = sinceDrop.isValid() ? sinceDrop.elapsed() : -1;
        }
    }
    int depth = 0;
    int painted = 0;
};

// The longest gap between the ticks of a 1 ms timer.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = qMax(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    qint64 stop()
    {
        timer.stop();
        return longest;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

// The rounds' times with the longest beside them.
QString text(const Series &x)
{
    return QString("%1 / %2 ms (most %3)").arg(x.min(), 7, 'f', 1).arg(x.median(), 7, 'f', 1).arg(x.max(), 0, 'f', 1);
}

void runEvents(qint64 msecs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Files from a file manager, dropped on the empty space of the sound library.
bool dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    const QPoint pos(5, target->height() - 5);
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

struct Window {
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> w;
    Window(const QString &dataDir, bool full)
    {
        QDir(dataDir).removeRecursively();
        QDir().mkpath(dataDir);
        if (full) {
            // The instrument's limits filled, written by the program's own store.
            Workspace ws;
            WorkspaceStore store(ws, dataDir);
            store.load();
            ws.loadState(fullWorkspace(dataDir));
            store.saveAll();
        }
        datalocation::setDataDirectory(dataDir);
        w = std::make_unique<MainWindow>();
        w->setPrompter(&prompter);
        w->resize(1280, 760);
        w->show();
        // Whatever the start leaves for the event loop is done before measuring.
        runEvents(500);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    // The user's files and cache stay untouched.
    for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(var, root.path().toLocal8Bit());
    qunsetenv("PADSMITH_NO_CACHE");
    TimedApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int at = args.indexOf("--rounds");
    const int rounds = at > 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : 5;
    const int nf = args.indexOf("--files");
    const int files = nf > 0 && nf + 1 < args.size() ? qMax(1, args.at(nf + 1).toInt()) : 200;
    const bool full = args.contains("--full");

    const QString converter = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    const QString media = root.filePath("media");
    QDir().mkpath(media);
    const QStringList sounds = makeBenchSounds(media, files, converter);
    if (sounds.size() != files) {
        out << "could not make the sounds\n";
        return 1;
    }
    out << QString("%1 varied sounds dropped on the library%2, %3 rounds; min / median\n")
               .arg(files)
               .arg(full ? " of a full workspace (50 kits, 1,200 sounds, 200 songs)" : "")
               .arg(rounds);
    out.flush();

    Series converting, after, idle, dropping, cached;
    StallMeter meter;
    for (int r = 0; r < rounds; ++r) {
        QDir(root.filePath("padsmith")).removeRecursively();   // the conversion cache
        qint64 spent = 0;
        {
            Window win(root.filePath("data"), full);
            Workspace *ws = win.w->workspace();
            QTreeView *tree = win.w->widgets()->treeViewSoundList;
            QElapsedTimer t;
            t.start();
            if (!dropFiles(tree->viewport(), sounds) || !ws->preconversion()) {
                out << "the drop was not taken\n";
                return 1;
            }
            dropping.values.append(t.nsecsElapsed());
            app.sinceDrop.start();
            app.recording = true;
            t.start();
            meter.start();
            while (!ws->preconversion()->waitIdle(0))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            spent = t.nsecsElapsed();
            converting.values.append(meter.stop());
            cached.values.append(spent);
            meter.start();
            runEvents(1000);
            after.values.append(meter.stop());
            app.recording = false;
        }
        {
            Window win(root.filePath("data-idle"), full);
            meter.start();
            runEvents(spent / 1000000);
            idle.values.append(meter.stop());
        }
    }
    out << "  longest stall while converting   " << text(converting) << "   (goal <= 16 ms)\n";
    out << "  longest stall in the second after" << text(after) << "\n";
    out << "  reference: same window idle      " << text(idle) << "\n";
    out << "  all in the cache after           " << text(cached) << "\n";
    out << "  the drop itself                  " << text(dropping) << "\n";
    std::vector<std::pair<QString, TimedApplication::Cost>> top(app.costs.begin(), app.costs.end());
    std::sort(top.begin(), top.end(), [](const auto &a, const auto &b) { return a.second.longest > b.second.longest; });
    out << "  events over 2 ms and paints over 1 ms while measuring (longest, total, count), all rounds:\n";
    for (size_t i = 0; i < top.size() && i < 12; ++i)
        out << QString("    %1 ms  %2 ms  %3  %4  (longest %5 ms after the drop)\n")
                   .arg(top[i].second.longest / 1e6, 6, 'f', 1)
                   .arg(top[i].second.total / 1e6, 7, 'f', 1)
                   .arg(top[i].second.count, 4)
                   .arg(top[i].first)
                   .arg(top[i].second.at);
    return 0;
}
