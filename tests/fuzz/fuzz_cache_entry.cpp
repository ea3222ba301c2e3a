// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of a conversion cache entry through the cache's public
// calls: the entry of a real key is replaced by the fuzz input, once as it
// is and once with its checksum field made to fit the bytes after the
// header (so the fuzzer gets past the checksum). A found entry must be
// whole: its samples lie inside the file and agree with the length the
// header alone gives.

#include "media/conversioncache.h"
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

void probe(const Setup &s, const QByteArray &bytes)
{
    require(writeFile(s.entry, bytes));
    const ConversionCache cache(s.dir);
    const auto length = cache.storedLength(s.key);
    if (length)
        require(*length > 0 && ConversionCache::kHeaderSize + *length == bytes.size());
    const auto found = cache.find(s.key);
    if (!found)
        return;
    require(length && found->length == *length);
    require(found->offset >= 0 && found->offset + found->length <= QFile(found->path).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Setup setup;
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    probe(setup, bytes);
    if (bytes.size() >= ConversionCache::kHeaderSize) {
        const qint64 rest = bytes.size() - ConversionCache::kHeaderSize;
        const QByteArray sum = QByteArray::fromHex(
            ConversionCache::checksum(bytes.constData() + ConversionCache::kHeaderSize, rest));
        bytes.replace(16, 16, sum);
        probe(setup, bytes);
    }
    return 0;
}
