// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FONTSCALE_H
#define FONTSCALE_H

// The window's fonts were drawn for the common desktop sizes (up to about
// 12 pt); a larger desktop font grows them all in proportion, so that large
// text stays large everywhere (never smaller than drawn).

#include <QApplication>
#include <QFont>

namespace fontscale {

inline qreal factor()
{
    const qreal desktop = QApplication::font().pointSizeF();
    return desktop > 12.5 ? desktop / 12.0 : 1.0;
}

inline QFont font(const QString &family, qreal designPoints, int weight = QFont::Normal)
{
    QFont f(family);
    f.setPointSizeF(designPoints * factor());
    f.setWeight(weight);
    return f;
}

} // namespace fontscale

#endif // FONTSCALE_H
