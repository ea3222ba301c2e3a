// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDSHAPE_H
#define SOUNDSHAPE_H

// How a sound is shaped on its way into the data file: trimmed, faded,
// levelled and brought to mono. Kept with the library entry, never in the
// user's file. A default-made shape changes nothing, and a sound without one
// converts exactly as an unshaped sound always has.

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SoundShape {
    enum class Channel : unsigned char { Mix, Left, Right };
    enum class Normalize : unsigned char { None, Peak, Loudness };

    qint64 startMs = 0;         // the kept part starts here
    qint64 endMs = 0;           // and ends here; 0: at the sound's end
    qint64 fadeInMs = 0;
    qint64 fadeOutMs = 0;
    double gainDb = 0.0;        // applied after normalising
    Channel channel = Channel::Mix;
    Normalize normalize = Normalize::None;
    double targetDb = 0.0;      // dBFS for Peak, LUFS for Loudness

    bool isNeutral() const { return *this == SoundShape(); }

    bool operator==(const SoundShape &o) const
    {
        return startMs == o.startMs && endMs == o.endMs && fadeInMs == o.fadeInMs
               && fadeOutMs == o.fadeOutMs && qFuzzyCompare(1.0 + gainDb, 1.0 + o.gainDb)
               && channel == o.channel && normalize == o.normalize
               && qFuzzyCompare(1.0 + targetDb, 1.0 + o.targetDb);
    }
    bool operator!=(const SoundShape &o) const { return !(*this == o); }
};

namespace soundshape {

// Gain is kept within this many dB either way; normalising targets within
// kMinTargetDb..0 (dBFS or LUFS).
constexpr double kMaxGainDb = 48.0;
constexpr double kMinTargetDb = -70.0;
// Times beyond a day are refused (no sample count overflows below that).
constexpr qint64 kMaxMs = 24LL * 3600 * 1000;

// What is wrong with a shape, in a sentence for the user; empty when it can
// be used. soundMs, when known (>= 0), is the sound's length: a start at or
// past it is refused.
QString problem(const SoundShape &shape, qint64 soundMs = -1);

// The shape as the tool's project writes it: "startMs", "endMs", "fadeInMs",
// "fadeOutMs", "gainDb", "channel" ("mix", "left", "right") and
// "normalize" ({"peakDb": N} or {"lufs": N}); only what differs from the
// default is written.
QJsonObject toJson(const SoundShape &shape);
// The reverse; nothing (and the reason in error) for an unknown key, a value
// of the wrong type or a shape problem() refuses.
std::optional<SoundShape> fromJson(const QJsonObject &object, QString *error = nullptr);

// The ffmpeg audio filters that shape a sound (for "-af"), ending in 48000
// Hz mono: the channel choice, trim, fades and, when volumeDb is not 0,
// "volume=XdB". Empty for a neutral shape with volumeDb 0.
QString filterChain(const SoundShape &shape, double volumeDb);
// The chain of the shape without any volume: what normalising measures.
QString unlevelledChain(const SoundShape &shape);
// The gain the final run applies: the shape's gain plus, when normalising,
// what brings the measured level (dBFS or LUFS, -infinity for silence) to
// the target. Silence is not raised.
double volumeDb(const SoundShape &shape, double measured);

QString channelName(SoundShape::Channel channel);
std::optional<SoundShape::Channel> channelFromName(const QString &name);

} // namespace soundshape

#endif // SOUNDSHAPE_H
