// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SEARCHSTEP_H
#define SEARCHSTEP_H

// Stepping through the hits of a library search with the Previous and Next
// buttons: no wrap-around, the ends hold.

namespace librarysearch {

// The hits of one list: how many, the index of the last one and the one shown.
struct HitState {
    int count = 0;
    int last = -1;
    int pos = 0;
};

enum class Direction { Previous, Next };

// Steps `shown` (the list on display) and returns the index of the hit to show,
// or -1 when the step does nothing. `other` is the list not on display;
// `currentIsEntry` tells whether the tree's current index is an entry row.
int step(HitState &shown, const HitState &other, bool currentIsEntry, Direction direction);

} // namespace librarysearch

#endif // SEARCHSTEP_H
