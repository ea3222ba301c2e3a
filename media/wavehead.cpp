// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wavehead.h"

namespace wavehead {
// Little-endian, low byte first, as RIFF stores every number.
void write16bit(char *dest, unsigned short value)
{
    dest[0] = char(value & 0xFF);
    dest[1] = char((value >> 8) & 0xFF);
}

void write32bit(char *dest, unsigned int value)
{
    for (int i = 0; i < 4; ++i)
        dest[i] = char((value >> (8 * i)) & 0xFF);
}

// Copies each UTF-16 unit as one byte, 0 for units above 255, and writes no terminator, so a tag
// fills exactly its length.
void writeFlag(char *dest, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        dest[i] = char(u < 256 ? u : 0);
    }
}

// buffer must hold kHeaderSize (44) bytes.
void getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize)
{
    // With the defaults, 1 channel × 16 bits gives a 2-byte block and a byte rate of 48000 × 2 =
    // 96000.
    const unsigned short blockAlign = (unsigned(para.channels) * para.bitsPerSample) >> 3;
    const unsigned int byteRate = (para.sampleRate * para.channels * para.bitsPerSample) >> 3;
    writeFlag(buffer, QStringLiteral("RIFF"));
    // Counts everything after this field: the 36 header bytes left plus the data.
    write32bit(buffer + 4, dataSize + 36);
    writeFlag(buffer + 8, QStringLiteral("WAVEfmt "));
    write32bit(buffer + 16, 16);
    write16bit(buffer + 20, para.formatTag);
    write16bit(buffer + 22, para.channels);
    write32bit(buffer + 24, para.sampleRate);
    write32bit(buffer + 28, byteRate);
    write16bit(buffer + 32, blockAlign);
    write16bit(buffer + 34, para.bitsPerSample);
    writeFlag(buffer + 36, QStringLiteral("data"));
    write32bit(buffer + 40, dataSize);
}
} // namespace wavehead
