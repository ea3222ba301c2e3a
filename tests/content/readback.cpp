// SPDX-License-Identifier: GPL-3.0-or-later
#include "readback.h"

#include "prcdfixture.h"

#include <QFile>

std::unique_ptr<ReadBack> readBack(const QString &path)
{
    // The raw image is always read, even when the file is rejected or cannot be opened.
    auto r = std::make_unique<ReadBack>();
    r->image = readAll(path);
    QFile f(path);
    if (!percussionpadfile::isValidFile(path) || !f.open(QIODevice::ReadOnly))
        return r;
    // The pad table is attached before any chunk is read. The && chain reads the index, INTE,
    // SKIT, MIDI and SOUN in that order and stops at the first failure.
    r->file->setPadTable(&r->pads[0]);
    r->ok = r->file->getChunkIndex(f) && r->file->readInteChunk(f) && r->file->readSkitChunk(f)
            && r->file->readMidiChunk(f) && r->file->readSoundChunk(f);
    return r;
}

QString ReadBack::kitName(int k) const
{
    // k is not checked. The fixed-width name field is turned into a string.
    return percussionpadfile::charArray2String(file->kits()[k].name, prcd::kKitNameLen);
}

QString ReadBack::soundName(int i) const
{
    return percussionpadfile::charArray2String(file->soundEntries()[i].name, prcd::kEntryNameLen);
}

QString ReadBack::midiName(int i) const
{
    return percussionpadfile::charArray2String(file->midiEntries()[i].name, prcd::kEntryNameLen);
}

QByteArray ReadBack::soundData(int i) const
{
    const soundEntry &e = file->soundEntries()[i];
    // Entry data offsets count from the chunk start, so the SOUN offset from the index is added.
    // The bytes come from the raw image.
    return image.mid(int(file->index[percussionpadfile::SOUN].offset + e.dataOffset), int(e.dataSize));
}

QByteArray ReadBack::midiData(int i) const
{
    const midiEntry &e = file->midiEntries()[i];
    return image.mid(int(file->index[percussionpadfile::MIDI].offset + e.dataOffset), int(e.dataSize));
}

QByteArray ReadBack::chunk(const char tag[4]) const
{
    // Looked up through the image's own INDE entries, not through the parsed file.
    return chunkBytes(image, tag);
}
