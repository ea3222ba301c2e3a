// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/capacity.h"

#include <QCoreApplication>

#include "app/regularfile.h"
#include "content/collect.h"
#include "content/filereference.h"

#include "media/audioconverter.h"
#include "media/filestamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QtEndian>

#include <algorithm>


namespace capacity {

namespace {

// Converted audio is counted at 48,000 samples a second, 2 bytes a sample.
constexpr qint64 kPcmBytesPerSecond = 48000 * 2;
constexpr qint64 kIdentityAndIndex = 16 + 56;
constexpr qint64 kSkitHeader = 79;
// 160 + 15 × 80 = 1,360 bytes a kit, counted in compute() for at most kKitLimit kits.
constexpr qint64 kKitBytes = 160 + 15 * 80;
constexpr qint64 kChunkHeader = 16;
constexpr qint64 kMidiEntryBytes = 32;
constexpr qint64 kSoundEntryBytes = 40;

// Reads the "fmt " and "data" chunks of a RIFF/WAVE file.
std::optional<qint64> wavBytes(const QString &path)
{
    QFile f;
    if (regularfile::open(f, path) != regularfile::Status::Opened)
        return std::nullopt;
    // A RIFF/WAVE file opens with "RIFF", a 4-byte size and then "WAVE", 12 bytes in all.
    const QByteArray riff = f.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint16 channels = 0, bits = 0;
    quint32 rate = 0;
    // A bounded walk over the chunks: a damaged file cannot keep it going.
    for (int guard = 0; guard < 64 && !f.atEnd(); ++guard) {
        const QByteArray head = f.read(8);
        if (head.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + 4);
        if (head.startsWith("fmt ")) {
            // At most 40 bytes of "fmt " are read; channels sit at offset 2, the rate at 4 and the
            // bits per sample at 14, all little-endian.
            const QByteArray fmt = f.read(qMin<quint32>(size, 40));
            if (fmt.size() < 16)
                return std::nullopt;
            channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            // Skips what was not read of the chunk plus the pad byte of an odd size. For size 18
            // with 18 bytes read, this seeks to pos + 0.
            f.seek(f.pos() - fmt.size() + size + (size & 1));
        } else if (head.startsWith("data")) {
            // A "data" chunk before any usable "fmt " gives no answer.
            if (channels == 0 || rate == 0 || bits == 0)
                return std::nullopt;
            // A streamed file may claim more data than it has.
            const qint64 data = qMin<qint64>(size, f.size() - f.pos());
            // Bytes per frame are the channels times the sample bytes rounded up: 24-bit stereo
            // gives 2 × 3 = 6.
            const qint64 frames = data / (qint64(channels) * ((bits + 7) / 8));
            // Frames are rescaled to 48 kHz, rounding up, at 2 bytes each, whatever the channel
            // count. 44,100 frames at 44,100 Hz gives 48,000 frames, or 96,000 bytes.
            return (frames * 48000 + rate - 1) / rate * 2;
        } else {
            // An unknown chunk is skipped with its pad byte; a seek past the end stops the walk.
            if (!f.seek(f.pos() + size + (size & 1)))
                break;
        }
    }
    return std::nullopt;
}

// Typical bit rates (bits per second) of compressed formats, for an estimate
// of the duration from the file size.
qint64 typicalBitRate(const QString &suffix)
{
    if (suffix == QLatin1String("flac") || suffix == QLatin1String("ape"))
        return 800000;
    if (suffix == QLatin1String("aif") || suffix == QLatin1String("aiff"))
        return 1411200;
    if (suffix == QLatin1String("opus"))
        return 128000;
    return 192000;   // mp3, ogg, oga, m4a, wma, aac and the rest
}

struct Collected {
    QString name;
    QString ref;
};

void collect(QVector<Collected> &out, QSet<QString> &seen, const QString &name,
             const QString &ref)
{
    // Empty and built-in references are left out. A repeated reference keeps the first name it was
    // seen with.
    if (ref.isEmpty() || fileref::isBuiltin(ref) || seen.contains(ref))
        return;
    seen.insert(ref);
    out.append({name, ref});
}

// The stored size of user entry `ref` of a loaded data file.
std::optional<qint64> storedSize(const QVector<READ_PRCD_FILE> *files, const QString &ref,
                                 bool midi)
{
    if (!files)
        return std::nullopt;
    const READ_PRCD_FILE *file = content::findLoadedFile(*files, fileref::dataFilePath(ref));
    quint32 n = 0;
    if (!file || !fileref::entryNumber(ref, &n))
        return std::nullopt;
    // Only the low 15 bits index the entry table.
    n &= 0x7FFF;
    const percussionpadfile &c = file->content;
    if (midi) {
        // Bounded by both the file's own count and the fixed table size.
        if (n >= c.midiCount || n >= quint32(prcd::kMaxMidiEntries))
            return std::nullopt;
        return qint64(c.midiEntries()[n].dataSize);
    }
    if (n >= c.soundCount || n >= quint32(prcd::kMaxSoundEntries))
        return std::nullopt;
    return qint64(c.soundEntries()[n].dataSize);
}

// Takes out the sounds whose samples an earlier sound of the list has:
// generation writes them once. Done after counting, as generation refuses
// more references than the limit before anything is converted.
void dropLaterTwins(QVector<Collected> &sounds, const SameSounds &sameSounds)
{
    if (!sameSounds)
        return;
    QHash<QString, int> position;
    for (int i = 0; i < sounds.size(); ++i)
        position.insert(sounds.at(i).ref, i);
    QVector<Collected> kept;
    for (int i = 0; i < sounds.size(); ++i) {
        const QStringList others = sameSounds(sounds.at(i).ref);
        // A twin absent from the list defaults to position i, which does not count as earlier. For
        // [a, b, c] where c's twins are {a}, c is dropped and a stays, since c's position 2 is not
        // below 0.
        const bool later = std::any_of(others.begin(), others.end(),
                                       [&](const QString &other) { return position.value(other, i) < i; });
        if (!later)
            kept.append(sounds.at(i));
    }
    sounds = kept;
}

} // namespace

// The exact length of an MP3 whose first frame carries an encoder's
// Xing/Info tag with the LAME extension (LAME, and ffmpeg's own encoder):
// its frame count less the encoder's delay and padding, as the decoder
// gives it. The container's duration counts that delay and padding too.
std::optional<qint64> mp3Bytes(const QString &path)
{
    QFile f;
    if (regularfile::open(f, path) != regularfile::Status::Opened)
        return std::nullopt;
    QByteArray d = f.read(10);
    qint64 at = 0;
    if (d.size() == 10 && d.startsWith("ID3")) {
        const auto b = [&](int i) { return qint64(uchar(d.at(i)) & 0x7F); };
        // The ID3v2 size is four 7-bit bytes plus the 10-byte header. Bytes 0, 0, 2, 1 give 257,
        // so the frame is looked for at 267.
        at = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9));
    }
    if (!f.seek(at))
        return std::nullopt;
    // Enough for the frame header, the largest side information, the tag fields and the 24 bytes
    // of the LAME extension.
    d = f.read(4 + 32 + 8 + 4 + 4 + 100 + 4 + 24);
    const auto u = [&](int i) { return i < d.size() ? uint(uchar(d.at(i))) : 0u; };
    if (d.size() < 4 || u(0) != 0xFF || (u(1) & 0xE0) != 0xE0 || ((u(1) >> 1) & 3) != 1)
        return std::nullopt;   // not an MPEG audio layer III frame
    const uint version = (u(1) >> 3) & 3;   // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    static const int rates[3] = {44100, 48000, 32000};
    const uint rateIndex = (u(2) >> 2) & 3;
    if (version == 1 || rateIndex == 3)
        return std::nullopt;
    // The MPEG-2 rate is half the table rate and MPEG-2.5 a quarter: index 1 gives 24,000 or
    // 12,000 Hz.
    const int rate = rates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const bool mono = ((u(3) >> 6) & 3) == 3;
    // Side-information size by version and channel mode; the tag follows it.
    const int side = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    int p = 4 + side;
    if (d.size() < p + 8 || (d.mid(p, 4) != "Xing" && d.mid(p, 4) != "Info"))
        return std::nullopt;
    const auto be32 = [&](int i) { return (u(i) << 24) | (u(i + 1) << 16) | (u(i + 2) << 8) | u(i + 3); };
    const uint flags = be32(p + 4);
    p += 8;
    // Without a frame count (flag bit 0) the length cannot be worked out.
    if (!(flags & 1))
        return std::nullopt;
    const qint64 frames = be32(p);
    p += 4;
    // Skips the byte count, the 100-byte table and the quality field, each only when its flag says
    // it is present.
    p += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (d.size() < p + 24)
        return std::nullopt;
    // Delay and padding are two 12-bit values packed into bytes 21 to 23 of the extension.
    const qint64 delay = (u(p + 21) << 4) | (u(p + 22) >> 4);
    const qint64 padding = ((u(p + 22) & 0x0F) << 8) | u(p + 23);
    // 100 MPEG-1 frames at 44,100 Hz with delay 576 and padding 1,000 give 113,624 samples, which
    // rescale (rounding up) to 123,673 at 48 kHz, or 247,346 bytes.
    const qint64 samples = frames * (version == 3 ? 1152 : 576) - delay - padding;
    if (frames <= 0 || samples <= 0)
        return std::nullopt;
    return (samples * 48000 + rate - 1) / rate * 2;
}

std::optional<qint64> durationBytes(const QString &path)
{
    // ffprobe comes with the converter: beside it, else on PATH.
    const QFileInfo converter(audioconverter::converterProgram());
    QString probe = converter.dir().filePath(QStringLiteral("ffprobe"));
    if (!QFileInfo(probe).isExecutable())
        probe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (probe.isEmpty())
        return std::nullopt;
    QProcess p;
    // Asks for the container duration alone, printed as a bare number.
    p.start(probe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                    QStringLiteral("format=duration"), QStringLiteral("-of"),
                    QStringLiteral("default=noprint_wrappers=1:nokey=1"), audioconverter::fileArgument(path)});
    // A probe still running after 10 seconds is killed and gives no answer.
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    bool ok = false;
    const double seconds = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    // Rejects a failed run, unparsable output, and durations that are not positive or exceed a
    // day.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !ok || seconds <= 0
        || seconds > 24 * 3600)
        return std::nullopt;
    // Rounded to the nearest sample: 2.5 s gives 120,000 samples, or 240,000 bytes.
    return qint64(seconds * 48000 + 0.5) * 2;
}

std::optional<qint64> estimateConvertedBytes(const QString &path, bool probeDuration)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("wave")) {
        if (const std::optional<qint64> b = wavBytes(path))
            return b;
    }
    if (suffix == QLatin1String("mp3")) {
        if (const std::optional<qint64> b = mp3Bytes(path))
            return b;
    }
    // The duration as the container gives it, at 96,000 bytes a second.
    if (probeDuration) {
        if (const std::optional<qint64> b = durationBytes(path))
            return b;
    }
    // A size-based guess from a typical bit rate. A 1,200,000-byte MP3 at 192,000 bit/s gives
    // 50,000 ms, which comes to 4,800,000 bytes.
    const qint64 seconds1000 = info.size() * 8 * 1000 / typicalBitRate(suffix);
    return seconds1000 * kPcmBytesPerSecond / 1000;
}


std::optional<qint64> Estimates::bytes(const QString &path)
{
    // A cached answer holds only while the file's stamp is unchanged.
    const QByteArray stamp = filestamp::ofPath(path);
    QMutexLocker lock(&mutex);
    const auto it = known.constFind(path);
    if (it != known.constEnd() && it->stamp == stamp)
        return it->bytes;
    // The lock is released during the estimate, which may run ffprobe for up to 10 seconds. Two
    // callers may then estimate the same path at once; the later insert wins.
    lock.unlock();
    // Without a stamp nothing is estimated, and that empty answer is cached too.
    const std::optional<qint64> b = stamp.isEmpty() ? std::nullopt : estimateConvertedBytes(path, probe);
    lock.relock();
    known.insert(path, Known{stamp, b});
    return b;
}

Report compute(const Input &in, const ConvertedSize &converted, Estimates &estimates)
{
    Report r;
    // A missing kit list counts as empty.
    static const QVector<soundKit> none;
    const QVector<soundKit> &presets = in.presetKits ? *in.presetKits : none;
    const QVector<soundKit> &users = in.userKits ? *in.userKits : none;
    r.userKits = users.size();
    r.kits = presets.size() + users.size();
    r.maxUserKits = in.maxUserKits;

    // The entries in the order generation collects them.
    QVector<Collected> sounds, songs;
    QSet<QString> seenSounds, seenSongs;
    // Sounds are collected from the preset kits first, then the user kits, with side A before side
    // B on each pad.
    for (const QVector<soundKit> *kits : {&presets, &users}) {
        for (const soundKit &kit : *kits) {
            for (const PAD_SETTING &pad : kit.pad) {
                collect(sounds, seenSounds, pad.soundNameA, pad.soundFileA);
                collect(sounds, seenSounds, pad.soundNameB, pad.soundFileB);
            }
        }
    }
    for (const QVector<soundKit> *kits : {&presets, &users}) {
        for (const soundKit &kit : *kits) {
            for (const PAD_SETTING &pad : kit.pad)
                collect(songs, seenSongs, pad.midiName, pad.midiFile);
        }
    }
    for (const strSoundOrMidiGroup &group : in.midiLibrary) {
        for (const strSoundOrMidiItem &item : group.items) {
            // A group of built-in songs is skipped whole, as generation does.
            if (fileref::isBuiltin(item.file.trimmed()))
                break;
            collect(songs, seenSongs, item.name, item.file.trimmed());
        }
    }
    // The counts are taken before twins are dropped, so they include twins.
    r.sounds = sounds.size();
    r.songs = songs.size();
    dropLaterTwins(sounds, in.sameSounds);

    // Kits above kKitLimit add nothing to the file size.
    qint64 total = kIdentityAndIndex + in.paraBytes + in.inteBytes + kSkitHeader
                   + kKitBytes * qMin(r.kits, kKitLimit) + 2 * kChunkHeader
                   + kMidiEntryBytes * songs.size() + kSoundEntryBytes * sounds.size();
    bool haveLargest = false;
    for (const Collected &s : sounds) {
        std::optional<qint64> bytes;
        bool exact = true;
        // Data-file entries take their stored size and need no conversion.
        if (fileref::isUserEntry(s.ref)) {
            bytes = storedSize(in.dataFiles, s.ref, false);
        } else {
            const auto shape = in.shapes.constFind(s.ref.trimmed());
            const bool shaped = shape != in.shapes.constEnd() && !shape->isNeutral();
            // A non-neutral shape takes its exact shaped size when that is available. Otherwise
            // the unshaped size is taken, exact or estimated, and trimmed.
            if (shaped && in.shapedConverted)
                bytes = in.shapedConverted(s.ref);
            if (!bytes) {
                // The unshaped size, cut as the trim cuts it.
                if (converted)
                    bytes = converted(s.ref);
                if (!bytes) {
                    exact = false;
                    bytes = estimates.bytes(s.ref);
                }
                if (bytes && shaped)
                    bytes = trimmedBytes(*bytes, *shape);
            }
        }
        // A size that could not be found counts as 0 and makes the report inexact.
        if (!bytes) {
            exact = false;
            bytes = 0;
        }
        r.fileExact = r.fileExact && exact;
        total += *bytes;
        // Ties keep the earlier sound as the largest.
        if (!haveLargest || *bytes > r.largestSound) {
            haveLargest = true;
            r.largestSound = *bytes;
            r.largestName = s.name;
            r.largestExact = exact;
        }
    }
    for (const Collected &m : songs) {
        std::optional<qint64> bytes;
        if (fileref::isUserEntry(m.ref)) {
            bytes = storedSize(in.dataFiles, m.ref, true);
        } else {
            if (in.songBytes)
                bytes = in.songBytes(m.ref);
            if (!bytes) {
                // The single-track form is about the size of the file itself.
                const QFileInfo info(m.ref);
                if (info.isFile())
                    bytes = info.size();
                // Inexact even when the file exists, since the file size only approximates the
                // stored form.
                r.fileExact = false;
            }
        }
        if (!bytes)
            r.fileExact = false;
        total += bytes.value_or(0);
    }
    r.fileBytes = total;
    return r;
}

// For 96,000 bytes (1 s) with a start of 100 ms and an end of 600 ms: samples 48,000, start 4,800,
// end 28,800, giving 48,000 bytes. An end of 0 keeps everything up to the end, and a start past
// the end gives 0.
qint64 trimmedBytes(qint64 bytes, const SoundShape &shape)
{
    // 48 samples of 2 bytes a millisecond; the trim cuts at whole samples.
    const qint64 samples = bytes / 2;
    const qint64 start = shape.startMs * 48;
    const qint64 end = shape.endMs > 0 ? qMin(samples, shape.endMs * 48) : samples;
    return qMax<qint64>(0, end - start) * 2;
}

QString sizeText(qint64 bytes)
{
    const QLocale c = QLocale::c();
    if (bytes >= 1024 * 1024)
        return c.toString(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MiB");
    if (bytes >= 1024)
        return c.toString((bytes + 512) / 1024) + QStringLiteral(" KiB");
    return QCoreApplication::translate("MainWindow", "%1 bytes").arg(c.toString(bytes));
}

} // namespace capacity
