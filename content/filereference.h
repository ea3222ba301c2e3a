// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FILEREFERENCE_H
#define FILEREFERENCE_H

// File references of pad slots and library entries: a plain path, or a data
// file path followed by ":I" (built-in content) or ":U" (user entry) and five
// decimal digits.

#include <QString>
#include <QtGlobal>

namespace fileref {

constexpr int kSuffixLength = 7;   // ":I" or ":U" and five digits

inline bool isBuiltin(const QString &ref) { return ref.contains(QLatin1String(":I")); }
inline bool isUserEntry(const QString &ref) { return ref.contains(QLatin1String(":U")); }
inline bool isDataFileRef(const QString &ref) { return isBuiltin(ref) || isUserEntry(ref); }

// The data file path: the reference less its last seven characters.
inline QString dataFilePath(const QString &ref)
{
    return ref.left(qMax(0, ref.size() - kSuffixLength));
}

// The number in the last five characters; false unless they are five decimal digits.
bool entryNumber(const QString &ref, quint32 *number);

// ":I" / ":U" suffix of entry n ("%1" with field width 5, zero-padded).
inline QString builtinSuffix(int n) { return QStringLiteral(":I%1").arg(n, 5, 10, QLatin1Char('0')); }
inline QString userSuffix(int n) { return QStringLiteral(":U%1").arg(n, 5, 10, QLatin1Char('0')); }

} // namespace fileref

#endif // FILEREFERENCE_H
