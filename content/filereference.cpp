// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/filereference.h"

namespace fileref {

bool entryNumber(const QString &ref, quint32 *number)
{
    // Fewer than five characters cannot hold the five digits.
    if (ref.size() < 5)
        return false;
    quint32 n = 0;
    for (int i = ref.size() - 5; i < ref.size(); ++i) {
        const QChar c = ref.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // "a.prcd:U00042" gives 42. Five digits stay at or below 99999, so n cannot overflow.
        n = n * 10 + quint32(c.unicode() - '0');
    }
    *number = n;
    return true;
}

} // namespace fileref
