#ifndef PRINTABLETEXT_H
#define PRINTABLETEXT_H

// Text that reaches a terminal or a log: stored names and MIDI text events
// may hold control characters, which must not drive the terminal.

#include <QString>

namespace printabletext {

// text with every control character shown as an escape ("\n", "\r", "\t",
// "\x1b"); with asciiOnly, every character past 0x7E as well.
QString escapeControls(const QString &text, bool asciiOnly = false);

} // namespace printabletext

#endif // PRINTABLETEXT_H
