// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDITRACKCURSOR_H
#define MIDITRACKCURSOR_H

// Bounded reading of one track: the pushed-back byte first, then the file
// image up to the end of the track. Every read reports whether a byte was
// there, so a malformed track can never lead past its chunk or the buffer.
// A cursor is a copy of the track's position; commit() stores it back, so a
// cursor can also look ahead without changing the record.

#include "media/midiengine.h"

struct MidiTrackCursor {
    const unsigned char *data;
    uint32_t pos;
    uint32_t end;
    uint8_t pending;

    MidiTrackCursor(const TMidi *m, int track)
        : data(m->data), pos(m->track_pos[track]), end(m->track_end[track]),
          pending(m->pending[track])
    {
        if (!data)
            end = pos;
    }

    void commit(TMidi *m, int track) const
    {
        m->track_pos[track] = pos;
        m->pending[track] = pending;
    }

    bool get(uint8_t &b)
    {
        if (pending != 0xFF) {
            b = pending;
            pending = 0xFF;
            return true;
        }
        if (pos >= end)
            return false;
        b = data[pos++];
        return true;
    }

    uint64_t remaining() const { return uint64_t(end - pos) + (pending != 0xFF ? 1 : 0); }

    bool skip(uint64_t count)
    {
        if (count > remaining())
            return false;
        if (count > 0 && pending != 0xFF) {
            pending = 0xFF;
            --count;
        }
        pos += uint32_t(count);
        return true;
    }

    // Variable-length quantity: 7 bits per byte, most significant first,
    // until a byte with bit 7 clear. Wraps in 32 bits for overlong ones.
    bool vlq(uint32_t &value)
    {
        value = 0;
        uint8_t b = 0;
        do {
            if (!get(b))
                return false;
            value = (value << 7) + (b & 0x7F);
        } while (b & 0x80);
        return true;
    }
};

#endif // MIDITRACKCURSOR_H
