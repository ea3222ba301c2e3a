// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHAPEFIXTURE_H
#define SHAPEFIXTURE_H

// A sound's shape in one call, for the tables of the shaping tests.

#include "media/soundshape.h"

inline SoundShape shapeOf(qint64 start, qint64 end, qint64 fadeIn, qint64 fadeOut, double gain,
                          SoundShape::Channel channel = SoundShape::Channel::Mix,
                          SoundShape::Normalize normalize = SoundShape::Normalize::None, double target = 0)
{
    SoundShape s;
    s.startMs = start;
    s.endMs = end;
    s.fadeInMs = fadeIn;
    s.fadeOutMs = fadeOut;
    s.gainDb = gain;
    s.channel = channel;
    s.normalize = normalize;
    s.targetDb = target;
    return s;
}

#endif // SHAPEFIXTURE_H
