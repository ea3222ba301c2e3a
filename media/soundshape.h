// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDSHAPE_H
#define SOUNDSHAPE_H

// How a sound is shaped on its way into the data file: trimmed, faded,
// levelled and brought to mono. Kept with the library entry, never in the
// user's file. A default-made shape changes nothing, and a sound without one
// converts exactly as an unshaped sound always has.

#include <QtGlobal>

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

#endif // SOUNDSHAPE_H
