// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/playkeys.h"

#include <QtMath>

namespace playkeys {

namespace {

// The keypad's digits, Num Lock on, and the keys the same places send with
// Num Lock off, in pad order.
const int kDigitKeys[9] = {Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_4, Qt::Key_5,
                           Qt::Key_6, Qt::Key_1, Qt::Key_2, Qt::Key_3};
const int kNavigationKeys[9] = {Qt::Key_Home, Qt::Key_Up,    Qt::Key_PageUp,
                                Qt::Key_Left, Qt::Key_Clear, Qt::Key_Right,
                                Qt::Key_End,  Qt::Key_Down,  Qt::Key_PageDown};
const int kLetterKeys[6] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_Z, Qt::Key_X};
const char kLabels[15] = {'7', '8', '9', '4', '5', '6', '1', '2', '3', 'Q', 'W', 'E', 'R', 'Z', 'X'};

} // namespace

int padForKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (autoRepeat)
        return -1;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    if (modifiers & Qt::KeypadModifier) {
        for (int i = 0; i < 9; ++i)
            if (key == kDigitKeys[i] || key == kNavigationKeys[i])
                return i;
        return -1;
    }
    for (int i = 0; i < 6; ++i)
        if (key == kLetterKeys[i])
            return 9 + i;
    return -1;
}

QString keyLabel(int pad)
{
    if (pad < 0 || pad >= 15)
        return QString();
    return QString(QLatin1Char(kLabels[pad]));
}

int velocityAt(const QPointF &pos, const QRectF &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return 127;
    // The distance from the centre, 1 on the ellipse inside the rectangle.
    const double dx = (pos.x() - rect.center().x()) / (rect.width() / 2);
    const double dy = (pos.y() - rect.center().y()) / (rect.height() / 2);
    const double d = qMin(1.0, qSqrt(dx * dx + dy * dy));
    return qBound(1, qRound(127 - d * (127 - kEdgeVelocity)), 127);
}

} // namespace playkeys
