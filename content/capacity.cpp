// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/capacity.h"

#include <QCoreApplication>

#include "app/regularfile.h"
#include "content/collect.h"
#include "content/filereference.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace capacity {

namespace {

constexpr qint64 kPcmBytesPerSecond = 48000 * 2;
constexpr qint64 kIdentityAndIndex = 16 + 56;
constexpr qint64 kSkitHeader = 79;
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
            const QByteArray fmt = f.read(qMin<quint32>(size, 40));
            if (fmt.size() < 16)
                return std::nullopt;
            channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            f.seek(f.pos() - fmt.size() + size + (size & 1));
        } else if (head.startsWith("data")) {
            if (channels == 0 || rate == 0 || bits == 0)
                return std::nullopt;
            // A streamed file may claim more data than it has.
            const qint64 data = qMin<qint64>(size, f.size() - f.pos());
            const qint64 frames = data / (qint64(channels) * ((bits + 7) / 8));
            return (frames * 48000 + rate - 1) / rate * 2;
        } else {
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
    n &= 0x7FFF;
    const percussionpadfile &c = file->content;
    if (midi) {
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
        const bool later = std::any_of(others.begin(), others.end(),
                                       [&](const QString &other) { return position.value(other, i) < i; });
        if (!later)
            kept.append(sounds.at(i));
    }
    sounds = kept;
}

} // namespace

std::optional<qint64> estimateConvertedBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("wave")) {
        if (const std::optional<qint64> b = wavBytes(path))
            return b;
    }
    const qint64 seconds1000 = info.size() * 8 * 1000 / typicalBitRate(suffix);
    return seconds1000 * kPcmBytesPerSecond / 1000;
}

std::optional<qint64> Estimates::bytes(const QString &path)
{
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    const auto it = known.constFind(path);
    if (it != known.constEnd() && it->size == size && it->modified == modified)
        return it->bytes;
    const std::optional<qint64> b = estimateConvertedBytes(path);
    known.insert(path, Known{size, modified, b});
    return b;
}

Report compute(const Input &in, const ConvertedSize &converted, Estimates &estimates)
{
    Report r;
    static const QVector<soundKit> none;
    const QVector<soundKit> &presets = in.presetKits ? *in.presetKits : none;
    const QVector<soundKit> &users = in.userKits ? *in.userKits : none;
    r.userKits = users.size();
    r.kits = presets.size() + users.size();
    r.maxUserKits = in.maxUserKits;

    // The entries in the order generation collects them.
    QVector<Collected> sounds, songs;
    QSet<QString> seenSounds, seenSongs;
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
    r.sounds = sounds.size();
    r.songs = songs.size();
    dropLaterTwins(sounds, in.sameSounds);

    qint64 total = kIdentityAndIndex + in.paraBytes + in.inteBytes + kSkitHeader
                   + kKitBytes * qMin(r.kits, kKitLimit) + 2 * kChunkHeader
                   + kMidiEntryBytes * songs.size() + kSoundEntryBytes * sounds.size();
    bool haveLargest = false;
    for (const Collected &s : sounds) {
        std::optional<qint64> bytes;
        bool exact = true;
        if (fileref::isUserEntry(s.ref)) {
            bytes = storedSize(in.dataFiles, s.ref, false);
        } else {
            const auto shape = in.shapes.constFind(s.ref.trimmed());
            const bool shaped = shape != in.shapes.constEnd() && !shape->isNeutral();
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
        if (!bytes) {
            exact = false;
            bytes = 0;
        }
        r.fileExact = r.fileExact && exact;
        total += *bytes;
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
            // The single-track form is about the size of the file itself.
            const QFileInfo info(m.ref);
            if (info.isFile())
                bytes = info.size();
            r.fileExact = false;
        }
        if (!bytes)
            r.fileExact = false;
        total += bytes.value_or(0);
    }
    r.fileBytes = total;
    return r;
}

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
