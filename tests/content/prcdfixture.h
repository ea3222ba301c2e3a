// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRCDFIXTURE_H
#define PRCDFIXTURE_H

// Data files for the content tests, written byte by byte from the format's
// tables (independently of the program's writer), and the format's checksum.

#include "common/testsupport.h"

#include <QByteArray>
#include <QList>
#include <QVector>
#include <QtGlobal>

struct FixturePad {
    quint16 soundRefA = 0xFFFF;
    quint16 soundRefB = 0xFFFF;
    quint16 midiRef = 0xFFFF;
};

struct FixtureKit {
    QByteArray name;
    FixturePad pads[15];
};

struct FixtureEntry {
    QByteArray name;
    QByteArray data;
};

struct FixtureFile {
    QByteArray paraPayload = QByteArray(8, '\0');     // PARA chunk after tag and size
    QList<QByteArray> builtinMidiNames;
    QList<QByteArray> builtinSoundNames;
    QVector<FixtureKit> presetKits;
    QVector<FixtureKit> userKits;
    QVector<FixtureEntry> midis;
    QVector<FixtureEntry> sounds;
    QByteArray rowTable = QByteArray(40, char(0xFF));
    QByteArray tailTable = QByteArray(15, char(0xFF));
    bool damagedSkitTag = false;                       // "SKIX" in place of "SKIT"
};

QByteArray buildPrcd(const FixtureFile &f);
using testsupport::readAll;
using testsupport::writeAll;

// The format's checksum of a whole file image (the stored checksum taken as 0):
// the complement of the sum of its little-endian words, a short last word
// keeping the high bytes of the one before.
quint32 prcdChecksum(QByteArray image);

// Little-endian readers for checking files.
quint16 le16(const QByteArray &b, int at);
quint32 le32(const QByteArray &b, int at);

// Offset of a chunk, taken from the INDE entries of a file image; -1 if absent.
int chunkOffset(const QByteArray &image, const char tag[4]);
// The whole chunk with this tag (tag and size included); empty if absent.
QByteArray chunkBytes(const QByteArray &image, const char tag[4]);

#endif // PRCDFIXTURE_H
