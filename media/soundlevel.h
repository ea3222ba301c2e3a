// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDLEVEL_H
#define SOUNDLEVEL_H

// The level of a converted sound (48000 Hz mono 16-bit PCM): its sample
// peak in dBFS and its integrated loudness in LUFS (EBU R128, measured by
// libebur128). Both are -infinity for silence or no samples.

#include <QByteArray>

struct SoundLevel {
    double peakDb;
    double lufs;
};

namespace soundlevel {

// pcm: little-endian signed 16-bit samples, one channel, 48000 Hz.
SoundLevel measure(const QByteArray &pcm);
double peakDb(const QByteArray &pcm);
// A sound shorter than the 400 ms blocks of the integrated measure is
// measured over its whole length instead.
double loudness(const QByteArray &pcm);

} // namespace soundlevel

#endif // SOUNDLEVEL_H
