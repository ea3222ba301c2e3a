// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of a conversion cache entry through the cache's public
// calls: the entry of a real key is replaced by the fuzz input three ways:
// as it is; as samples followed by the record the cache would write for
// them (so the fuzzer gets past the record and its checksum); and with the
// record's magic and key made right but its length and checksum left as the
// fuzzer made them. A found entry must be whole: its samples lie inside the
// file and agree with the length the record alone gives, and copying it
// through its check passes only for the bytes the record was made for.

#include "media/conversioncache.h"
#include "media/conversioncachehash.h"
#include "fuzzinput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct Setup {
    QTemporaryDir scratch{memoryScratchTemplate()};
    QString dir;
    QString key;
    QString entry;

    Setup()
    {
        dir = scratch.filePath(QStringLiteral("conversions"));
        const QString input = scratch.filePath(QStringLiteral("in.wav"));
        const QString samples = scratch.filePath(QStringLiteral("samples.pcm"));
        writeFile(input, QByteArray(100, 'a'));
        writeFile(samples, QByteArray(96, 'b'));
        const ConversionCache cache(dir);
        key = cache.key(input, QStringLiteral("v"), {QStringLiteral("-ar"), QStringLiteral("48000")});
        const auto stored = cache.store(key, samples);
        if (!stored)
            abort();
        entry = stored->path;
    }
};

const char kMagic[8] = {'P', 'S', 'C', 'A', 'C', 'H', 'E', '2'};

// The record the cache writes behind samples stored under rawKey.
QByteArray recordFor(const QByteArray &samples, const QByteArray &rawKey)
{
    char lengthBytes[8];
    qToLittleEndian<qint64>(samples.size(), lengthBytes);
    LaneHash sum;
    sum.update(samples.constData(), samples.size());
    sum.update(rawKey.constData(), rawKey.size());
    sum.update(lengthBytes, 8);
    return QByteArray(kMagic, 8) + QByteArray(lengthBytes, 8) + rawKey + sum.result();
}

void probe(const Setup &s, const QByteArray &bytes)
{
    require(writeFile(s.entry, bytes));
    const ConversionCache cache(s.dir);
    const auto length = cache.storedLength(s.key);
    if (length)
        require(*length > 0 && ConversionCache::kRecordSize + *length == bytes.size());
    const auto found = cache.find(s.key);
    if (!found) {
        if (!length)
            return;
        // The record was right but the samples were not: the entry is gone.
        require(!QFile::exists(s.entry));
        return;
    }
    require(length && found->length == *length);
    require(found->offset >= 0 && found->offset + found->length <= QFile(found->path).size());
    // What find() accepts is what the record was made for.
    require(bytes.right(ConversionCache::kRecordSize)
            == recordFor(bytes.left(int(found->length)), QByteArray::fromHex(s.key.toLatin1())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Setup setup;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QByteArray rawKey = QByteArray::fromHex(setup.key.toLatin1());
    probe(setup, bytes);
    probe(setup, bytes + recordFor(bytes, rawKey));
    if (bytes.size() >= ConversionCache::kRecordSize) {
        QByteArray forged = bytes;
        const int at = forged.size() - int(ConversionCache::kRecordSize);
        forged.replace(at, 8, QByteArray(kMagic, 8));
        forged.replace(at + 16, 16, rawKey);
        probe(setup, forged);
    }
    return 0;
}
