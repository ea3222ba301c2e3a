// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DISPLAYNAME_H
#define DISPLAYNAME_H

// The naming rule shared by kits and library entries, and the unique-name
// maker the library uses for entries that have no valid name yet.

#include <QString>
#include <functional>

// True when `name` begins and ends with an ASCII letter or digit and has only
// letters, digits, blanks and - ~ _ . ' in between (a single character must be
// a letter or digit). The whole string must match; the length is not checked.
bool isValidDisplayName(const QString &name);

// base + "~" + a five-digit counter from 00001 up, the first that `taken`
// rejects. base is the first maxLen - 6 characters of `name`, or `fallback`
// when those break the naming rule. The suffix is always added.
QString uniqueDisplayName(const QString &name, const QString &fallback, int maxLen,
                          const std::function<bool(const QString &)> &taken);

#endif // DISPLAYNAME_H
