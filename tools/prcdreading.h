#ifndef PRCDREADING_H
#define PRCDREADING_H

// A data file read with the editor's reader (percussionpadfile), plus the
// few raw header reads that the tool's listing and checks need beyond it.

#include "datafile/percussionpadfile.h"

#include <QString>
#include <QVector>
#include <memory>

class QFile;

class LoadedPrcd
{
public:
    LoadedPrcd();
    ~LoadedPrcd();

    // Runs the identity check, the index and the four chunk reads, in the
    // order the import uses. On failure returns false with a short reason in
    // *error (without the path).
    bool load(const QString &path, QString *error);

    QString path;
    qint64 size = 0;
    std::unique_ptr<percussionpadfile> content;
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

// Reads the INDE header at offset 16 and its chunkCount entries (at most
// maxEntries). Returns false when the file is too short for them.
bool readIndex(QFile &file, quint32 *tag, quint32 *size, quint16 *count,
               QVector<RawIndexEntry> *entries, int maxEntries = 64);

// Reads the 8-byte chunk header (tag and size) at offset; false when the
// file is too short.
bool readChunkHeader(QFile &file, quint32 offset, quint32 *tag, quint32 *size);

// Reads a little-endian value of 1, 2 or 4 bytes at offset; false when short.
bool readValue(QFile &file, qint64 offset, int width, quint32 *value);

} // namespace rawprcd

#endif // PRCDREADING_H
