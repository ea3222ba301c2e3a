// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRINTABLETEXT_H
#define PRINTABLETEXT_H

// Text that reaches a terminal or a log: stored names and MIDI text events
// may hold control characters, which must not drive the terminal.

#include <QString>

namespace printabletext {

// text with every control character shown as an escape ("\n", "\r", "\t",
// "\x1b"); with asciiOnly, every character past 0x7E as well.
QString escapeControls(const QString &text, bool asciiOnly = false);

// A file name or entry name as the window shows it: control characters
// escaped as by escapeControls, and the characters no font can draw
// (unpaired surrogates, U+FFFE, U+FFFF) as "\uHHHH".
QString shownName(const QString &text);

} // namespace printabletext

#endif // PRINTABLETEXT_H
