// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TOOLPRCDFIXTURE_H
#define TOOLPRCDFIXTURE_H

// Data files for the tool's tests, written with the editor's own writer
// (percussionpadfile) the way generation drives it, and a hand-made
// source file that carries built-in names in its INTE chunk.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct FixtureEntry {
    QString name;
    QByteArray data;
};

struct FixtureKit {
    QString name;
    // Stored references per pad: sound A, sound B, MIDI; 0xFFFF = none.
    quint16 refs[15][3];
    explicit FixtureKit(const QString &n = QString()) : name(n)
    {
        for (auto &pad : refs)
            pad[0] = pad[1] = pad[2] = 0xFFFF;
    }
};

struct FixtureContents {
    QString presetSource;   // its PARA and INTE chunks (built-in names) are carried over
    QVector<FixtureKit> presetKits;
    QVector<FixtureKit> userKits;
    QVector<FixtureEntry> midis;
    QVector<FixtureEntry> sounds;
};

// Writes the data file; the entries' data is first put in files under dataDir.
bool writePrcdFixture(const QString &path, const FixtureContents &contents, const QString &dataDir);

// A complete data file without kits or entries whose INTE chunk names the
// given built-in MIDI songs and sounds.
QByteArray builtinNamesFile(const QStringList &midiNames, const QStringList &soundNames);

// Little-endian access to a file image.
quint32 readLE(const QByteArray &bytes, int offset, int width);
void writeLE(QByteArray &bytes, int offset, int width, quint32 value);

// Stores the checksum of a file image (stored checksum taken as 0).
void fixChecksum(QByteArray &bytes);

#endif // TOOLPRCDFIXTURE_H
