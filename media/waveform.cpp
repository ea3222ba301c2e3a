// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/waveform.h"

#include "app/regularfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace waveform {

namespace {

inline qint16 sampleAt(const uchar *data, qint64 i)
{
    const uchar *p = data + 2 * i;
    // Little-endian 16-bit, with the sign from the cast: bytes 0x00 0x80 give -32768.
    return qint16(quint16(p[0]) | quint16(p[1]) << 8);
}

// The magnitude a sample must pass to count as sound.
int thresholdLevel(double db)
{
    // -40 dB gives floor(327.68) = 327, and a sample counts when its magnitude exceeds that.
    return int(std::floor(32768.0 * std::pow(10.0, db / 20.0)));
}

} // namespace

bool Pcm::open(const QString &path, qint64 offset, qint64 length)
{
    // The file, mapping, count and error are reset first, so a failed open leaves no mapping and
    // no stale error.
    file.reset(new QFile);
    bytes = nullptr;
    samples = 0;
    error.clear();
    QString reason;
    if (regularfile::open(*file, path, &reason) != regularfile::Status::Opened) {
        error = reason;
        file.reset();
        return false;
    }
    const qint64 size = file->size();
    // A negative length means everything from offset to the file's end.
    if (length < 0)
        length = size - offset;
    // Testing length against size - offset avoids adding offset and length together.
    if (offset < 0 || length < 0 || offset > size || length > size - offset) {
        error = QCoreApplication::translate("MainWindow", "The converted sound is shorter than its record says.");
        file.reset();
        return false;
    }
    // Whole samples only: 1001 bytes map as 1000.
    length &= ~qint64(1);
    // An empty range succeeds with no mapping and zero samples.
    if (length == 0)
        return true;
    bytes = file->map(offset, length);
    if (!bytes) {
        error = file->errorString();
        file.reset();
        return false;
    }
    samples = length / 2;
    return true;
}

QVector<Column> columns(const uchar *data, qint64 first, qint64 count, int width)
{
    QVector<Column> out(qMax(0, width));
    if (width <= 0 || count <= 0 || !data)
        return out;
    const uchar *base = data + 2 * first;
    // With fewer samples than columns, each column shows the one sample at its position, so
    // samples repeat across columns.
    if (count < width) {
        for (int c = 0; c < width; ++c) {
            const qint16 s = sampleAt(base, qint64(c) * count / width);
            out[c] = {s, s};
        }
        return out;
    }
    for (int c = 0; c < width; ++c) {
        // Column c covers samples c*count/width up to (c+1)*count/width: count 10 in 4 columns
        // gives 0-2, 2-5, 5-7 and 7-10, never empty since count >= width.
        const qint64 from = qint64(c) * count / width;
        const qint64 to = qint64(c + 1) * count / width;
        qint16 low = sampleAt(base, from), high = low;
        for (qint64 i = from + 1; i < to; ++i) {
            const qint16 s = sampleAt(base, i);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        out[c] = {low, high};
    }
    return out;
}

QVector<Column> columns(const Pcm &pcm, int width)
{
    return columns(pcm.data(), 0, pcm.count(), width);
}

Audible audiblePart(const uchar *data, qint64 count, double thresholdDb, int keepMs)
{
    Audible a;
    const int level = thresholdLevel(thresholdDb);
    qint64 first = -1;
    // Scans from the front for the first sample above the level, then from the back for the last;
    // when every sample is below it, found stays false.
    for (qint64 i = 0; i < count; ++i) {
        if (std::abs(int(sampleAt(data, i))) > level) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return a;
    qint64 last = first;
    for (qint64 i = count - 1; i > first; --i) {
        if (std::abs(int(sampleAt(data, i))) > level) {
            last = i;
            break;
        }
    }
    a.found = true;
    // Keeps keepMs * kSampleRate / 1000 samples of lead-in before the first sound, clamped at 0.
    a.first = std::max<qint64>(0, first - qint64(keepMs) * kSampleRate / 1000);
    // end is exclusive.
    a.end = last + 1;
    return a;
}

qint64 samplesToMs(qint64 samples)
{
    return samples * 1000 / kSampleRate;
}

qint64 startSample(const SoundShape &shape, qint64 count)
{
    return std::clamp<qint64>(shape.startMs * kSampleRate / 1000, 0, count);
}

qint64 endSample(const SoundShape &shape, qint64 count)
{
    if (shape.endMs <= 0)
        return count;
    // The end is clamped between the start and count, so it never falls before the start.
    return std::clamp<qint64>(shape.endMs * kSampleRate / 1000, startSample(shape, count), count);
}

SoundShape trimmedToAudible(const SoundShape &shape, const Audible &audible, qint64 count)
{
    if (!audible.found)
        return shape;
    SoundShape out = shape;
    // Whole milliseconds that keep every audible sample: the start rounds
    // down, the end up.
    out.startMs = audible.first * 1000 / kSampleRate;
    const qint64 endMs = (audible.end * 1000 + kSampleRate - 1) / kSampleRate;
    // endMs becomes 0, meaning the sound's end, when the audible part reaches the end or its
    // rounded-up time would.
    out.endMs = audible.end >= count || endMs * kSampleRate / 1000 >= count ? 0 : endMs;
    const qint64 keptMs = (out.endMs > 0 ? out.endMs : samplesToMs(count)) - out.startMs;
    // The fades shrink to fit the kept length: the fade-in first, then the fade-out to what is
    // left.
    out.fadeInMs = std::min(out.fadeInMs, std::max<qint64>(0, keptMs));
    out.fadeOutMs = std::min(out.fadeOutMs, std::max<qint64>(0, keptMs - out.fadeInMs));
    return out;
}

} // namespace waveform
