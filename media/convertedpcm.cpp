// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/convertedpcm.h"

#include "media/batchconverter.h"

namespace convertedpcm {

std::optional<ConversionCache::Entry> find(const ConversionCache &cache, const QString &program,
                                           const QString &file)
{
    if (program.isEmpty() || file.isEmpty())
        return std::nullopt;
    const QString version = cache.converterVersion(program);
    if (version.isEmpty())
        return std::nullopt;
    const QString key = cache.key(file, version, batchconverter::conversionOptions());
    if (key.isEmpty())
        return std::nullopt;
    // The whole entry is checked here: the samples are mapped, not copied
    // through the entry's check.
    return cache.find(key);
}

} // namespace convertedpcm
