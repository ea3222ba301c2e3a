// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/padproblemmarks.h"

#include "app/workspace.h"
#include "kits/padassign.h"
#include "kits/padboard.h"

#include <QGroupBox>
#include <QLabel>

PadProblemMarks::PadProblemMarks(PadBoard *padBoard, Workspace &workspace, QObject *parent)
    : QObject(parent), board(padBoard), ws(workspace)
{
    for (int p = 0; p < padassign::kPadCount; ++p) {
        QGroupBox *box = board->padWidgetOf(p).group;
        if (!box)
            continue;
        marks[p] = new QLabel(QStringLiteral("!"), box);
        marks[p]->setObjectName(QStringLiteral("padProblemMark%1").arg(p));
        // White on red, as a pair, whatever the palette. The small pads'
        // name fills them at large font sizes: their mark is a compact badge
        // in the corner, clear of the name.
        const bool main = padassign::isMainPad(p);
        marks[p]->setStyleSheet(
            main ? QStringLiteral("QLabel{color:white; background:#C62828; border-radius:7px; "
                                  "font-weight:bold; padding:0 5px;}")
                 : QStringLiteral("QLabel{color:white; background:#C62828; border-radius:5px; "
                                  "font-weight:bold; font-size:10px; padding:0 3px;}"));
        // Beside the pad's number on a main pad, in the corner of the others.
        marks[p]->move(main ? 22 : 1, main ? 4 : 1);
        marks[p]->hide();
    }
    connect(&ws, &Workspace::currentKitChanged, this, &PadProblemMarks::show);
}

void PadProblemMarks::setProblems(const QVector<setcheck::Problem> &problems)
{
    found = problems;
    show();
}

void PadProblemMarks::show()
{
    QStringList texts[15];
    const KitSelector current = ws.curKit();
    for (const setcheck::Problem &p : found) {
        if (p.pad >= 0 && p.pad < padassign::kPadCount && p.kit == current)
            texts[p.pad] << p.text;
    }
    for (int p = 0; p < padassign::kPadCount; ++p) {
        if (!marks[p])
            continue;
        marks[p]->setToolTip(texts[p].join(QLatin1Char('\n')));
        marks[p]->setAccessibleName(texts[p].join(QLatin1Char(' ')));
        // Sized when first shown: sizing polishes it, which a start need not wait for.
        if (!texts[p].isEmpty() && marks[p]->isHidden())
            marks[p]->adjustSize();
        marks[p]->setVisible(!texts[p].isEmpty());
        if (!texts[p].isEmpty())
            marks[p]->raise();
    }
}
