// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLIPMARKS_H
#define CLIPMARKS_H

// Finds the sounds whose shaped result goes above full scale (after gain or
// normalising) and marks them in the sound library. Measured off the
// window's thread through the converter (the measure is kept in the
// conversion cache), again whenever a shape, the list or a conversion
// changes. Only shaped sounds are measured: a plain conversion never
// exceeds full scale.

#include "app/workspace.h"

#include <QHash>
#include <QObject>
#include <QTimer>


class BackgroundJobs;
class LibraryModel;

class ClipMarks : public QObject
{
    Q_OBJECT

public:
    ClipMarks(Workspace &ws, LibraryModel *model, QObject *parent = nullptr);
    ~ClipMarks() override;

    // Measures now (a change waits a moment, so that a burst is measured once).
    void refresh();
    // Waits for the measuring under way and marks its result. For tests.
    void waitIdle();

private:
    Workspace &ws;
    LibraryModel *model;
    BackgroundJobs *jobs;
    QTimer pending;
    int round = 0;
    bool running = false;
    bool again = false;
};

#endif // CLIPMARKS_H
