// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHAPEDSOUND_H
#define SHAPEDSOUND_H

// A sound file converted with its shape: the converter's options with the
// resolved filter chain (normalising measured first), and the shaped samples
// themselves, through the conversion cache when there is one. The measured
// level is kept in the cache too, under the input's bytes and the chain it
// was measured through, so a normalised sound is measured once.

#include "media/soundlevel.h"
#include "media/soundshape.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class ConversionCache;

namespace content {

struct ShapeSource {
    QString program;                        // the converter
    ConversionCache *cache = nullptr;       // null: measure and convert every time
    const std::atomic_bool *cancel = nullptr;
};

// The output options that convert `file` with `shape` (for
// batchconverter::rawArguments and the cache key): a neutral shape gives
// batchconverter::conversionOptions() exactly. Nothing, with the reason in
// *error (empty when cancelled), when the measuring run failed.
std::optional<QStringList> shapedOptions(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                         QString *error = nullptr);
// The same without starting the converter or reading the file: from what the
// cache remembers (the converter's version, the input's hash, a measured
// level); nothing when any of it is not known yet.
std::optional<QStringList> knownShapedOptions(const QString &file, const SoundShape &shape,
                                              const QString &program, const ConversionCache &cache);

// The samples (48000 Hz mono 16-bit little-endian) of `file` shaped by
// `shape`: from the cache when it holds them, else converted (and kept).
std::optional<QByteArray> shapedPcm(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                    QString *error = nullptr);

// The level of the shaped sound before normalising and gain (what
// normalising measures).
std::optional<SoundLevel> unlevelledLevel(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                          QString *error = nullptr);

} // namespace content

#endif // SHAPEDSOUND_H
