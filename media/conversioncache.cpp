#include "media/conversioncache.h"

#include "media/batchconverter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

const char kMagic[8] = {'P', 'S', 'C', 'A', 'C', 'H', 'E', '1'};
const char kSuffix[] = ".pcm";
constexpr qint64 kChunk = 1 << 20;

// A fast 128-bit hash over 32-byte blocks in four 64-bit lanes (the round
// of xxHash64). Quick enough that checking an entry costs about as much as
// reading it; it guards against damage and changed inputs, not attackers.
class LaneHash
{
public:
    LaneHash() : lanes{kSeed + kP1 + kP2, kSeed + kP2, kSeed, kSeed - kP1} {}

    void update(const char *data, qint64 size)
    {
        total += quint64(size);
        if (pending > 0) {
            const qint64 take = qMin<qint64>(32 - pending, size);
            std::memcpy(buffer + pending, data, size_t(take));
            pending += int(take);
            data += take;
            size -= take;
            if (pending < 32)
                return;
            block(buffer);
            pending = 0;
        }
        while (size >= 32) {
            block(data);
            data += 32;
            size -= 32;
        }
        std::memcpy(buffer, data, size_t(size));
        pending = int(size);
    }

    QByteArray result()
    {
        // The tail, length and lanes mixed into two independent halves.
        quint64 tail[4] = {0, 0, 0, 0};
        std::memcpy(tail, buffer, size_t(pending));
        quint64 a = total * kP5, b = ~total * kP4;
        for (int i = 0; i < 4; ++i) {
            a = mix(a ^ round(0, lanes[i]), tail[i]);
            b = mix(b ^ round(kP3, lanes[3 - i]), tail[3 - i] + kP2);
        }
        a = avalanche(a);
        b = avalanche(b ^ a);
        uchar bytes[16];
        qToLittleEndian(a, bytes);
        qToLittleEndian(b, bytes + 8);
        return QByteArray(reinterpret_cast<const char *>(bytes), 16);
    }

private:
    static constexpr quint64 kP1 = 11400714785074694791ULL;
    static constexpr quint64 kP2 = 14029467366897019727ULL;
    static constexpr quint64 kP3 = 1609587929392839161ULL;
    static constexpr quint64 kP4 = 9650029242287828579ULL;
    static constexpr quint64 kP5 = 2870177450012600261ULL;
    static constexpr quint64 kSeed = 0x5061647368ULL;

    static quint64 rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }
    static quint64 round(quint64 acc, quint64 input)
    {
        acc += input * kP2;
        return rotl(acc, 31) * kP1;
    }
    static quint64 mix(quint64 acc, quint64 value) { return rotl(acc ^ round(0, value), 27) * kP1 + kP4; }
    static quint64 avalanche(quint64 h)
    {
        h ^= h >> 33;
        h *= kP2;
        h ^= h >> 29;
        h *= kP3;
        return h ^ (h >> 32);
    }
    void block(const char *p)
    {
        for (int i = 0; i < 4; ++i)
            lanes[i] = round(lanes[i], qFromLittleEndian<quint64>(p + 8 * i));
    }

    quint64 lanes[4];
    char buffer[32] = {};
    int pending = 0;
    quint64 total = 0;
};

// Hashes the rest of an open file; false on a read error.
bool hashFile(QFile &file, LaneHash &hash, qint64 expected = -1)
{
    // Mapped where possible: no copy through a buffer.
    const qint64 start = file.pos();
    const qint64 rest = file.size() - start;
    if (rest > 0 && (expected < 0 || rest == expected)) {
        if (uchar *mapped = file.map(start, rest)) {
            hash.update(reinterpret_cast<const char *>(mapped), rest);
            file.unmap(mapped);
            return true;
        }
    }
    QByteArray chunk(int(kChunk), Qt::Uninitialized);
    qint64 seen = 0;
    for (;;) {
        const qint64 n = file.read(chunk.data(), kChunk);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        hash.update(chunk.constData(), n);
        seen += n;
    }
    return expected < 0 || seen == expected;
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

ConversionCache::ConversionCache(const QString &directory, qint64 limit)
    : dir(directory), maxBytes(limit)
{
}

ConversionCache::~ConversionCache()
{
    saveInputHashes();
}

QString ConversionCache::defaultDirectory()
{
    // The editor's cache location (".../padsmith"), named here so that
    // padsmith-tool, whose application name differs, shares it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/padsmith/conversions");
}

bool ConversionCache::disabledByEnvironment()
{
    const QByteArray value = qgetenv("PADSMITH_NO_CACHE");
    return !value.isEmpty() && value != "0";
}

QByteArray ConversionCache::checksum(const char *data, qint64 size)
{
    LaneHash hash;
    hash.update(data, size);
    return hash.result().toHex();
}

namespace {

QByteArray contentDigest(const QString &inputFile)
{
    QFile input(inputFile);
    if (!input.open(QIODevice::ReadOnly))
        return QByteArray();
    LaneHash hash;
    if (!hashFile(input, hash))
        return QByteArray();
    return hash.result();
}

QString keyFromDigest(const QByteArray &digest, const QString &converterVersion, const QStringList &arguments)
{
    if (digest.isEmpty())
        return QString();
    LaneHash hash;
    hash.update(digest.constData(), digest.size());
    // Length-prefixed, so no two different descriptions run together alike.
    const QByteArray description = (converterVersion + QLatin1Char('\n') + arguments.join(QLatin1Char('\n'))).toUtf8();
    const quint64 length = quint64(description.size());
    hash.update(reinterpret_cast<const char *>(&length), sizeof length);
    hash.update(description.constData(), description.size());
    return hex(hash.result());
}

} // namespace

QString ConversionCache::keyOf(const QString &inputFile, const QString &converterVersion,
                               const QStringList &arguments)
{
    return keyFromDigest(contentDigest(inputFile), converterVersion, arguments);
}

QString ConversionCache::key(const QString &inputFile, const QString &converterVersion,
                             const QStringList &arguments) const
{
    const QFileInfo info(inputFile);
    if (!info.isFile())
        return QString();
    const QString path = info.absoluteFilePath();
    const QByteArray stamp = QByteArray::number(info.size()) + ' '
                             + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' '
                             + QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch());
    {
        QMutexLocker lock(&memoMutex);
        if (!memoLoaded) {
            memoLoaded = true;
            QFile known(dir + QStringLiteral("/inputs.idx"));
            if (known.open(QIODevice::ReadOnly)) {
                // One line per input: hash, size, times, percent-encoded path.
                for (const QByteArray &line : known.readAll().split('\n')) {
                    const QList<QByteArray> f = line.split(' ');
                    if (f.size() != 5 || f.at(0).size() != 32)
                        continue;
                    const QByteArray digest = QByteArray::fromHex(f.at(0));
                    if (digest.size() == 16)
                        memo.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(f.at(4))),
                                    {f.at(1) + ' ' + f.at(2) + ' ' + f.at(3), digest});
                }
            }
        }
        const auto it = memo.constFind(path);
        if (it != memo.constEnd() && it->first == stamp)
            return keyFromDigest(it->second, converterVersion, arguments);
    }
    const QByteArray digest = contentDigest(inputFile);
    // A file changed within the clock's resolution of this moment could
    // change again under the same stamp; only settled files are remembered.
    const bool settled = info.metadataChangeTime().msecsTo(QDateTime::currentDateTime()) > 2000;
    if (!digest.isEmpty() && settled) {
        QMutexLocker lock(&memoMutex);
        memo.insert(path, {stamp, digest});
        memoChanged = true;
    }
    return keyFromDigest(digest, converterVersion, arguments);
}

void ConversionCache::saveInputHashes() const
{
    QMutexLocker lock(&memoMutex);
    if (!memoChanged || !QDir().mkpath(dir))
        return;
    QByteArray text;
    for (auto it = memo.constBegin(); it != memo.constEnd(); ++it) {
        // Inputs that are gone are forgotten.
        if (!QFileInfo::exists(it.key()))
            continue;
        text += it->second.toHex() + ' ' + it->first + ' ' + it.key().toUtf8().toPercentEncoding() + '\n';
    }
    QSaveFile out(dir + QStringLiteral("/inputs.idx"));
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit())
        memoChanged = false;
}

QString ConversionCache::entryPath(const QString &key) const
{
    return dir + QLatin1Char('/') + key + QLatin1String(kSuffix);
}

std::optional<qint64> ConversionCache::storedLength(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    QFile entry(entryPath(key));
    if (!entry.open(QIODevice::ReadOnly))
        return std::nullopt;
    char header[kHeaderSize];
    if (entry.read(header, kHeaderSize) != kHeaderSize || std::memcmp(header, kMagic, 8) != 0)
        return std::nullopt;
    const qint64 length = qFromLittleEndian<qint64>(header + 8);
    if (length <= 0 || entry.size() != kHeaderSize + length)
        return std::nullopt;
    return length;
}

std::optional<ConversionCache::Entry> ConversionCache::find(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const QString path = entryPath(key);
    QFile entry(path);
    if (!entry.open(QIODevice::ReadOnly))
        return std::nullopt;
    char header[kHeaderSize];
    bool good = entry.read(header, kHeaderSize) == kHeaderSize && std::memcmp(header, kMagic, 8) == 0;
    const qint64 length = good ? qFromLittleEndian<qint64>(header + 8) : 0;
    good = good && length > 0 && entry.size() == kHeaderSize + length;
    if (good) {
        LaneHash hash;
        good = hashFile(entry, hash, length) && hash.result() == QByteArray(header + 16, 16);
    }
    entry.close();
    if (!good) {
        // Damaged or cut short: never used, converted again.
        QFile::remove(path);
        return std::nullopt;
    }
    // The modification time orders entries for trim(): most recently used
    // last. A minute is fine enough for that and spares the write.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (QFileInfo(path).lastModified().msecsTo(now) > 60000) {
        QFile touch(path);
        if (touch.open(QIODevice::ReadWrite))
            touch.setFileTime(now, QFileDevice::FileModificationTime);
    }
    Entry e;
    e.path = path;
    e.length = length;
    return e;
}

std::optional<ConversionCache::Entry> ConversionCache::store(const QString &key, const QString &samplesFile) const
{
    if (key.isEmpty() || !QDir().mkpath(dir))
        return std::nullopt;
    QFile samples(samplesFile);
    if (!samples.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = samples.readAll();
    if (data.isEmpty() || data.size() != samples.size())
        return std::nullopt;

    char header[kHeaderSize];
    std::memcpy(header, kMagic, 8);
    qToLittleEndian<qint64>(data.size(), header + 8);
    LaneHash hash;
    hash.update(data.constData(), data.size());
    const QByteArray sum = hash.result();
    std::memcpy(header + 16, sum.constData(), 16);

    const QString path = entryPath(key);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return std::nullopt;
    if (out.write(header, kHeaderSize) != kHeaderSize || out.write(data) != data.size() || !out.commit())
        return std::nullopt;
    Entry e;
    e.path = path;
    e.length = data.size();
    return e;
}

void ConversionCache::trim(const QSet<QString> &keep) const
{
    QDir directory(dir);
    QFileInfoList entries = directory.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo &info : entries)
        total += info.size();
    if (total <= maxBytes)
        return;
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo &info : entries) {
        if (total <= maxBytes)
            break;
        if (keep.contains(info.completeBaseName()))
            continue;
        if (QFile::remove(info.filePath()))
            total -= info.size();
    }
}

QString ConversionCache::converterVersion(const QString &program) const
{
    const QFileInfo info(program);
    if (!info.exists())
        return QString();
    const QFileInfo target(info.canonicalFilePath());
    // The program file's identity: where it is, its size and its time.
    const QString identity = target.filePath() + QLatin1Char('\n') + QString::number(target.size())
                             + QLatin1Char('\n')
                             + QString::number(target.lastModified().toMSecsSinceEpoch());
    const QByteArray idBytes = identity.toUtf8();
    const QString remembered = dir + QStringLiteral("/converter-") + QString::fromLatin1(checksum(idBytes.constData(), idBytes.size()));
    QFile known(remembered);
    if (known.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(known.readAll()).trimmed();
        if (!line.isEmpty())
            return line;
    }
    const QString line = batchconverter::versionLine(program);
    if (!line.isEmpty() && QDir().mkpath(dir)) {
        QSaveFile out(remembered);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(line.toUtf8());
            out.commit();
        }
    }
    return line;
}

std::optional<qint64> ConversionCache::cachedSampleBytes(const QString &file, const QString &program) const
{
    const QString version = converterVersion(program);
    if (version.isEmpty())
        return std::nullopt;
    return storedLength(key(file, version, batchconverter::conversionOptions()));
}
