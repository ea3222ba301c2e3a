#include "media/mididiagnostics.h"

Q_LOGGING_CATEGORY(lcMidiText, "padsmith.midi.text", QtInfoMsg)

namespace mididiagnostics {

QString escaped(const QByteArray &bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar u = uchar(c);
        if (u == '\n')
            s += QLatin1String("\\n");
        else if (u == '\r')
            s += QLatin1String("\\r");
        else if (u == '\t')
            s += QLatin1String("\\t");
        else if (u < 0x20 || u >= 0x7F)
            s += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            s += QLatin1Char(c);
    }
    return s;
}

void logTextEvent(const char *label, const QByteArray &bytes)
{
    qCDebug(lcMidiText).noquote() << label << escaped(bytes);
}

} // namespace mididiagnostics
