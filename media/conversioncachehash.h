// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONVERSIONCACHEHASH_H
#define CONVERSIONCACHEHASH_H

#include <QByteArray>
#include <QtEndian>

#include <cstring>

// A fast 128-bit hash over 32-byte blocks in four 64-bit lanes (the round
// of xxHash64). Quick enough that checking an entry costs about as much as
// reading it; it guards against damage and changed inputs, not attackers.
class LaneHash
{
public:
    LaneHash() : lanes{kSeed + kP1 + kP2, kSeed + kP2, kSeed, kSeed - kP1} {}

    // Bytes may arrive split in any way: a partial block waits in buffer until later bytes
    // complete it. For example, 10 bytes then 54 leave pending at 10, after which 22 bytes
    // complete one block and 32 more form a second, so the state matches one 64-byte call.
    void update(const char *data, qint64 size)
    {
        // Counts every byte, pending ones too, so the zero-filled tail in result() cannot make
        // "ab" and "ab\0" hash alike.
        total += quint64(size);
        if (pending > 0) {
            const qint64 take = qMin<qint64>(32 - pending, size);
            std::memcpy(buffer + pending, data, size_t(take));
            pending += int(take);
            data += take;
            size -= take;
            if (pending < 32)
                return;
            block(buffer);
            pending = 0;
        }
        while (size >= 32) {
            block(data);
            data += 32;
            size -= 32;
        }
        // At most 31 bytes are left here, kept for the next update() or result().
        std::memcpy(buffer, data, size_t(size));
        pending = int(size);
    }

    // Only locals change, so more bytes may follow a result.
    QByteArray result()
    {
        // The tail, length and lanes mixed into two independent halves.
        quint64 tail[4] = {0, 0, 0, 0};
        std::memcpy(tail, buffer, size_t(pending));
        quint64 a = total * kP5, b = ~total * kP4;
        for (int i = 0; i < 4; ++i) {
            a = mix(a ^ round(0, lanes[i]), tail[i]);
            // b walks lanes and tail in reverse with other constants, so the halves are not
            // copies.
            b = mix(b ^ round(kP3, lanes[3 - i]), tail[3 - i] + kP2);
        }
        a = avalanche(a);
        // b also absorbs a before the final mixing.
        b = avalanche(b ^ a);
        uchar bytes[16];
        qToLittleEndian(a, bytes);
        qToLittleEndian(b, bytes + 8);
        return QByteArray(reinterpret_cast<const char *>(bytes), 16);
    }

private:
    static constexpr quint64 kP1 = 11400714785074694791ULL;
    static constexpr quint64 kP2 = 14029467366897019727ULL;
    static constexpr quint64 kP3 = 1609587929392839161ULL;
    static constexpr quint64 kP4 = 9650029242287828579ULL;
    static constexpr quint64 kP5 = 2870177450012600261ULL;
    static constexpr quint64 kSeed = 0x5061647368ULL;

    // r is only ever 27 or 31 here, never 0 or 64.
    static quint64 rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }
    static quint64 round(quint64 acc, quint64 input)
    {
        acc += input * kP2;
        return rotl(acc, 31) * kP1;
    }
    static quint64 mix(quint64 acc, quint64 value) { return rotl(acc ^ round(0, value), 27) * kP1 + kP4; }
    static quint64 avalanche(quint64 h)
    {
        h ^= h >> 33;
        h *= kP2;
        h ^= h >> 29;
        h *= kP3;
        return h ^ (h >> 32);
    }
    void block(const char *p)
    {
        for (int i = 0; i < 4; ++i)
            lanes[i] = round(lanes[i], qFromLittleEndian<quint64>(p + 8 * i));
    }

    quint64 lanes[4];
    char buffer[32] = {};
    int pending = 0;
    quint64 total = 0;
};

#endif // CONVERSIONCACHEHASH_H
