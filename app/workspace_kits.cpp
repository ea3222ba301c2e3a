// The edits of the kit list and of the kit on the board.
#include "app/workspace.h"

#include "kits/kitlist.h"
#include "kits/padassign.h"

soundKit *Workspace::currentKit()
{
    return kitlist::selectedKit(presetKits, userKits, curKit);
}

int Workspace::addUserKit(const soundKit &kit, const QString &mark)
{
    userMarks.resize(userKits.size());
    userKits.append(kit);
    userMarks.append(mark);
    userGroup = true;
    emit kitsChanged();
    return userKits.size() - 1;
}

bool Workspace::renameUserKit(int row, const QString &name)
{
    if (row < 0 || row >= userKits.size() || userKits.at(row).name == name)
        return false;
    userKits[row].name = name;
    emit kitsChanged();
    return true;
}

bool Workspace::removeUserKit(int row)
{
    if (row < 0 || row >= userKits.size())
        return false;
    userKits.removeAt(row);
    if (row < userMarks.size())
        userMarks.removeAt(row);
    emit kitsChanged();
    return true;
}

void Workspace::removeKitGroup(bool preset)
{
    if (preset) {
        presetKits.clear();
    } else {
        userKits.clear();
        userMarks.clear();
        userGroup = false;
    }
    emit kitsChanged();
}

bool Workspace::moveUserKit(int row, int step)
{
    if (!kitlist::moveKit(userKits, row, step))
        return false;
    userMarks.resize(userKits.size());
    userMarks.swapItemsAt(row, row + step);
    emit kitsChanged();
    return true;
}

bool Workspace::clearPage(bool sounds)
{
    soundKit *kit = currentKit();
    if (!kit)
        return false;
    if (sounds)
        padassign::clearSounds(*kit);
    else
        padassign::clearMidi(*kit);
    emit kitsChanged();
    return true;
}

bool Workspace::dropOnPad(int pad, const QString &name, const QString &file, bool sound,
                          QVector<int> *cleared)
{
    soundKit *kit = currentKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return false;
    const padassign::Payload payload{name, file};
    const bool changed = sound ? padassign::dropSound(kit->pad[pad], pad, payload)
                               : padassign::dropMidi(*kit, pad, payload, cleared);
    if (changed)
        emit kitsChanged();
    return changed;
}
