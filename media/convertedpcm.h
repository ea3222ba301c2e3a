// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONVERTEDPCM_H
#define CONVERTEDPCM_H

// Where the plain conversion of a sound file (unshaped, as it came from the
// converter) lies in the conversion cache, for drawing and measuring it.

#include "media/conversioncache.h"

#include <optional>

namespace convertedpcm {

// The cache entry of file's plain conversion by `program`, or nothing when
// it is not converted yet. Hashes a file the cache does not remember yet:
// call it off the window's thread.
std::optional<ConversionCache::Entry> find(const ConversionCache &cache, const QString &program,
                                           const QString &file);

} // namespace convertedpcm

#endif // CONVERTEDPCM_H
