#ifndef KITLIST_H
#define KITLIST_H

// The kit selector `curKit` and the decisions of the kit-list operations that
// need no widget: which kit a selector names, what is shown after a removal,
// and moving a kit one place.

#include "kits/soundkit.h"

#include <QString>
#include <QVector>

namespace kitlist {

constexpr quint8 kNoKit = 255;
constexpr quint8 kUserBit = 0x80;

// Group rows of the kit list, found by their text.
QString presetGroupText();   // "Preset Kit"
QString userGroupText();     // "User Kit"

inline bool isUserSelector(quint8 sel) { return (sel & kUserBit) != 0; }
inline int selectorIndex(quint8 sel) { return sel & 0x7F; }

// The kit `curKit` selects, or nullptr (255, or an index past the end).
soundKit *selectedKit(QVector<soundKit> &presetKits, QVector<soundKit> &userKits, quint8 curKit);

// A kit to show with dispKitinList.
struct Show {
    bool isUser = true;
    quint8 index = kNoKit;
    bool operator==(const Show &o) const { return isUser == o.isUser && index == o.index; }
};

// After a whole group was removed: an empty board when no kit is left, else
// the first user kit when there are no preset kits, else the first preset kit.
Show afterGroupRemoval(int presetCount, int userCount);

// After user kit `row` was removed (userCount counts what is left): the kit
// now at `row`, or the last user kit, or the last preset kit when no user kit
// is left, or an empty board.
Show afterUserKitRemoval(int row, int presetCount, int userCount);

// Swaps kit `row` with its neighbour `row + step` (step -1 or +1). False, and
// nothing moved, when either index is outside the vector.
bool moveKit(QVector<soundKit> &kits, int row, int step);

} // namespace kitlist

#endif // KITLIST_H
