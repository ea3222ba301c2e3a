// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of the conversion cache's index of input hashes
// ("inputs.idx") through the cache's public calls: the index is replaced by
// the fuzz input, a new cache looks up a real input file, saves the index
// and a second cache looks it up again. "@IN@" in the input stands for the
// input file's percent-encoded path, "@STAMP@" for its size, times, device
// and inode as the index writes them, and "@SUM@" at the end of a line for
// the checksum of the line before it, so that lines can match the input and
// pass their own check.
//
// With PADSMITH_FUZZ_CACHE_TRUTH=1 the key must also equal the key of the
// file's real bytes: an index line must never make the cache answer with
// another file's conversion. A line given its checksum through "@SUM@" is
// one the cache wrote itself as far as it can tell, so the check holds for
// inputs without it: damaged, swapped and copied lines.

#include "media/conversioncache.h"
#include "media/conversioncachehash.h"
#include "media/filestamp.h"
#include "fuzzinput.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <sys/stat.h>

namespace {

const QString kVersion = QStringLiteral("ffmpeg version 5.1.6");
const QStringList kArguments = {QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-ac"),
                                QStringLiteral("1")};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}


// Each "@SUM@" becomes the checksum of its line up to the blank before it.
QByteArray withSums(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (!line.endsWith(" @SUM@"))
            continue;
        const QByteArray body = line.left(line.size() - 6);
        LaneHash sum;
        sum.update(body.constData(), body.size());
        line = body + ' ' + sum.result().toHex();
    }
    return lines.join('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir scratch(memoryScratchTemplate());
    static const QString cacheDir = scratch.filePath(QStringLiteral("conversions"));
    static const QString inputFile = scratch.filePath(QStringLiteral("kick 1.wav"));
    static const QString truth = [] {
        QDir().mkpath(cacheDir);
        writeFile(inputFile, QByteArray("RIFF....WAVEfmt ", 16) + QByteArray(64, '\x11'));
        return ConversionCache::keyOf(inputFile, kVersion, kArguments);
    }();
    static const bool checkTruth = qgetenv("PADSMITH_FUZZ_CACHE_TRUTH") == "1";

    const QFileInfo info(inputFile);
    QByteArray index(reinterpret_cast<const char *>(data), int(size));
    const bool forged = index.contains("@SUM@");
    index.replace("@IN@", info.absoluteFilePath().toUtf8().toPercentEncoding());
    index.replace("@STAMP@", filestamp::ofPath(inputFile));
    index = withSums(index);
    require(writeFile(cacheDir + QStringLiteral("/inputs.idx"), index));

    QString first;
    {
        const ConversionCache cache(cacheDir);
        first = cache.key(inputFile, kVersion, kArguments);
        require(!first.isEmpty());
        // Nothing was stored under any key: no entry may be found.
        require(!cache.find(first));
        require(!cache.storedLength(first));
        cache.saveInputHashes();
    }
    {
        const ConversionCache cache(cacheDir);
        require(cache.key(inputFile, kVersion, kArguments) == first);
    }
    if (checkTruth && !forged)
        require(first == truth);
    return 0;
}
