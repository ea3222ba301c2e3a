// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDDUPLICATES_H
#define SOUNDDUPLICATES_H

// Sounds whose samples are the same byte for byte go into the data file
// once: every pad that used a twin refers to the one entry kept. Candidates
// are sounds of equal length; their samples are hashed, and equal hashes
// are confirmed by comparing the bytes, so only true twins are merged.

#include "content/contentcontext.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace content {

// Where one sound's samples are: size bytes at offset in file.
struct SampleRange {
    QString file;
    quint64 offset = 0;
    quint64 size = 0;
};

// A 128-bit hash of the range's bytes; empty when they cannot all be read.
QByteArray sampleHash(const SampleRange &range, const std::atomic_bool *cancel = nullptr);
// True when both ranges can be read whole and hold the same bytes.
bool sameSamples(const SampleRange &a, const SampleRange &b, const std::atomic_bool *cancel = nullptr);

// For each range, the index of the first range with the same bytes (its own
// index when there is none before it). A range that cannot be read has no
// twin. Empty when cancelled. hashOf, when given, stands in for sampleHash
// (a caller that remembers hashes).
QVector<int> firstTwins(const QVector<SampleRange> &ranges, const std::atomic_bool *cancel = nullptr,
                        const std::function<QByteArray(const SampleRange &)> &hashOf = {});

// Takes the twins out of the collected sounds (the first keeps its place and
// name) and points the kits' sound references at the entries kept. Returns
// false only when cancelled; the collection is then left as it was. hashOf
// as for firstTwins.
bool mergeDuplicateSounds(ContentContext &c, const std::function<QByteArray(const SampleRange &)> &hashOf = {});

} // namespace content

#endif // SOUNDDUPLICATES_H
