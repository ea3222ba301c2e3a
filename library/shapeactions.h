// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHAPEACTIONS_H
#define SHAPEACTIONS_H

// Shaping many sounds at once (normalising a selection, a kit or every kit;
// trimming the silence of a selection), without widgets. The results are
// shapes to set in one edit of the workspace.

#include "app/workspace.h"
#include "kits/kitselector.h"
#include "media/convertedpcm.h"
#include "media/soundlevel.h"
#include "media/soundshape.h"
#include "media/waveform.h"

#include <QHash>
#include <QStringList>

#include <atomic>

namespace shapeactions {

// Whether a library reference names a sound file on disk, the only kind
// that is converted and can be shaped (not a built-in sound or an entry of
// a data file).
bool shapeable(const QString &file);

// The shapeable sound files of a kit's pads, each once, in pad order.
QStringList kitSoundFiles(const soundKit &kit);
// The same over every preset and user kit.
QStringList allKitSoundFiles(const Workspace &ws);
// Those of `files` that are entries of the sound library (shapes live there).
QStringList inLibrary(const Workspace &ws, const QStringList &files);

// The files' current shapes with normalising set to mode and target.
QHash<QString, SoundShape> normalised(const Workspace &ws, const QStringList &files,
                                      SoundShape::Normalize mode, double targetDb);

// Sets shapes as one undoable edit named `name`; false when nothing changed.
bool applyShapes(Workspace &ws, const QHash<QString, SoundShape> &shapes, const QString &name);

// The audible part of each file's plain conversion, read from the cache;
// files not converted yet are left out (and listed in *missing). Hashes
// files: run off the window's thread.
struct AudibleSound {
    waveform::Audible audible;
    qint64 count = 0;
};
QHash<QString, AudibleSound> audibleParts(const ConversionCache &cache, const QString &program,
                                          const QStringList &files, QStringList *missing,
                                          const std::atomic_bool *stop = nullptr);
// The files' current shapes trimmed to those audible parts.
QHash<QString, SoundShape> trimmedToAudible(const Workspace &ws, const QHash<QString, AudibleSound> &parts);

// The level of the shaped result from the level of the sound trimmed and
// faded (before normalising and gain), as the converter's run makes it.
SoundLevel resultLevel(const SoundLevel &unlevelled, const SoundShape &shape);

} // namespace shapeactions

#endif // SHAPEACTIONS_H
