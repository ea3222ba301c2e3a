// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDITIONSOURCE_H
#define AUDITIONSOURCE_H

// The samples the data file will hold for a sound reference, ready to play:
// an entry of a data file ("FILE.prcd:U00003") is read from that file; any
// other file comes from the conversion cache, converted into it first when
// it is not there yet. Blocking (a conversion takes a while): call it off
// the GUI thread.

#include "media/audiomixer.h"

#include <QString>

class ConversionCache;

namespace audition {

struct LoadedSound {
    PcmPtr pcm;       // null on failure
    QString error;    // why, translated, for the status line
};

// cache may be null (no cache: converted into scratchDir each time);
// converter is the converter program.
LoadedSound loadSound(const QString &ref, ConversionCache *cache, const QString &converter,
                      const QString &scratchDir);

// The samples of size bytes from offset in path (little-endian 16-bit;
// an odd last byte is left out); null when they cannot be read.
PcmPtr readSamples(const QString &path, qint64 offset, qint64 size);

} // namespace audition

#endif // AUDITIONSOURCE_H
