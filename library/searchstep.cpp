// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/searchstep.h"

#include <QtGlobal>

namespace librarysearch {

// Every early -1 return comes before any change, so shown.pos is left as it was. other only
// affects the checks where both lists are empty or unset.
int step(HitState &shown, const HitState &other, bool currentIsEntry, Direction direction)
{
    if (shown.count == 0 && other.count == 0)
        return -1;
    if (shown.last < 0 && other.last < 0)
        return -1;
    if (shown.pos < 0 && other.pos < 0)
        return -1;
    if (shown.count == 0 || shown.last < 0 || !currentIsEntry)
        return -1;
    if (direction == Direction::Next && shown.pos < 0)
        return -1;

    // The last index never points past the hits.
    const int last = shown.last < shown.count ? shown.last : shown.count - 1;
    if (shown.count == 1) {
        shown.pos = 0;
    } else if (direction == Direction::Next) {
        shown.pos = shown.pos < last ? shown.pos + 1 : last;
    } else {
        // Previous from a pos of -1 lands on 0.
        shown.pos = shown.pos > 0 ? qMin(shown.pos - 1, last) : 0;
    }
    return shown.pos;
}

} // namespace librarysearch
