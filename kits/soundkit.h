// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDKIT_H
#define SOUNDKIT_H

// The editor's kit records: one kit with its settings and its fifteen pads.
// Pad index 0-8 are the main pads, 9-12 the external triggers, 13-14 the
// foot switches.

#include <QString>
#include <QtGlobal>

struct PAD_SETTING {
    QString soundNameA;
    QString soundFileA;
    QString soundNameB;
    QString soundFileB;
    QString midiName;
    QString midiFile;
    quint8 paramA = 100;
    quint8 paramB = 100;
    quint8 padParams[6] = {127, 0, 0, 0, 0, 0};
    quint32 padType = 0;
    quint16 soundRefA = 0xFFFF;
    quint16 soundRefB = 0xFFFF;
    quint16 midiRef = 0xFFFF;
    quint8 padParam2 = 127;
    quint8 padReserved[5] = {};
    quint8 padExtra[62] = {};
};

struct soundKit {
    QString name;
    quint8 kitParams[6] = {100, 0, 4, 0, 64, 64};
    quint32 kitValue1 = 2000;
    quint32 kitValue2 = 3;
    quint8 kitExtra[129] = {};
    PAD_SETTING pad[15];
};

// Sets every field of a kit to the defaults (padType 0 / 1 / 7 by pad).
void soundKitInit(soundKit *kit);

#endif // SOUNDKIT_H
