// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/displayname.h"

#include <QRegularExpression>

bool isValidDisplayName(const QString &name)
{
    // anchoredPattern: the whole string must match, so a trailing newline
    // (which a plain "$" would let through) is refused.
    static const QRegularExpression single(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9]")));
    static const QRegularExpression longer(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z0-9]+[-~a-zA-Z0-9_\\.' ]*[a-zA-Z0-9]")));
    // An empty string fails the single pattern. "a" passes, while "-" does not. Two characters go
    // to longer: "ab" matches one leading and one trailing character with nothing between.
    if (name.size() < 2)
        return single.match(name).hasMatch();
    return longer.match(name).hasMatch();
}

QString uniqueDisplayName(const QString &name, const QString &fallback, int maxLen,
                          const std::function<bool(const QString &)> &taken)
{
    // Six characters are reserved for "~" and five digits. With maxLen 16, "Kick Drum Extra" gives
    // "Kick Drum ", which ends in a blank and so falls back.
    QString base = name.left(qMax(0, maxLen - 6));
    if (!isValidDisplayName(base))
        base = fallback;
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("~%1").arg(n, 5, 10, QLatin1Char('0'));
        // With no taken function, base~00001 is returned at once.
        if (!taken || !taken(candidate))
            return candidate;
    }
}
