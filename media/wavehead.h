// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WAVEHEAD_H
#define WAVEHEAD_H

// The 44-byte RIFF/WAVE header put in front of raw 16-bit PCM.

#include <QString>

struct WAVE_PARA {
    unsigned short formatTag = 1;
    unsigned int sampleRate = 48000;
    unsigned short channels = 1;
    unsigned char bitsPerSample = 16;
};

namespace wavehead {
constexpr int kHeaderSize = 44;
void getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize);
void write16bit(char *dest, unsigned short value);
void write32bit(char *dest, unsigned int value);
void writeFlag(char *dest, const QString &text);
}

#endif // WAVEHEAD_H
