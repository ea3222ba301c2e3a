// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDIDIAGNOSTICS_H
#define MIDIDIAGNOSTICS_H

// Diagnostic lines of the MIDI engine (the text events it meets while playing
// a song through). They go to the debug log under the category
// "padsmith.midi.text", which is off unless enabled (QT_LOGGING_RULES), and
// never carry raw control characters.

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcMidiText)

namespace mididiagnostics {

// bytes as text with control characters and bytes outside printable ASCII
// shown as escapes ("\x1b", "\n").
QString escaped(const QByteArray &bytes);

// Logs one text event: label ("in midi text:") and its bytes.
void logTextEvent(const char *label, const QByteArray &bytes);

} // namespace mididiagnostics

#endif // MIDIDIAGNOSTICS_H
