// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: edits of a full workspace (50 kits, 1,200 sounds on disk, 200
// songs) in the real window. Prints, as min / median over interleaved
// rounds: a library entry dropped on a pad through the window's event path
// (the event alone, and until every posted event is done: redraws, the
// capacity line), its undo and its redo, and the bare workspace operation
// as the reference; then the bytes one drop's undo step keeps and the heap
// after 1,000 drops against the start.
//
// Usage: bench_workspace_edit [rounds]   (default 40)
#include "app/datalocation.h"
#include "common/testsupport.h"
#include "app/scriptedprompter.h"
#include "app/workspacestate.h"
#include "common/windowpanels.h"
#include "fullworkspace.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Figures {
    QVector<double> ms;
    void add(double v) { ms.append(v); }
    QString text() const
    {
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        return QStringLiteral("min %1 ms, median %2 ms").arg(s.first(), 0, 'f', 4).arg(s.at(s.size() / 2), 0, 'f', 4);
    }
};

double timed(const std::function<void()> &f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

qint64 heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}


} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(2, atoi(argv[1])) : 40;
    QTemporaryDir dir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    datalocation::setDataDirectory(dir.path());

    const Workspace::State state = fullWorkspace(dir.path());
    const soundfilexml::strSoundGroup &sounds = state.sounds.groups.first();

    ScriptedPrompter prompter;
    MainWindow w;
    w.setPrompter(&prompter);
    w.resize(1400, 900);
    w.show();
    w.workspace()->loadState(state);
    QCoreApplication::processEvents();
    w.store()->flush();

    Workspace &ws = *w.workspace();
    QWidget *frame = w.widgets()->widget_2;
    QGroupBox *box = w.board()->padWidgetOf(4).group;
    const QPoint centre = box->mapTo(frame, box->rect().center());
    QMimeData mime;
    int drop = 0;
    auto dropOnce = [&] {
        const QString name = QStringLiteral("s%1").arg(drop % 1200);
        mime.setData(QStringLiteral("mimeformat"),
                     (name + QLatin1Char('*') + sounds.items.at(drop % 1200).file).toUtf8());
        ++drop;
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &enter);
        QDropEvent event(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &event);
    };
    auto settle = [] { QCoreApplication::processEvents(); };
    QUndoStack *history = w.history()->stack();

    Figures dropEvent, dropSettled, undo, redo, bare, capacityAlone;
    QSignalSpy steps(&ws, &Workspace::stepRecorded);
    for (int r = 0; r < rounds; ++r) {
        dropEvent.add(timed(dropOnce));
        settle();
        dropSettled.add(timed([&] { dropOnce(); settle(); }));
        undo.add(timed([&] { history->undo(); settle(); }));
        redo.add(timed([&] { history->redo(); settle(); }));
        // The reference: the operation alone, on the same workspace.
        bare.add(timed([&] { ws.dropOnPad(5, QStringLiteral("x"), QString::number(r), true); }));
        settle();
        // Where the rest of a settled drop goes: the capacity line's recount.
        capacityAlone.add(timed([&] { w.capacityLine()->updateCapacityLine(); }));
    }
    w.store()->flush();
    const qint64 stepBytes = steps.isEmpty()
        ? 0 : steps.last().at(0).value<QSharedPointer<const Workspace::Step>>()->bytes();

    settle();
    w.store()->flush();
    const qint64 before = heapInUse();
    for (int i = 0; i < 1000; ++i) {
        dropOnce();
        settle();
    }
    w.store()->flush();
    settle();
    const qint64 after = heapInUse();

    std::printf("Workspace: 50 kits, 1200 sounds on disk, 200 songs; %d interleaved rounds\n", rounds);
    std::printf("  drop on a pad, the event:                 %s\n", qPrintable(dropEvent.text()));
    std::printf("  drop on a pad, until every event is done: %s\n", qPrintable(dropSettled.text()));
    std::printf("  undo of a drop:                           %s\n", qPrintable(undo.text()));
    std::printf("  redo of a drop:                           %s\n", qPrintable(redo.text()));
    std::printf("  reference, Workspace::dropOnPad alone:    %s\n", qPrintable(bare.text()));
    std::printf("  the capacity line's recount alone:        %s\n", qPrintable(capacityAlone.text()));
    std::printf("  bytes one drop's undo step keeps:         %lld\n", stepBytes);
    std::printf("  undo steps kept (limit %d):               %d\n", UndoHistory::kLimit, history->count());
    std::printf("  heap after 1000 more drops:               %+.2f MiB\n", (after - before) / 1048576.0);
    return 0;
}
