// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITLIST_H
#define KITLIST_H

// Finding the kit a selector names, and the decisions of the kit-list operations that
// need no widget: which kit a selector names, what is shown after a removal,
// and moving a kit one place.

#include "kits/kitselector.h"
#include "kits/soundkit.h"

#include <QFlags>
#include <QString>
#include <QVector>

namespace kitlist {

// What addKitToKitList takes from a data-file object. The values are the
// bits the import has always used.
enum class KitSource : unsigned char {
    UserKitsMarked = 0x01,   // user kits, marked "*" as taken from a file
    PresetKits = 0x02,       // the preset kits: the "Preset Kit" group is replaced
    UserKitsUnmarked = 0x80, // user kits without a mark (a kit made here)
};
Q_DECLARE_FLAGS(KitSources, KitSource)

// The index dispKitinList takes for "no kit": the board is emptied.
constexpr quint8 kNoKit = 255;

// Group rows of the kit list carry a key in kGroupKeyRole, by which every
// operation finds them; the text shown is the key's translation.
constexpr int kGroupKeyRole = Qt::UserRole + 1;
QString presetGroupKey();   // "Preset Kit"
QString userGroupKey();     // "User Kit"

// The kit `sel` names, or nullptr (none, or an index past the end).
soundKit *selectedKit(QVector<soundKit> &presetKits, QVector<soundKit> &userKits, KitSelector sel);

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

Q_DECLARE_OPERATORS_FOR_FLAGS(kitlist::KitSources)

#endif // KITLIST_H
