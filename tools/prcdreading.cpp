// SPDX-License-Identifier: GPL-3.0-or-later
#include "prcdreading.h"

#include "app/prompter.h"
#include "app/regularfile.h"
#include "content/importfile.h"

#include <QFile>
#include <QFileInfo>

// The one pad table exists before load, which hands &pads[0] to the import's reader as the
// owner-supplied table.
LoadedPrcd::LoadedPrcd()
    : pads(new padTableType[1])
{
}

LoadedPrcd::~LoadedPrcd() = default;

// path is set before anything can fail, so it names the file even after a refusal. size comes from
// the opened file, which is closed again before the reader opens it by name.
bool LoadedPrcd::load(const QString &fileName, Prompter *prompter, prcdread::EntryCheck check)
{
    path = fileName;
    // A FIFO or a device is refused before anything waits on it or reads
    // it without end.
    QFile file;
    QString why;
    if (regularfile::open(file, fileName, &why) != regularfile::Status::Opened) {
        prompter->warning(QStringLiteral("Error"), QStringLiteral("%1: %2").arg(fileName, why), Prompter::Yes);
        return false;
    }
    size = file.size();
    file.close();
    // The tool reserves no output name, so none is refused.
    record = content::readDataFileForImport(fileName, QString(), &pads[0], prompter, check);
    return record != nullptr;
}

namespace rawprcd {

// Bytes are taken lowest first, so the file's byte order reads left to right: 0x45444E49 gives
// INDE.
QString tagText(quint32 tag)
{
    QString s;
    for (int i = 0; i < 4; ++i) {
        const char c = char((tag >> (8 * i)) & 0xFF);
        s += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
    }
    return s;
}

bool readValue(QFile &file, qint64 offset, int width, quint32 *value)
{
    uchar bytes[4] = {};
    // The range is checked against the file size before seeking, so a short file returns false and
    // leaves *value untouched. width must not exceed 4, the size of the buffer.
    if (offset < 0 || offset + width > file.size() || !file.seek(offset)
        || file.read(reinterpret_cast<char *>(bytes), width) != width)
        return false;
    quint32 v = 0;
    // Little-endian: the bytes 34 12 give 0x1234.
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | bytes[i];
    *value = v;
    return true;
}

bool readChunkHeader(QFile &file, quint32 offset, quint32 *tag, quint32 *size)
{
    return readValue(file, offset, 4, tag) && readValue(file, qint64(offset) + 4, 4, size);
}

bool readIndex(QFile &file, quint32 *tag, quint32 *size, quint16 *count,
               QVector<RawIndexEntry> *entries, int maxEntries)
{
    quint32 n = 0;
    // The INDE header is at 16 and its entry count is the 2-byte value at 24. Entry i is 8 bytes
    // at 32 + 8i, so entry 2 is at 48. count keeps the file's own number even when maxEntries
    // reads fewer. A file cut short among the entries returns false, keeping the entries read so
    // far.
    if (!readChunkHeader(file, 16, tag, size) || !readValue(file, 24, 2, &n))
        return false;
    *count = quint16(n);
    entries->clear();
    const int toRead = qMin(int(n), maxEntries);
    for (int i = 0; i < toRead; ++i) {
        RawIndexEntry e;
        const qint64 at = 32 + 8 * qint64(i);
        if (!readValue(file, at, 4, &e.tag) || !readValue(file, at + 4, 4, &e.offset))
            return false;
        entries->append(e);
    }
    return true;
}

} // namespace rawprcd
