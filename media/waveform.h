// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WAVEFORM_H
#define WAVEFORM_H

// What the sound editor draws and measures of a converted sound (48 kHz mono
// 16-bit little-endian PCM, as the conversion cache keeps it): the lowest and
// highest sample of each pixel column, the silence before and after the hit,
// and whether a level clips. No widgets: the panel, the library's
// clip marks and the benchmark share it.

#include "media/soundshape.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <limits>
#include <memory>

namespace waveform {

constexpr int kSampleRate = 48000;

// Samples of a file region, mapped (not read) so that a long sound costs
// one pass over its pages. The region is a cache entry's samples or a whole
// headerless PCM file.
class Pcm
{
public:
    Pcm() = default;
    Pcm(const Pcm &) = delete;
    Pcm &operator=(const Pcm &) = delete;

    // Maps length bytes from offset (-1: to the file's end); an odd last
    // byte is left out. False with errorString() set when the file is not a
    // readable regular file or the region lies outside it.
    bool open(const QString &path, qint64 offset = 0, qint64 length = -1);
    QString errorString() const { return error; }

    qint64 count() const { return samples; }
    qint16 at(qint64 i) const
    {
        const uchar *p = bytes + 2 * i;
        return qint16(quint16(p[0]) | quint16(p[1]) << 8);
    }
    const uchar *data() const { return bytes; }

private:
    std::unique_ptr<QFile> file;
    const uchar *bytes = nullptr;
    qint64 samples = 0;
    QString error;
};

struct Column {
    qint16 low = 0;
    qint16 high = 0;
};

// The lowest and highest sample of each of `width` equal parts of
// [first, first + count) of data (little-endian 16-bit samples). With fewer
// samples than columns, each column shows the sample under it.
QVector<Column> columns(const uchar *data, qint64 first, qint64 count, int width);
QVector<Column> columns(const Pcm &pcm, int width);

// The part of a sound that is not silence: from `keepMs` before the first
// sample louder than thresholdDb (dBFS) to just after the last one.
struct Audible {
    bool found = false;     // false: all of it is at or under the threshold
    qint64 first = 0;       // samples
    qint64 end = 0;         // one past the last kept sample
};
constexpr double kSilenceThresholdDb = -60.0;
constexpr int kSilenceKeepMs = 5;
Audible audiblePart(const uchar *data, qint64 count, double thresholdDb = kSilenceThresholdDb,
                    int keepMs = kSilenceKeepMs);

// shape with its start and end set to the audible part of a sound of
// `count` samples (an end at the sound's end is kept as 0); fades that no
// longer fit are shortened. Unchanged when nothing is audible.
SoundShape trimmedToAudible(const SoundShape &shape, const Audible &audible, qint64 count);

// Sample positions of a shape's kept part within `count` samples.
qint64 startSample(const SoundShape &shape, qint64 count);
qint64 endSample(const SoundShape &shape, qint64 count);
qint64 samplesToMs(qint64 samples);

// True when the result goes above full scale.
inline bool clips(double resultPeak) { return resultPeak > 0.0 + 1e-9; }

} // namespace waveform

#endif // WAVEFORM_H
