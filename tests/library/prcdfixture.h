// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDFIXTURE_H
#define PRCDFIXTURE_H

// Writes small pad-content data files for the library tests: the identity,
// an index and the MIDI and SOUN chunks with named entries and their data.
// PARA, INTE and SKIT are left out of the index (the library reads only the
// two entry tables).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace prcdfixture {

inline void put16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

inline void put32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

inline void putName(QByteArray &b, const QString &name)
{
    QByteArray field = name.toLatin1().left(20);
    field.append(QByteArray(20 - field.size(), '\0'));
    b.append(field);
}

// One chunk: tag, size, count, 6 reserved bytes, the entries, then the data.
inline QByteArray entryChunk(const char *tag, const QStringList &names,
                             const QList<QByteArray> &data, int entrySize)
{
    const int count = names.size();
    QByteArray table;
    QByteArray payload;
    quint32 offset = 16 + quint32(entrySize * count);
    for (int i = 0; i < count; ++i) {
        putName(table, names.at(i));
        put32(table, offset);
        put32(table, quint32(data.at(i).size()));
        table.append(QByteArray(entrySize - 28, '\0'));
        payload.append(data.at(i));
        offset += quint32(data.at(i).size());
    }
    QByteArray chunk(tag, 4);
    put32(chunk, offset);
    put16(chunk, quint16(count));
    chunk.append(QByteArray(6, '\0'));
    return chunk + table + payload;
}

// Sound data defaults to a short run of 16-bit samples per entry.
inline bool write(const QString &path, const QStringList &soundNames,
                  const QStringList &midiNames = QStringList(),
                  QList<QByteArray> soundData = QList<QByteArray>())
{
    while (soundData.size() < soundNames.size())
        soundData.append(QByteArray(960, char(soundData.size() + 1)));
    QList<QByteArray> midiData;
    for (int i = 0; i < midiNames.size(); ++i)
        midiData.append(QByteArray("MThd", 4) + QByteArray(10, '\0'));

    const QByteArray midi = entryChunk("MIDI", midiNames, midiData, 32);
    const QByteArray sound = entryChunk("SOUN", soundNames, soundData, 40);

    QByteArray file;
    put32(file, 0x15900CF1u);
    put16(file, 0x7E32u);
    put16(file, 1);
    put32(file, 0);
    put32(file, 0);
    const quint32 midiOffset = 16 + 56;
    file.append("INDE", 4);
    put32(file, 56);
    put16(file, 5);
    file.append(QByteArray(6, '\0'));
    const char *tags[5] = {"PARA", "INTE", "SKIT", "MIDI", "SOUN"};
    const quint32 offsets[5] = {0, 0, 0, midiOffset, midiOffset + quint32(midi.size())};
    for (int i = 0; i < 5; ++i) {
        file.append(tags[i], 4);
        put32(file, offsets[i]);
    }
    file.append(midi);
    file.append(sound);

    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size();
}

} // namespace prcdfixture

#endif // PRCDFIXTURE_H
