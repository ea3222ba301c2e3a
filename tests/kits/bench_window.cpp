// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the window's start, from the process's start to its first
// paint, against a bare QMainWindow started the same way by this program.
// Each round starts, in turn: the bare window; the bare window with one
// line of text (a QLabel: the font set-up any window with text pays); the
// window's form alone (its widgets and style sheets, no panels, no user
// files); Padsmith on an empty data folder; and Padsmith on a full one
// (50 kits, 1,200 sounds, 200 songs). Prints min / median over the rounds
// and each against the bare window: the time on the clock, then the CPU
// time the main thread and the whole process had used by the first paint
// (steadier than the clock on a machine others are busy on).
//
// Usage: bench_window [rounds]   (default 20; runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, e.g. xcb under Xvfb)
#include "app/datalocation.h"
#include "common/testsupport.h"
#include "app/mainwindow.h"
#include "app/scriptedprompter.h"
#include "app/workspace.h"
#include "app/workspacestore.h"
#include "fullworkspace.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// Ends the process at the first paint of the watched window.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, [] {
                // The CPU time to here as well: on a shared machine it
                // varies less than the clock.
                timespec thread{}, process{};
                clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
                std::printf("painted %.3f %.3f\n", thread.tv_sec * 1e3 + thread.tv_nsec / 1e6,
                            process.tv_sec * 1e3 + process.tv_nsec / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
    bool done = false;
};

int child(int argc, char **argv, const QString &kind, const QString &data)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    std::unique_ptr<QMainWindow> window;
    ScriptedPrompter prompter;
    Ui::MainWindow form;
    if (kind == QLatin1String("bare")) {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("bare"));
    } else if (kind == QLatin1String("label")) {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("label"));
        window->setCentralWidget(new QLabel(QStringLiteral("Padsmith"), window.get()));
    } else if (kind == QLatin1String("form")) {
        window = std::make_unique<QMainWindow>();
        form.setupUi(window.get());
    } else {
        datalocation::setDataDirectory(data);
        auto *w = new MainWindow;
        w->setPrompter(&prompter);
        window.reset(w);
    }
    window->resize(1280, 760);
    window->installEventFilter(&watch);
    window->show();
    return app.exec();
}


// The user files of a full workspace, written by the program's own store.
void fillDataFolder(const QString &dir)
{
    const Workspace::State state = fullWorkspace(dir);
    Workspace ws;
    WorkspaceStore store(ws, dir);
    store.load();
    ws.loadState(state);
    store.saveAll();
}

struct Figures {
    QVector<double> ms;
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.at(s.size() / 2);
    }
};

// Milliseconds from the start of the process to its first paint, and the
// CPU time its main thread and the whole process had used by then; false
// on failure.
bool startOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
               double *wall, double *mainCpu, double *processCpu)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForStarted(30000))
        return false;
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(60000))
        out += p.readAllStandardOutput();
    *wall = clock.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    const QList<QByteArray> fields = out.trimmed().split(' ');
    if (fields.size() != 3 || fields.at(0) != "painted")
        return false;
    *mainCpu = fields.at(1).toDouble();
    *processCpu = fields.at(2).toDouble();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0) {
        const QString kind = QString::fromLocal8Bit(argv[2]);
        const QString data = QString::fromLocal8Bit(argv[3]);
        int childArgc = 1;
        return child(childArgc, argv, kind, data);
    }
    const int rounds = argc > 1 ? qMax(2, atoi(argv[1])) : 20;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString full = dir.filePath(QStringLiteral("full"));
    QDir().mkpath(empty);
    QDir().mkpath(full);
    fillDataFolder(full);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(QLatin1String(var), dir.path());
    const QString self = QCoreApplication::applicationFilePath();

    struct Kind {
        const char *name;
        const char *label;
        QString data;
    };
    const Kind kinds[] = {{"bare", "bare QMainWindow", empty},
                          {"label", "bare + one QLabel", empty},
                          {"form", "the form alone", empty},
                          {"padsmith", "Padsmith, empty workspace", empty},
                          {"padsmith", "Padsmith, 1,200 sounds", full}};
    constexpr int kKinds = int(sizeof kinds / sizeof kinds[0]);
    struct Runs {
        Figures wall;
        Figures mainCpu;
        Figures processCpu;
        bool failed = false;
    } runs[kKinds];
    // One of each first, not counted: the disk cache warms up.
    double wall = 0, mainCpu = 0, processCpu = 0;
    for (const Kind &k : kinds)
        startOnce(self, {"--child", k.name, k.data}, env, &wall, &mainCpu, &processCpu);
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < kKinds; ++k) {
            runs[k].failed |=
                !startOnce(self, {"--child", kinds[k].name, kinds[k].data}, env, &wall, &mainCpu, &processCpu);
            runs[k].wall.ms << wall;
            runs[k].mainCpu.ms << mainCpu;
            runs[k].processCpu.ms << processCpu;
        }
    }
    for (int k = 0; k < kKinds; ++k) {
        if (runs[k].failed) {
            std::fprintf(stderr, "a start failed: %s\n", kinds[k].label);
            return 1;
        }
    }
    const Runs &bare = runs[0];
    std::printf("start to first paint on the %s platform, %d interleaved rounds (min / median):\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), rounds);
    for (int k = 0; k < kKinds; ++k) {
        const Figures &f = runs[k].wall;
        std::printf("  %-27s %7.1f / %7.1f ms  (%.2fx / %.2fx)\n", kinds[k].label, f.min(), f.median(),
                    f.min() / bare.wall.min(), f.median() / bare.wall.median());
    }
    std::printf("CPU time to first paint, main thread | whole process (min / median):\n");
    for (int k = 0; k < kKinds; ++k) {
        const Figures &m = runs[k].mainCpu;
        const Figures &p = runs[k].processCpu;
        std::printf("  %-27s %7.1f / %7.1f ms  (%.2fx) | %7.1f / %7.1f ms  (%.2fx)\n", kinds[k].label, m.min(),
                    m.median(), m.median() / bare.mainCpu.median(), p.min(), p.median(),
                    p.median() / bare.processCpu.median());
    }
    return 0;
}
