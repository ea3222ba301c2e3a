// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WINDOWTEXT_H
#define WINDOWTEXT_H

// The window's texts, wherever the code that shows them lives, translate in
// one context, "MainWindow", so that one translation covers the interface.

#include <QCoreApplication>
#include <QString>

namespace windowtext {

inline QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("MainWindow", text, disambiguation, n);
}

} // namespace windowtext

#endif // WINDOWTEXT_H
