// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETFIXTURE_H
#define SETFIXTURE_H

// A data directory with kits and library lists that use real sound and song
// files, for the set archive's tests.

#include "kits/soundkit.h"
#include "kits/workspacefile.h"

#include <QDir>
#include <QFile>
#include <QDataStream>
#include <QMap>
#include <QtEndian>
#include <QtTest>

namespace setfixture {

inline void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A 48 kHz mono 16-bit WAV of `samples` samples of a saw wave.
inline QByteArray wav(int samples, int step)
{
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16((i * step) % 20000 - 10000), pcm.data() + 2 * i);
    QByteArray h;
    QDataStream d(&h, QIODevice::WriteOnly);
    d.setByteOrder(QDataStream::LittleEndian);
    d.writeRawData("RIFF", 4);
    d << quint32(36 + pcm.size());
    d.writeRawData("WAVEfmt ", 8);
    d << quint32(16) << quint16(1) << quint16(1) << quint32(48000) << quint32(96000) << quint16(2)
      << quint16(16);
    d.writeRawData("data", 4);
    d << quint32(pcm.size());
    return h + pcm;
}

// A format-0 MIDI file with one note.
inline QByteArray midi(quint8 note)
{
    const QByteArray track = QByteArray::fromHex("00903C4060803C4000FF2F00");
    QByteArray t = track;
    t[2] = char(note);
    t[6] = char(note);
    QByteArray out = QByteArray::fromHex("4D546864000000060000000100604D54726B");
    QByteArray len(4, 0);
    qToBigEndian<quint32>(quint32(t.size()), len.data());
    return out + len + t;
}

// Paths of the samples and the data directory made by make().
struct Made {
    QString dataDir;
    QString samples;
    QStringList files;
};

// Two user kits on sounds and songs in `root`/samples (two files of the same
// name in different folders), lists that name them, one entry carrying a
// settings element the list reader does not know.
inline Made make(const QString &root)
{
    Made m;
    m.dataDir = root + QStringLiteral("/data");
    m.samples = root + QStringLiteral("/samples");
    QDir().mkpath(m.dataDir);
    const QString kick = m.samples + QStringLiteral("/kick.wav");
    const QString snare = m.samples + QStringLiteral("/snare.wav");
    const QString kick2 = m.samples + QStringLiteral("/other/kick.wav");
    const QString beat = m.samples + QStringLiteral("/beat.mid");
    put(kick, wav(4800, 37));
    put(snare, wav(2400, 91));
    put(kick2, wav(1200, 13));
    put(beat, midi(60));
    m.files = QStringList{kick, snare, kick2, beat};

    workspacefile::Workspace ws;
    soundKit rock;
    soundKitInit(&rock);
    rock.name = QStringLiteral("Rock");
    rock.pad[0].soundNameA = QStringLiteral("kick");
    rock.pad[0].soundFileA = kick;
    rock.pad[0].midiName = QStringLiteral("beat.mid");
    rock.pad[0].midiFile = beat;
    rock.pad[1].soundNameA = QStringLiteral("snare");
    rock.pad[1].soundFileA = snare;
    soundKit jazz;
    soundKitInit(&jazz);
    jazz.name = QStringLiteral("Jazz");
    jazz.pad[13].soundNameA = QStringLiteral("kick2");
    jazz.pad[13].soundFileA = kick2;
    jazz.pad[2].soundNameB = QStringLiteral("snare");
    jazz.pad[2].soundFileB = snare;
    ws.userKits = {rock, jazz};
    ws.userMarks = {QString(), QString()};
    ws.currentKit = KitSelector::user(1);
    [&] { QVERIFY(workspacefile::write(m.dataDir + QStringLiteral("/workspace.json"), ws)); }();

    put(m.dataDir + QStringLiteral("/soundlist.xml"),
        QStringLiteral("<groups>\n <group name=\"Drums\">\n"
                       "  <sound><name>kick</name><file>%1</file><settings gain=\"3\"/></sound>\n"
                       "  <sound><name>snare</name><file>%2</file></sound>\n"
                       "  <sound><name>kick2</name><file>%3</file></sound>\n"
                       " </group>\n</groups>\n")
            .arg(kick, snare, kick2)
            .toUtf8());
    put(m.dataDir + QStringLiteral("/midilist.xml"),
        QStringLiteral("<groups>\n <group name=\"Songs\">\n  <sound><name>beat</name><file>%1</file></sound>\n"
                       " </group>\n</groups>\n")
            .arg(beat)
            .toUtf8());
    return m;
}

// Every file and folder under root with its bytes, for "nothing changed".
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        out.insert(rel, it.fileInfo().isDir() ? QByteArray("<dir>") : bytesOf(path));
    }
    return out;
}

} // namespace setfixture

#endif // SETFIXTURE_H
