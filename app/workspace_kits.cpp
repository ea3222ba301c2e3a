// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of the kit list and of the kit on the board.
#include "app/workspace.h"

#include "kits/kitlist.h"
#include "kits/kitsetting.h"
#include "kits/padassign.h"

#include <memory>

namespace {

// A one-kit data-file object with its own pad table.
struct OneKitFile {
    percussionpadfile file;
    // Pad rows for the file's kit; addNewKit links them to the file with setPadTable and writes
    // pad row 0 directly.
    padTableType pads;
};

} // namespace

// Null for a none selector or for an index outside the chosen group, e.g. preset(3) with three
// preset kits. The pointer is into the group's vector, so a later change to that group can leave
// it dangling.
const soundKit *Workspace::kitAt(KitSelector sel) const
{
    const QVector<soundKit> &kits = sel.isUser() ? s.kits.userKits : s.kits.presetKits;
    if (sel.isNone() || sel.index() < 0 || sel.index() >= kits.size())
        return nullptr;
    return &kits.at(sel.index());
}

soundKit *Workspace::mutableKit(KitSelector sel)
{
    return kitlist::selectedKit(s.kits.presetKits, s.kits.userKits, sel);
}

const soundKit *Workspace::currentKit() const
{
    return kitAt(s.current);
}

void Workspace::selectKit(KitSelector sel)
{
    // A selector that names no kit becomes none, so the board is emptied rather than left on a
    // missing kit. When nothing would change, no Edit is opened and no signal goes out.
    const KitSelector shown = kitAt(sel) ? sel : KitSelector::none();
    if (shown == s.current)
        return;
    const Edit edit(*this);
    touchCurrent();
    s.current = shown;
    emit currentKitChanged(shown);
}

int Workspace::addUserKit(const soundKit &kit, const QString &mark)
{
    const Edit edit(*this);
    touchKitList();
    // Marks are padded to the kit count first so the appended mark shares the new kit's index: 3
    // kits with 1 mark become 3 marks, then both lists reach 4.
    s.kits.userMarks.resize(s.kits.userKits.size());
    s.kits.userKits.append(kit);
    s.kits.userMarks.append(mark);
    // Adding a kit always turns the user group on, even after the group was removed.
    s.kits.userGroup = true;
    emit kitListChanged();
    // Row of the new kit, the last in the user group.
    return s.kits.userKits.size() - 1;
}

int Workspace::addNewKit(const QString &name)
{
    const Edit edit(*this);
    // Through a one-kit data-file object, as every kit enters the list: what
    // a kit record cannot hold does not reach the list either.
    soundKit kit;
    ::soundKitInit(&kit);
    kit.name = name;
    auto source = std::make_unique<OneKitFile>();
    // The pad table must be linked before the kit records are written into it.
    source->file.setPadTable(&source->pads);
    // With no preset kits and one user kit, user(0) below reads back slot 0, which is the kit just
    // written.
    source->file.presetKitCount = 0;
    source->file.userKitCount = 1;
    kitsetting::writeKitRecords(kit, &source->file.kits()[0], source->pads[0]);
    soundKit read;
    kitsetting::readKitSetting(&read, source->file, KitSelector::user(0));
    const int row = addUserKit(read, QString());
    // The new kit goes on the board, and its row is returned.
    selectKit(KitSelector::user(row));
    return row;
}

bool Workspace::renameUserKit(int row, const QString &name)
{
    // Out-of-range rows and unchanged names return false without opening an Edit.
    if (row < 0 || row >= s.kits.userKits.size() || s.kits.userKits.at(row).name == name)
        return false;
    const Edit edit(*this);
    touchKitList();
    s.kits.userKits[row].name = name;
    emit kitListChanged();
    return true;
}

bool Workspace::removeUserKit(int row)
{
    if (row < 0 || row >= s.kits.userKits.size())
        return false;
    const Edit edit(*this);
    touchKitList();
    touchCurrent();
    s.kits.userKits.removeAt(row);
    // Marks can be shorter than the kits, so a mark is removed only when the row has one.
    if (row < s.kits.userMarks.size())
        s.kits.userMarks.removeAt(row);
    // Until the board is told what to show, it names no kit that moved up.
    s.current = KitSelector::none();
    emit kitListChanged();
    const kitlist::Show show =
        kitlist::afterUserKitRemoval(row, s.kits.presetKits.size(), s.kits.userKits.size());
    s.current = KitSelector::of(show.isUser, show.index);
    if (!kitAt(s.current))
        s.current = KitSelector::none();
    emit currentKitChanged(s.current);
    return true;
}

void Workspace::removeKitGroup(bool preset)
{
    const Edit edit(*this);
    touchKitList();
    touchCurrent();
    // Removing the user group also drops its marks and switches the group off; removing presets
    // keeps presetKitFile.
    if (preset) {
        s.kits.presetKits.clear();
    } else {
        s.kits.userKits.clear();
        s.kits.userMarks.clear();
        s.kits.userGroup = false;
    }
    s.current = KitSelector::none();
    emit kitListChanged();
    const kitlist::Show show =
        kitlist::afterGroupRemoval(s.kits.presetKits.size(), s.kits.userKits.size());
    s.current = KitSelector::of(show.isUser, show.index);
    if (!kitAt(s.current))
        s.current = KitSelector::none();
    emit currentKitChanged(s.current);
}

bool Workspace::moveUserKit(int row, int step)
{
    // moveKit works on a copy; when it refuses the move, nothing is touched and false is returned.
    QVector<soundKit> moved = s.kits.userKits;
    if (!kitlist::moveKit(moved, row, step))
        return false;
    const Edit edit(*this);
    touchKitList();
    s.kits.userKits = moved;
    // Marks are padded to the kit count so that both swapped positions exist in the mark list.
    s.kits.userMarks.resize(s.kits.userKits.size());
    s.kits.userMarks.swapItemsAt(row, row + step);
    emit kitListChanged();
    // The moved kit stays on the board.
    touchCurrent();
    // The board follows the moved kit to its new row: row 2 with step -1 shows user(1).
    s.current = KitSelector::user(row + step);
    emit currentKitChanged(s.current);
    return true;
}

bool Workspace::setKit(KitSelector sel, const soundKit &kit)
{
    soundKit *target = mutableKit(sel);
    if (!target)
        return false;
    const Edit edit(*this);
    // A new name changes the list's text, so the whole kit list is touched and kitListChanged is
    // sent; otherwise only this kit is touched. kitChanged goes out in both cases.
    const bool renamed = target->name != kit.name;
    if (renamed)
        touchKitList();
    else
        touchKit(sel);
    *target = kit;
    if (renamed)
        emit kitListChanged();
    emit kitChanged(sel);
    return true;
}

void Workspace::takeKits(const percussionpadfile &file, kitlist::KitSources sources)
{
    const int presets = file.presetKitCount;
    const int users = file.userKitCount;
    // A file holding no kits at all changes nothing and opens no Edit.
    if (presets == 0 && users == 0)
        return;
    const Edit edit(*this);
    touchKitList();
    touchCurrent();
    if (sources & kitlist::KitSource::PresetKits) {
        // Taking presets replaces the whole preset group and records which file it came from; user
        // kits below are appended and never replace existing ones.
        s.kits.presetKitFile = file.filePath;
        s.kits.presetKits.clear();
        for (int i = 0; i < presets; ++i) {
            soundKit kit;
            kitsetting::readKitSetting(&kit, file, KitSelector::preset(i));
            s.kits.presetKits.append(kit);
        }
        // The first kit of the list goes on the board: the first preset
        // kit, else the first user kit.
        if (!s.kits.presetKits.isEmpty())
            s.current = KitSelector::preset(0);
        else if (s.kits.userGroup && !s.kits.userKits.isEmpty())
            s.current = KitSelector::user(0);
    }
    // Marked wins when both user flags are set: every taken user kit then gets a "*" mark,
    // otherwise an empty one.
    const bool marked = sources & kitlist::KitSource::UserKitsMarked;
    if (users > 0 && (marked || (sources & kitlist::KitSource::UserKitsUnmarked))) {
        const QString mark = marked ? QStringLiteral("*") : QString();
        s.kits.userMarks.resize(s.kits.userKits.size());
        for (int j = 0; j < users; ++j) {
            soundKit kit;
            kitsetting::readKitSetting(&kit, file, KitSelector::user(j));
            s.kits.userKits.append(kit);
            s.kits.userMarks.append(mark);
        }
        s.kits.userGroup = true;
    }
    // A board left on a kit that is gone is emptied.
    if (!s.current.isNone() && !kitAt(s.current))
        s.current = KitSelector::none();
    emit kitListChanged();
    emit currentKitChanged(s.current);
}

bool Workspace::clearPage(bool sounds)
{
    // Works on the kit on the board; with none shown it returns false.
    soundKit *kit = mutableKit(s.current);
    if (!kit)
        return false;
    const Edit edit(*this);
    touchKit(s.current);
    if (sounds)
        padassign::clearSounds(*kit);
    else
        padassign::clearMidi(*kit);
    emit kitChanged(s.current);
    return true;
}

bool Workspace::dropOnPad(int pad, const QString &name, const QString &file, bool sound,
                          QVector<int> *cleared)
{
    soundKit *kit = mutableKit(s.current);
    // Pad indices run from 0 to kPadCount - 1; anything else is rejected before the Edit opens.
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return false;
    const Edit edit(*this);
    touchKit(s.current);
    const padassign::Payload payload{name, file};
    // A sound drop sees only the one pad, while a MIDI drop gets the whole kit and the cleared
    // pointer.
    const bool changed = sound ? padassign::dropSound(kit->pad[pad], pad, payload)
                               : padassign::dropMidi(*kit, pad, payload, cleared);
    // The kit is touched even when the drop changes nothing; only kitChanged depends on the
    // result.
    if (changed)
        emit kitChanged(s.current);
    return changed;
}

bool Workspace::editPad(int pad, PadEdit what, bool soundPage, const padedit::PadContent *pasted)
{
    soundKit *kit = mutableKit(s.current);
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return false;
    const Edit edit(*this);
    touchKit(s.current);
    bool changed = false;
    switch (what) {
    case PadEdit::ClearSoundA: changed = padedit::clearSoundA(*kit, pad); break;
    case PadEdit::ClearSoundB: changed = padedit::clearSoundB(*kit, pad); break;
    case PadEdit::ClearSong: changed = padedit::clearSong(*kit, pad); break;
    case PadEdit::ClearPad: changed = padedit::clearPad(*kit, pad); break;
    case PadEdit::ClearPage: changed = padedit::clearPage(*kit, pad, soundPage); break;
    // Paste without pasted content counts as no change.
    case PadEdit::Paste: changed = pasted && padedit::pastePad(*kit, pad, *pasted); break;
    }
    if (changed)
        emit kitChanged(s.current);
    return changed;
}

bool Workspace::transferPad(int from, int to, bool copy)
{
    soundKit *kit = mutableKit(s.current);
    // A transfer onto the same pad, or with either pad out of range, is rejected.
    if (!kit || from == to || from < 0 || to < 0 || from >= padassign::kPadCount
        || to >= padassign::kPadCount)
        return false;
    const Edit edit(*this);
    touchKit(s.current);
    const bool changed = padedit::transferPad(*kit, from, to, copy);
    if (changed)
        emit kitChanged(s.current);
    return changed;
}
