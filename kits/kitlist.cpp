// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/kitlist.h"

namespace kitlist {

// The keys are the English group names, which an untranslated list shows.
QString presetGroupKey()
{
    return QStringLiteral("Preset Kit");
}

QString userGroupKey()
{
    return QStringLiteral("User Kit");
}

soundKit *selectedKit(QVector<soundKit> &presetKits, QVector<soundKit> &userKits, KitSelector sel)
{
    if (sel.isNone())
        return nullptr;
    QVector<soundKit> &kits = sel.isUser() ? userKits : presetKits;
    const int i = sel.index();
    // The pointer refers into the vector and is valid only while that vector is not resized.
    return i >= 0 && i < kits.size() ? &kits[i] : nullptr;
}

Show afterGroupRemoval(int presetCount, int userCount)
{
    if (presetCount == 0 && userCount == 0)
        return {true, kNoKit};
    if (presetCount == 0)
        return {true, 0};
    return {false, 0};
}

Show afterUserKitRemoval(int row, int presetCount, int userCount)
{
    if (userCount == 0) {
        if (presetCount == 0)
            return {true, kNoKit};
        // Example: no user kits left and 5 preset kits gives preset kit 4.
        return {false, quint8(presetCount - 1)};
    }
    if (row >= 0 && row < userCount)
        return {true, quint8(row)};
    // Example: row 3 removed with 3 user kits left; row 3 is past the end, so user kit 2 is shown.
    return {true, quint8(userCount - 1)};
}

bool moveKit(QVector<soundKit> &kits, int row, int step)
{
    const int other = row + step;
    // A step of 0 is refused; with adjacent indices, QVector::move swaps the two kits.
    if (row < 0 || other < 0 || row >= kits.size() || other >= kits.size() || step == 0)
        return false;
    kits.move(row, other);
    return true;
}

} // namespace kitlist
