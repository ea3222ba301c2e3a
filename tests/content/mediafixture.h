// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MEDIAFIXTURE_H
#define MEDIAFIXTURE_H

// Audio and MIDI files made at test time with ffmpeg and abc2midi, and the
// bytes ffmpeg itself produces for a conversion, to compare against.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program to its end; false when it cannot start or exits non-zero.
bool runProgram(const QString &program, const QStringList &args, QString *errorText = nullptr);

// A tone of the given length; the format follows the extension of path
// (wav, flac, mp3, ogg).
bool makeTone(const QString &path, double seconds, int sampleRate, int channels, int frequency);

// A song of a few bars; voices > 1 gives a format 1 file with that many tracks.
bool makeSong(const QString &path, const QString &title, int voices);

// A WAV header that claims `samples` samples of 48 kHz mono 16-bit; the data
// is a hole in the file, so a large one costs nothing.
bool writeSilentWave(const QString &path, qint64 samples);

// What "ffmpeg -i input -ar 48000 -ac 1 -f s16le" writes for input.
QByteArray ffmpegRaw(const QString &input, const QString &scratchPath);

// What the program's one-file conversion writes for input (raw samples).
QByteArray oneFileConversion(const QString &input, const QString &scratchPath);

#endif // MEDIAFIXTURE_H
