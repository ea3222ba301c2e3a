// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSPACEFILE_H
#define WORKSPACEFILE_H

// The workspace file: the kit list kept between runs (preset and user kits
// with every pad's slots and settings, the preset source file and the
// user-kit limit). Written whole, under a temporary name that replaces the
// old file only when complete.

#include "kits/kitselector.h"
#include "kits/soundkit.h"

#include <QString>
#include <QVector>

namespace workspacefile {

// The file name in the data directory.
QString fileName(); // "workspace.json"

struct Workspace {
    QVector<soundKit> presetKits;
    QVector<soundKit> userKits;
    // Column 2 of each user kit's row ("*" for kits taken from a data file).
    QVector<QString> userMarks;
    // False when the user removed the "User Kit" group itself.
    bool userGroup = true;
    QString presetKitFile;
    quint8 maxUserKits = 20;
    // The kit on the pad board (stored in its one-byte form).
    KitSelector currentKit = KitSelector::user(0);
};

enum class Read { Read, Missing, Damaged };

// Reads the file at path into ws. Damaged: the file exists but cannot be
// opened, is not a regular file (a FIFO is refused without a wait), is not a
// workspace of this format, or holds a value out of range or a text longer
// than this program saves (a kit name over 13 characters); ws is then
// unchanged and reason, when given, says why.
Read read(const QString &path, Workspace &ws, QString *reason = nullptr);

// The file's bytes for ws.
QByteArray serialise(const Workspace &ws);
// Parses bytes written by serialise; false, and ws unchanged, for anything else.
bool parse(const QByteArray &bytes, Workspace &ws);

// Writes atomically; false, and the old file untouched, when that fails.
bool write(const QString &path, const Workspace &ws);

} // namespace workspacefile

#endif // WORKSPACEFILE_H
