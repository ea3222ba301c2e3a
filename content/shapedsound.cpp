// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/shapedsound.h"

#include "app/windowtext.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace content {

namespace {

// A null flag means the work can never be cancelled.
bool cancelled(const ShapeSource &how)
{
    return how.cancel && how.cancel->load();
}

// Neither normalising nor gain: what normalising measures.
SoundShape unlevelled(SoundShape shape)
{
    // The shape is taken by value, so the caller's shape keeps its normalising and gain.
    shape.normalize = SoundShape::Normalize::None;
    shape.gainDb = 0.0;
    return shape;
}

// The option list under which a measured level is keyed in the cache, so the key depends on the
// chain the level was measured through.
QStringList levelArguments(const QString &chain)
{
    return {QStringLiteral("level"), chain};
}

// An entry is a slice of a file. A file that cannot be opened, an offset that cannot be reached,
// or a short read (such as a truncated file) gives nothing, and callers then convert or measure
// again.
std::optional<QByteArray> readEntry(const ConversionCache::Entry &entry)
{
    QFile f(entry.path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(entry.offset))
        return std::nullopt;
    const QByteArray bytes = f.read(entry.length);
    if (bytes.size() != entry.length)
        return std::nullopt;
    return bytes;
}

// A 16-byte record: the bit pattern of peakDb in bytes 0 to 7 and of lufs in bytes 8 to 15, both
// little-endian. Copying each double into an integer lets it be byte-swapped, so a stored level
// reads back the same on any byte order.
QByteArray levelBytes(const SoundLevel &level)
{
    QByteArray out(16, '\0');
    quint64 bits;
    std::memcpy(&bits, &level.peakDb, 8);
    qToLittleEndian(bits, out.data());
    std::memcpy(&bits, &level.lufs, 8);
    qToLittleEndian(bits, out.data() + 8);
    return out;
}

// Any size but 16 is refused, which sends the caller back to measuring.
std::optional<SoundLevel> levelOf(const QByteArray &bytes)
{
    if (bytes.size() != 16)
        return std::nullopt;
    SoundLevel level;
    quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    std::memcpy(&level.peakDb, &bits, 8);
    bits = qFromLittleEndian<quint64>(bytes.constData() + 8);
    std::memcpy(&level.lufs, &bits, 8);
    return level;
}

// One converter run of one file into `output`.
bool convert(const QString &file, const QString &output, const QStringList &options, const ShapeSource &how,
             QString *error)
{
    // A file left from an earlier run must not pass the isFile test below.
    QFile::remove(output);
    batchconverter::Run run;
    run.start(how.program, batchconverter::rawArguments({file}, {output}, {options}));
    // Polls every 20 ms and checks for cancel between polls. A cancelled run leaves an empty
    // error, which is how callers tell cancel from failure.
    while (!run.poll(20)) {
        if (cancelled(how)) {
            run.kill();
            QFile::remove(output);
            if (error)
                error->clear();
            return false;
        }
    }
    // Failure is a bad exit, error text the converter flags, or no output file. The reason falls
    // back to a generic message when shortReason finds none.
    if (!run.succeeded() || batchconverter::reportsFailure(run.errorText())
        || !QFileInfo(output).isFile()) {
        QFile::remove(output);
        if (error) {
            *error = batchconverter::shortReason(run.errorText());
            if (error->isEmpty())
                *error = windowtext::tr("The file cannot be converted.");
        }
        return false;
    }
    return true;
}

std::optional<QByteArray> convertedPcm(const QString &file, const QStringList &options, const ShapeSource &how,
                                       QString *error)
{
    // The key stays empty without a cache or when the converter version is unknown. Then nothing
    // is looked up or kept.
    QString key;
    if (how.cache) {
        const QString version = how.cache->converterVersion(how.program, how.cancel);
        if (!version.isEmpty())
            key = how.cache->key(file, version, options);
        if (!key.isEmpty()) {
            if (const auto entry = how.cache->find(key)) {
                // An entry that cannot be read falls through to converting again.
                if (const auto bytes = readEntry(*entry))
                    return bytes;
            }
        }
    }
    QTemporaryDir scratch;
    // With a key, the converter writes straight to a cache temporary path that adopt can take in.
    // An empty path falls back to the scratch directory, and that result is not kept.
    const QString cachePart = key.isEmpty() ? QString() : how.cache->temporaryPath();
    const QString output = !cachePart.isEmpty() ? cachePart : scratch.filePath(QStringLiteral("shaped.raw"));
    // The scratch directory only has to be valid when it is used.
    if (cachePart.isEmpty() && !scratch.isValid()) {
        if (error)
            *error = windowtext::tr("Failed to create temporary directory!");
        return std::nullopt;
    }
    if (!convert(file, output, options, how, error))
        return std::nullopt;
    QFile f(output);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    // A run that succeeded but wrote zero bytes means the trim removed everything. It is reported
    // and not cached.
    if (bytes.isEmpty()) {
        QFile::remove(output);
        if (error)
            *error = windowtext::tr("Nothing is left of the sound after its trim.");
        return std::nullopt;
    }
    // The bytes are already in memory, so a file the cache did not adopt is simply removed.
    if (cachePart.isEmpty() || !how.cache->adopt(key, output))
        QFile::remove(output);
    return bytes;
}

} // namespace

std::optional<SoundLevel> unlevelledLevel(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                          QString *error)
{
    const QString chain = soundshape::unlevelledChain(unlevelled(shape));
    QString key;
    if (how.cache) {
        const QString version = how.cache->converterVersion(how.program, how.cancel);
        if (!version.isEmpty())
            key = how.cache->key(file, version, levelArguments(chain));
        if (!key.isEmpty()) {
            if (const auto entry = how.cache->find(key)) {
                if (const auto bytes = readEntry(*entry)) {
                    if (const auto level = levelOf(*bytes))
                        return level;
                }
            }
        }
    }
    // Converting the unlevelled chain goes through convertedPcm, so those samples may be cached
    // under their own key as well.
    const auto pcm = convertedPcm(file, batchconverter::conversionOptions(chain), how, error);
    if (!pcm)
        return std::nullopt;
    const SoundLevel level = soundlevel::measure(*pcm);
    if (!key.isEmpty()) {
        // Storing the level is best effort. If there is no path, or opening, writing or flushing
        // fails, the part file is removed and the measured level is still returned.
        const QString part = how.cache->temporaryPath();
        QFile f(part);
        if (!part.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(levelBytes(level)) == 16 && f.flush()) {
            f.close();
            if (!how.cache->adopt(key, part))
                QFile::remove(part);
        } else if (!part.isEmpty()) {
            QFile::remove(part);
        }
    }
    return level;
}

std::optional<QStringList> shapedOptions(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                         QString *error)
{
    // Without normalising, gainDb goes to the chain as it is and nothing is measured.
    if (shape.normalize == SoundShape::Normalize::None)
        return batchconverter::conversionOptions(soundshape::filterChain(shape, shape.gainDb));
    const auto level = unlevelledLevel(file, shape, how, error);
    if (!level)
        return std::nullopt;
    // Peak normalising feeds the unlevelled peakDb to volumeDb; any other mode feeds its lufs.
    const double measured = shape.normalize == SoundShape::Normalize::Peak ? level->peakDb : level->lufs;
    return batchconverter::conversionOptions(soundshape::filterChain(shape, soundshape::volumeDb(shape, measured)));
}

std::optional<QStringList> knownShapedOptions(const QString &file, const SoundShape &shape,
                                              const QString &program, const ConversionCache &cache)
{
    if (shape.normalize == SoundShape::Normalize::None)
        return batchconverter::conversionOptions(soundshape::filterChain(shape, shape.gainDb));
    // Builds the level key from the same levelArguments and unlevelled chain as unlevelledLevel,
    // so a level stored there can be found here.
    const QString version = cache.knownConverterVersion(program);
    const QByteArray digest = cache.inputDigest(file, true);
    if (version.isEmpty() || digest.isEmpty())
        return std::nullopt;
    const auto entry = cache.find(
        ConversionCache::keyFromDigest(digest, version, levelArguments(soundshape::unlevelledChain(unlevelled(shape)))));
    // A failed read yields an empty array, which levelOf refuses as not 16 bytes.
    const auto level = entry ? levelOf(readEntry(*entry).value_or(QByteArray())) : std::nullopt;
    if (!level)
        return std::nullopt;
    const double measured = shape.normalize == SoundShape::Normalize::Peak ? level->peakDb : level->lufs;
    return batchconverter::conversionOptions(soundshape::filterChain(shape, soundshape::volumeDb(shape, measured)));
}

std::optional<QByteArray> shapedPcm(const QString &file, const SoundShape &shape, const ShapeSource &how,
                                    QString *error)
{
    // For a normalised shape with nothing cached, the converter runs twice: once unlevelled to
    // measure, then with the resolved options.
    const auto options = shapedOptions(file, shape, how, error);
    if (!options)
        return std::nullopt;
    return convertedPcm(file, *options, how, error);
}

} // namespace content
