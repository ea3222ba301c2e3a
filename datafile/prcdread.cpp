// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafile/prcdread.h"

#include "app/regularfile.h"
#include "datafile/percussionpadfile.h"

#include <QCoreApplication>
#include <QFile>

namespace prcdread {

namespace {

// For each entry, records its bounds and appends them to stray when its data runs past the end of
// the file or does not lie between the end of the entry table and the chunk's size. With entrySize
// 40 and count 3, tableEnd is 16 + 120 = 136, so an entry at dataOffset 100 is stray even when it
// lies inside the file.
template<typename Entry>
void checkEntries(const Entry *entries, int count, bool midi, quint32 chunkOffset, quint32 chunkSize,
                  int entrySize, qint64 fileSize, QVector<EntryBounds> *stray)
{
    // The sums are taken in 64 bits so that a stored offset near 0xFFFFFFFF plus a size cannot
    // wrap around and pass the checks.
    const quint64 tableEnd = 16 + quint64(entrySize) * quint64(count);
    for (int i = 0; i < count; ++i) {
        const Entry &e = entries[i];
        EntryBounds b;
        b.midi = midi;
        b.index = i;
        b.dataOffset = e.dataOffset;
        b.dataSize = e.dataSize;
        b.fileOffset = quint64(chunkOffset) + e.dataOffset;
        b.tableEnd = tableEnd;
        b.chunkSize = chunkSize;
        b.outsideFile = b.fileOffset + e.dataSize > quint64(fileSize);
        const bool insideChunk = e.dataOffset >= tableEnd
                                 && quint64(e.dataOffset) + e.dataSize <= chunkSize;
        if (b.outsideFile || !insideChunk)
            stray->append(b);
    }
}

} // namespace

// The steps run in the order open, identity, index, chunk tables, entry bounds, and the first one
// that fails decides the Problem. An earlier step may already have set outcome.fileSize or filled
// part of content.
Outcome read(const QString &path, percussionpadfile &content, Chunks chunks, EntryCheck check)
{
    Outcome outcome;
    const auto fail = [&](Problem p) {
        outcome.problem = p;
        return outcome;
    };
    QFile file;
    if (path.trimmed().isEmpty() || regularfile::open(file, path) != regularfile::Status::Opened)
        return fail(Problem::CannotOpen);
    if (!percussionpadfile::isValidFile(path))
        return fail(Problem::NotDataFile);
    outcome.fileSize = file.size();
    if (!content.getChunkIndex(file))
        return fail(Problem::BadIndex);

    // With Chunks::Entries, INTE and SKIT are never read, so the pad table is not needed for a
    // library source.
    if (chunks == Chunks::All && !(content.readInteChunk(file) && content.readSkitChunk(file)))
        return fail(Problem::BadChunk);
    if (!(content.readMidiChunk(file) && content.readSoundChunk(file)))
        return fail(Problem::BadChunk);

    // Stray entries are always collected for the caller. Refuse rejects only data past the end of
    // the file; data elsewhere in the file is kept as a report.
    outcome.strayEntries = strayEntries(content, outcome.fileSize);
    if (check == EntryCheck::Refuse) {
        for (const EntryBounds &b : outcome.strayEntries) {
            if (b.outsideFile)
                return fail(Problem::EntryOutsideFile);
        }
    }
    // filePath is set only here, so a refused file never gets content.filePath.
    content.filePath = path;
    return outcome;
}

QVector<EntryBounds> strayEntries(const percussionpadfile &content, qint64 fileSize)
{
    QVector<EntryBounds> stray;
    // The entry sizes 32 and 40 match the table layouts the writer emits for MIDI and sound
    // entries.
    checkEntries(content.midiEntries(), content.midiCount, true,
                 content.index[percussionpadfile::MIDI].offset, content.midiSize, 32, fileSize, &stray);
    checkEntries(content.soundEntries(), content.soundCount, false,
                 content.index[percussionpadfile::SOUN].offset, content.soundSize, 40, fileSize, &stray);
    return stray;
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::None: return QString();
    // NotDataFile and BadChunk share one message, and BadIndex and EntryOutsideFile share another.
    case Problem::NotDataFile:
    case Problem::BadChunk: return QCoreApplication::translate("MainWindow", "Invalid data file!");
    case Problem::CannotOpen: return QCoreApplication::translate("MainWindow", "Failed to open file!");
    case Problem::BadIndex:
    case Problem::EntryOutsideFile: return QCoreApplication::translate("MainWindow", "File data error!");
    }
    // Reached only for a value that matches none of the enumerators.
    return QString();
}

} // namespace prcdread
