// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDREAD_H
#define PRCDREAD_H

// The one way a data file is read: identity, chunk index, the chunk tables,
// and the bounds of every entry's data, in that order. Every reader of the
// program (import, library sources, generation, padsmith-tool) comes through
// here, so a file is accepted or refused by the same rules everywhere.

#include <QString>
#include <QVector>
#include <QtGlobal>

class percussionpadfile;

namespace prcdread {

// Which chunk tables to read after the index.
enum class Chunks {
    All,        // INTE, SKIT, MIDI, SOUN: a file read for its kits and entries
    Entries,    // MIDI, SOUN: a library source, whose kits are not taken
};

// Whether an entry whose data lies past the end of the file refuses the file.
enum class EntryCheck { Refuse, Report };

// The first problem met; the order is the order of the reads.
enum class Problem {
    None,
    CannotOpen,    // missing or unreadable
    NotDataFile,   // without the identity
    BadIndex,      // no INDE chunk, or a chunk count outside 5..10
    BadChunk,      // a chunk table absent, mistagged, too large or cut short
    EntryOutsideFile,
};

// An entry whose data does not lie inside its own chunk's data. Data past
// the end of the file makes the file unusable; data elsewhere in the file is
// accepted (other writers may lay files out so) and only reported.
struct EntryBounds {
    bool midi = false;
    int index = 0;
    quint32 dataOffset = 0;   // from the chunk's start, as stored
    quint32 dataSize = 0;
    quint64 fileOffset = 0;   // the chunk's offset plus dataOffset
    quint64 tableEnd = 0;     // where the chunk's entry table ends
    quint32 chunkSize = 0;
    bool outsideFile = false;
};

struct Outcome {
    Problem problem = Problem::None;
    qint64 fileSize = 0;
    QVector<EntryBounds> strayEntries;   // in table order, MIDI first
    bool ok() const { return problem == Problem::None; }
};

// Reads path into content. The caller sets the pad table before reading
// SKIT. On success content.filePath is path. A refused file may leave
// content partly filled; callers read into a record they discard on failure.
Outcome read(const QString &path, percussionpadfile &content, Chunks chunks,
             EntryCheck check = EntryCheck::Refuse);

// The entries of content (MIDI first, then sounds) whose data does not lie
// inside their own chunk's data, for a file of fileSize bytes.
QVector<EntryBounds> strayEntries(const percussionpadfile &content, qint64 fileSize);

// The message the editor shows for a problem ("File data error!", ...),
// translated; empty for None.
QString problemText(Problem problem);

} // namespace prcdread

#endif // PRCDREAD_H
