// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLAYKEYS_H
#define PLAYKEYS_H

// Play mode's keys and mouse, without widgets: the numeric keypad plays the
// nine pads as they lie (7 8 9 / 4 5 6 / 1 2 3, 7 is PAD1 at the top left),
// with Num Lock on or off; Q W E R play EXT TRIG1-4, Z X FOOT SW1-2.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

namespace playkeys {

// The pad (0-14) a key press plays, or -1. Keypad keys count only with
// Qt::KeypadModifier; letters only without Ctrl, Alt or Meta (those are
// shortcuts). An auto-repeated press plays nothing: a held key is one hit.
int padForKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);

// A key has no velocity: every key hit plays at this one, loud but below
// the full level a hard strike on the centre gives.
constexpr int kKeyVelocity = 100;

// The key printed on pad (0-14): "7" for PAD1 ... "X" for FOOT SW2.
QString keyLabel(int pad);

// The velocity (1-127) of a mouse press at pos on a pad drawn in rect:
// 127 at the centre, falling towards the edge (kEdgeVelocity there).
constexpr int kEdgeVelocity = 40;
int velocityAt(const QPointF &pos, const QRectF &rect);

} // namespace playkeys

#endif // PLAYKEYS_H
