// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printabletext.h"

namespace printabletext {

// Each character above 0xFF gets more than two hex digits, since the field width is only a
// minimum: with asciiOnly, U+263A becomes "\x263a", and U+00E9 becomes "\xe9". DEL and 0x80 to
// 0x9F are escaped either way.
QString escapeControls(const QString &text, bool asciiOnly)
{
    QString s;
    s.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u == '\n')
            s += QLatin1String("\\n");
        else if (u == '\r')
            s += QLatin1String("\\r");
        else if (u == '\t')
            s += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && (asciiOnly || u < 0xA0)))
            s += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            s += ch;
    }
    return s;
}

QString shownName(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        // A surrogate counts as drawable only when its partner sits right beside it, on either
        // side, so both halves of a valid pair pass unchanged.
        const bool paired = (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                            || (QChar::isLowSurrogate(u) && i > 0 && text.at(i - 1).isHighSurrogate());
        if ((QChar::isSurrogate(u) && !paired) || u == 0xFFFE || u == 0xFFFF)
            s += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            s += escapeControls(QString(text.at(i)));
    }
    return s;
}

} // namespace printabletext
