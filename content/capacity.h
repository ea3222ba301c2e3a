// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CAPACITY_H
#define CAPACITY_H

// How full the data file of the current kits and libraries will be: the
// entries and kits it holds against the limits generation enforces, its size,
// and the largest sound against the 32 MiB a sound may have. Works on the
// records only and never converts anything: sizes of sounds not converted yet
// are estimated from their duration and marked as estimates.

#include "content/collect.h"
#include "content/contentrecords.h"
#include "datafile/percussionpadfile.h"
#include "kits/soundkit.h"
#include "library/libraryrecords.h"
#include "media/soundshape.h"

#include <QMutex>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace capacity {

// The limits generation enforces.
constexpr int kSoundLimit = prcd::kMaxSoundEntries;
constexpr int kSongLimit = content::kMaxUserMidis;
constexpr int kKitLimit = prcd::kMaxKits;
constexpr qint64 kSoundBytesLimit = content::kMaxSoundDataSize;
constexpr qint64 kFileBytesLimit = 0xFFFFFFFFll; // offsets of the file are 32-bit

// The converted size (48000 Hz mono 16-bit PCM) of a file already converted,
// or nothing when it has not been.
using ConvertedSize = std::function<std::optional<qint64>(const QString &file)>;
// The other sound references known to hold the same samples as ref once
// converted (generation writes such twins once); empty when none are known.
using SameSounds = std::function<QStringList(const QString &ref)>;

struct Input {
    const QVector<soundKit> *presetKits = nullptr;
    const QVector<soundKit> *userKits = nullptr;
    // The MIDI library in list order: its user songs go into the file too.
    QVector<strSoundOrMidiGroup> midiLibrary;
    // Data files whose entries are copied as stored.
    const QVector<READ_PRCD_FILE> *dataFiles = nullptr;
    int maxUserKits = 20;
    // The shapes of sound files: a shaped sound counts with its trimmed
    // length. shapedConverted, when set, gives the exact size of a shaped
    // sound already converted with its shape.
    QHash<QString, SoundShape> shapes;
    ConvertedSize shapedConverted;
    qint64 paraBytes = 16;   // PARA and INTE as a preset source file carries them
    qint64 inteBytes = 32;
    // Twins found so far: their data and entry are not counted in the size.
    SameSounds sameSounds;
    // The single-track size of a song file as an earlier generation wrote
    // it, or nothing: such a song counts exactly.
    ConvertedSize songBytes;
};

struct Report {
    int sounds = 0;
    int songs = 0;
    int kits = 0;
    int userKits = 0;
    int maxUserKits = 20;
    qint64 fileBytes = 0;
    bool fileExact = true;
    qint64 largestSound = 0;
    QString largestName;
    bool largestExact = true;

    bool soundsOver() const { return sounds > kSoundLimit; }
    bool songsOver() const { return songs > kSongLimit; }
    bool kitsOver() const { return kits > kKitLimit || userKits > maxUserKits; }
    bool fileOver() const { return fileBytes > kFileBytesLimit; }
    bool largestOver() const { return largestSound > kSoundBytesLimit; }
};

// The estimated converted size of an audio file on disk: from the header of
// a WAV file, else from its duration as the container gives it (ffprobe,
// with probeDuration) at 96,000 bytes a second, else from the file size and
// a typical bit rate of its format. Nothing when the file cannot be read.
std::optional<qint64> estimateConvertedBytes(const QString &path, bool probeDuration = true);

// Estimates kept per file while its stamp stays the same, so that a live
// display does not read every header or start ffprobe again. Safe to use
// from several threads.
class Estimates
{
public:
    // Without probing, durations come from the file size (for callers on
    // the window's thread, which must not wait for ffprobe).
    explicit Estimates(bool probeDurations = true) : probe(probeDurations) {}
    std::optional<qint64> bytes(const QString &path);

private:
    struct Known {
        QByteArray stamp;
        std::optional<qint64> bytes;
    };
    QMutex mutex;
    QHash<QString, Known> known;
    bool probe;
};

Report compute(const Input &in, const ConvertedSize &converted, Estimates &estimates);

// The converted size of a sound of `bytes` (unshaped) after the trim of shape.
qint64 trimmedBytes(qint64 bytes, const SoundShape &shape);

// "12.3 MiB" / "512 KiB" / "100 bytes".
QString sizeText(qint64 bytes);

} // namespace capacity

#endif // CAPACITY_H
