// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PADPROBLEMMARKS_H
#define PADPROBLEMMARKS_H

// A red "!" in the corner of every pad of the kit on the board that the set
// check finds a problem with (a file that is gone, a sound too large), with
// the problems as its tool tip. It follows each count, so a problem found
// at start is marked at start.

#include "content/setcheck.h"

#include <QObject>

class PadBoard;
class QLabel;
class Workspace;

class PadProblemMarks : public QObject
{
    Q_OBJECT

public:
    PadProblemMarks(PadBoard *board, Workspace &ws, QObject *parent = nullptr);

    void setProblems(const QVector<setcheck::Problem> &problems);
    QLabel *markOf(int pad) const { return marks[pad]; }

private:
    void show();

    PadBoard *board;
    Workspace &ws;
    QVector<setcheck::Problem> found;
    QLabel *marks[15] = {};
};

#endif // PADPROBLEMMARKS_H
