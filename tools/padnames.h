// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PADNAMES_H
#define PADNAMES_H

// How the tool names the fifteen pads: "PAD1" to "PAD9" for the main pads,
// then the captions of the external inputs as the pad board shows them.

#include <QString>

namespace padnames {

inline QString label(int pad)
{
    if (pad < 9)
        return QStringLiteral("PAD%1").arg(pad + 1);
    if (pad < 13)
        return QStringLiteral("EXT TRIG%1").arg(pad - 8);
    return QStringLiteral("FOOT SW%1").arg(pad - 12);
}

// Pad index 0-14 for a label ("PAD3", "EXT TRIG1", "FOOT SW2", any letter
// case) or a pad number 1-15; -1 when neither.
inline int indexOf(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return n >= 1 && n <= 15 ? n - 1 : -1;
    for (int pad = 0; pad < 15; ++pad) {
        if (label(pad).compare(text.simplified(), Qt::CaseInsensitive) == 0)
            return pad;
    }
    return -1;
}

} // namespace padnames

#endif // PADNAMES_H
