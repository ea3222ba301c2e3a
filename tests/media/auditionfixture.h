// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDITIONFIXTURE_H
#define AUDITIONFIXTURE_H

// Sounds for the audition tests, made here: decaying tones as 48 kHz mono
// samples, and as WAV files for the converter.

#include "media/audiomixer.h"

#include <QByteArray>
#include <QString>

// A tone of frames samples starting at amplitude (cosine, so the very first
// sample is loud), decaying to a tenth.
PcmPtr tone(int frames, int frequency, int amplitude);
// Constant samples.
PcmPtr constant(int frames, qint16 value);
// The samples as a 48 kHz mono 16-bit WAV file; false when it cannot be written.
bool writeWav(const QString &path, const PcmSamples &samples);
// Little-endian bytes of samples and back.
QByteArray bytesOf(const PcmSamples &samples);
PcmSamples samplesOf(const QByteArray &bytes);
// The samples at the level of velocity, as the mixer plays one voice.
PcmSamples scaled(const PcmSamples &samples, int velocity);

#endif // AUDITIONFIXTURE_H
