// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BENCHSOUNDS_H
#define BENCHSOUNDS_H

// The benchmarks' varied sounds: WAV, FLAC, MP3, Ogg and AIFF, 22.05 to
// 96 kHz, mono and stereo, 0.3 to 2 s, each a different tone.

#include <QString>
#include <QStringList>

// A WAV file of a fading tone, written directly.
bool writeBenchWave(const QString &path, double seconds, int rate, int channels, int frequency);

// count distinct sounds in dir, made through the converter at `converter`
// (many per run); empty on failure.
QStringList makeBenchSounds(const QString &dir, int count, const QString &converter);

#endif // BENCHSOUNDS_H
