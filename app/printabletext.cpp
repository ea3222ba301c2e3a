#include "app/printabletext.h"

namespace printabletext {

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

} // namespace printabletext
