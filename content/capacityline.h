// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CAPACITYLINE_H
#define CAPACITYLINE_H

// The capacity line under the pad board: how many sounds, songs and kits
// the data file will hold against its limits, its size and the largest
// sound, each figure red with the reason in its tool tip when generation
// would refuse it. It counts again after every edit of the workspace.

#include "app/workspace.h"
#include "content/capacity.h"

#include <QObject>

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

    // Where the line learns the converted size of an audio file already
    // converted (the conversion cache); without it sizes are estimated.
    void setConvertedSizeLookup(capacity::ConvertedSize lookup);
    capacity::Report capacityReport();
    const capacity::ConvertedSize &convertedSizeLookup() const { return convertedSize; }
    // Where the line learns which sounds are known twins (written once).
    void setSameSoundsLookup(capacity::SameSounds lookup);
    capacity::Estimates &estimates() { return capacityEstimates; }
    // Counts now (changes schedule it on their own).
    void updateCapacityLine();
    void scheduleCapacityLine();

private:
    Workspace &ws;
    Labels capacityLine;
    capacity::ConvertedSize convertedSize;
    capacity::SameSounds sameSounds;
    capacity::Estimates capacityEstimates;
    QTimer *capacityTimer = nullptr;
};

#endif // CAPACITYLINE_H
