// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CAPACITYLINE_H
#define CAPACITYLINE_H

// The capacity line under the pad board: how many sounds, songs and kits
// the data file will hold against its limits, its size and the largest
// sound, each figure red with the reason in its tool tip when generation
// would refuse it. It counts again after every edit of the workspace, off
// the window's thread, and shows the newest count.

#include "app/workspace.h"
#include "content/capacity.h"
#include "content/capacitycounter.h"

#include <QObject>

#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace Ui {
class MainWindow;
}

class CapacityLine : public QObject
{
    Q_OBJECT

public:
    CapacityLine(Ui::MainWindow *ui, Workspace &ws, QWidget *window);

    struct Labels {
        QWidget *line = nullptr;
        QLabel *sounds = nullptr;
        QLabel *songs = nullptr;
        QLabel *kits = nullptr;
        QLabel *size = nullptr;
        QLabel *largest = nullptr;
    };
    const Labels &labels() const { return capacityLine; }

    // Instead of the conversion cache (tests): the converted size of an
    // audio file already converted; without it sizes are estimated. Called
    // on the counting thread.
    void setConvertedSizeLookup(capacity::ConvertedSize lookup);
    // Where the line learns which sounds are known twins (written once).
    void setTwinsLookup(std::function<QHash<QString, QStringList>()> lookup);
    // The figures and the set check of the workspace as it is now, counted
    // in the calling thread.
    CapacityCounter::Result countNow();
    capacity::Report capacityReport() { return countNow().report; }
    // Counts now and shows it (changes schedule a count on their own).
    void updateCapacityLine();
    void scheduleCapacityLine();

signals:
    // Every count shown, with the set check's problems.
    void counted(const CapacityCounter::Result &result);

private:
    CapacityCounter::Job job();
    void show(const CapacityCounter::Result &result);
    void showFigures(const capacity::Report &report);

    Workspace &ws;
    Labels capacityLine;
    capacity::ConvertedSize convertedSize;
    std::function<QHash<QString, QStringList>()> twins;
    CapacityCounter *counter = nullptr;
    QTimer *capacityTimer = nullptr;
    quint64 jobSerial = 0;
    quint64 shownSerial = 0;
};

#endif // CAPACITYLINE_H
