#include "prcdreading.h"

#include <QFile>
#include <QFileInfo>

LoadedPrcd::LoadedPrcd()
    : content(new percussionpadfile),
      pads(new padTableType[1])
{
    content->setPadTable(&pads[0]);
}

LoadedPrcd::~LoadedPrcd() = default;

bool LoadedPrcd::load(const QString &fileName, QString *error)
{
    path = fileName;
    const QFileInfo info(fileName);
    if (!info.exists()) {
        *error = QStringLiteral("no such file");
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("is a directory");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open: %1").arg(file.errorString());
        return false;
    }
    size = file.size();
    if (!percussionpadfile::isValidFile(fileName)) {
        *error = QStringLiteral("not a pad-content data file");
        return false;
    }
    if (!content->getChunkIndex(file)) {
        *error = QStringLiteral("the chunk index cannot be read");
        return false;
    }
    // All four run, as on import; the first failure is named.
    const bool inte = content->readInteChunk(file);
    const bool skit = content->readSkitChunk(file);
    const bool midi = content->readMidiChunk(file);
    const bool soun = content->readSoundChunk(file);
    const char *bad = !inte ? "INTE" : !skit ? "SKIT" : !midi ? "MIDI" : !soun ? "SOUN" : nullptr;
    if (bad) {
        *error = QStringLiteral("the %1 chunk cannot be read").arg(QLatin1String(bad));
        return false;
    }
    content->filePath = fileName;
    return true;
}

namespace rawprcd {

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
    if (offset < 0 || offset + width > file.size() || !file.seek(offset)
        || file.read(reinterpret_cast<char *>(bytes), width) != width)
        return false;
    quint32 v = 0;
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
