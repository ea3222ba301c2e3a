// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace operations of getting content in and out as a whole: a set
// merged in, and missing files relinked. Each is one edit, so one undo step.

#include "app/workspace.h"

#include "delivery/missingfiles.h"

// Replaces the kit list and both library lists in one Edit; every touch call runs before any part
// is overwritten, and the four signals go out only after all parts are in place.
void Workspace::mergeSet(const KitList &kits, const QVector<soundfilexml::strSoundGroup> &sounds,
                         const QVector<soundfilexml::strSoundGroup> &midis)
{
    const Edit edit(*this);
    touchKitList();
    touchCurrent();
    touchLibrary(false);
    touchLibrary(true);
    s.kits = kits;
    // Marks are sized to the merged user kits: missing marks become empty strings and surplus ones
    // are cut.
    s.kits.userMarks.resize(s.kits.userKits.size());
    s.sounds.groups = sounds;
    s.midis.groups = midis;
    // A shown kit that still exists stays; otherwise the board takes the first user kit when the
    // user group is on, else the first preset kit, else nothing.
    if (s.current.isNone() || !kitAt(s.current)) {
        if (s.kits.userGroup && !s.kits.userKits.isEmpty())
            s.current = KitSelector::user(0);
        else if (!s.kits.presetKits.isEmpty())
            s.current = KitSelector::preset(0);
        else
            s.current = KitSelector::none();
    }
    emit kitListChanged();
    emit currentKitChanged(s.current);
    emit libraryChanged(false);
    emit libraryChanged(true);
}

int Workspace::relinkFiles(const QVector<missingfiles::Relink> &plan)
{
    // applyPlan edits copies. The Edit is opened and the copies stored only when it reports a
    // change, so a plan that changes nothing leaves both state and signals alone.
    KitList kits = s.kits;
    QVector<soundfilexml::strSoundGroup> sounds = s.sounds.groups;
    QVector<soundfilexml::strSoundGroup> midis = s.midis.groups;
    const int changed = missingfiles::applyPlan(plan, kits.presetKits, kits.userKits, sounds, midis,
                                                &kits.presetKitFile);
    if (changed == 0)
        return 0;
    const Edit edit(*this);
    touchKitList();
    touchLibrary(false);
    touchLibrary(true);
    s.kits = kits;
    s.sounds.groups = sounds;
    s.midis.groups = midis;
    emit kitListChanged();
    emit currentKitChanged(s.current);
    emit libraryChanged(false);
    emit libraryChanged(true);
    return changed;
}
