// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSPACESTATE_H
#define WORKSPACESTATE_H

// The workspace's state as values, in the parts an edit can touch, and an
// undo step: the parts one edit touched, as they were before and after it.
// A step keeps only what its edit touched (one kit for a pad edit), so the
// history costs what the edits touched, not the whole state.

#include "content/contentrecords.h"
#include "kits/kitselector.h"
#include "kits/soundkit.h"
#include "kits/workspacefile.h"
#include "library/soundfilexml.h"

#include <QFlags>
#include <QString>
#include <QVector>

#include <optional>

namespace workspacestate {

// The kit list: every kit and what goes with the list as a whole.
struct KitList {
    QVector<soundKit> presetKits;
    QVector<soundKit> userKits;
    // One per user kit: "*" for a kit taken from a data file.
    QVector<QString> userMarks;
    // False once the user removed the "User Kit" group itself.
    bool userGroup = true;
    QString presetKitFile;
    quint8 maxUserKits = 20;
};

// One library list and the name of its group of built-in entries.
struct LibraryList {
    QVector<soundfilexml::strSoundGroup> groups;
    QString presetGroup;
};

// Everything an edit can change. Each field belongs to one part.
struct State {
    KitList kits;
    KitSelector current = KitSelector::preset(0);
    LibraryList sounds;
    LibraryList midis;
    QVector<READ_PRCD_FILE> files;
};

enum class Part : unsigned {
    Kit = 0x01,           // the pads or the name of one kit
    KitList = 0x02,       // the kit list as a whole
    CurrentKit = 0x04,    // the kit on the board
    SoundLibrary = 0x08,
    MidiLibrary = 0x10,
    DataFiles = 0x20,     // the data files loaded
};
Q_DECLARE_FLAGS(Parts, Part)

inline Part libraryPart(bool midi) { return midi ? Part::MidiLibrary : Part::SoundLibrary; }

// The kit list and the kit on the board as the workspace file keeps them.
workspacefile::Workspace kitListFile(const State &state);

bool samePad(const PAD_SETTING &a, const PAD_SETTING &b);
bool sameKit(const soundKit &a, const soundKit &b);
bool sameKitList(const KitList &a, const KitList &b);
bool sameLibrary(const LibraryList &a, const LibraryList &b);
// Loaded files compare by name: their content is the disk's.
bool sameFiles(const QVector<READ_PRCD_FILE> &a, const QVector<READ_PRCD_FILE> &b);

// The parts of an edit on both sides. A part not touched stays empty.
struct Side {
    std::optional<QPair<KitSelector, soundKit>> kit;
    std::optional<KitList> kitList;
    std::optional<KitSelector> current;
    std::optional<LibraryList> sounds;
    std::optional<LibraryList> midis;
    std::optional<QVector<READ_PRCD_FILE>> files;
};

struct Step {
    Parts parts;
    Side before;
    Side after;
    // The bytes this step keeps of its own (shared strings counted once
    // per copy), for the history's budget and for measuring.
    qint64 bytes() const;
};

// What the edit under way has touched: the parts as they were.
using Pending = Side;

} // namespace workspacestate

Q_DECLARE_OPERATORS_FOR_FLAGS(workspacestate::Parts)

#endif // WORKSPACESTATE_H
