// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/mididiagnostics.h"

#include "app/printabletext.h"

// QtInfoMsg as the default threshold keeps the qCDebug lines off until enabled.
Q_LOGGING_CATEGORY(lcMidiText, "padsmith.midi.text", QtInfoMsg)

namespace mididiagnostics {

QString escaped(const QByteArray &bytes)
{
    // fromLatin1 turns each byte into exactly one character, including bytes above 0x7F.
    return printabletext::escapeControls(QString::fromLatin1(bytes), true);
}

void logTextEvent(const char *label, const QByteArray &bytes)
{
    qCDebug(lcMidiText).noquote() << label << escaped(bytes);
}

} // namespace mididiagnostics
