// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDREADING_H
#define PRCDREADING_H

// A data file read the way the window's import reads it, plus the few raw
// header reads that the tool's listing and checks need beyond the reader.

#include "content/contentrecords.h"
#include "datafile/prcdread.h"

#include <QString>
#include <QVector>
#include <memory>

class Prompter;
class QFile;

class LoadedPrcd
{
public:
    LoadedPrcd();
    ~LoadedPrcd();

    // Reads path with the import's reader. A missing file or a directory is
    // reported here; every other refusal is the import's message, shown
    // through prompter. False when the file was refused.
    // With EntryCheck::Report a file whose entries' data runs past its end
    // is still read (for listing, checking and best-effort extraction).
    bool load(const QString &path, Prompter *prompter,
              prcdread::EntryCheck check = prcdread::EntryCheck::Refuse);

    const percussionpadfile &content() const { return record->content; }

    QString path;
    qint64 size = 0;
    std::unique_ptr<READ_PRCD_FILE> record;
    // Pad records live in a table the owner supplies; this is ours.
    std::unique_ptr<padTableType[]> pads;
};

namespace rawprcd {

// Tag value as text ("INDE"); bytes outside printable ASCII show as '?'.
QString tagText(quint32 tag);

// One entry of the INDE chunk as it stands in the file, unknown tags included.
struct RawIndexEntry {
    quint32 tag = 0;
    quint32 offset = 0;
};

// Reads the INDE header at offset 16 and its first entries (at most
// maxEntries). Returns false when the file is too short for them.
bool readIndex(QFile &file, quint32 *tag, quint32 *size, quint16 *count,
               QVector<RawIndexEntry> *entries, int maxEntries);

// Reads the 8-byte chunk header (tag and size) at offset; false when the
// file is too short.
bool readChunkHeader(QFile &file, quint32 offset, quint32 *tag, quint32 *size);

// Reads a little-endian value of 1, 2 or 4 bytes at offset; false when short.
bool readValue(QFile &file, qint64 offset, int width, quint32 *value);

} // namespace rawprcd

#endif // PRCDREADING_H
