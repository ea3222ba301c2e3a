// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/singletrackmidi.h"
#include "media/midiengine.h"

#include <climits>
#include <filesystem>
#include <system_error>

signed char last_status = static_cast<signed char>(0xFF);

namespace {
// The body is written first from offset 22, and this space is filled in at the end, once the track
// length is known.
constexpr long kHeaderBytes = 22;   // header chunk (14) + track chunk header (8)

void putBe32(unsigned char *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
} // namespace

// Splits value into 7-bit groups, least significant first, and writes them reversed with bit 7 set
// on all but the last: 200 gives 0x81 0x48, and 0 gives the single byte 0x00.
int pack_int_to_meta(unsigned char *buffer, uint32_t value)
{
    unsigned char groups[5];
    int count = 0;
    do {
        groups[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    for (int k = 0; k < count; ++k)
        buffer[k] = uint8_t(groups[count - 1 - k] | 0x80);
    buffer[count - 1] &= 0x7F;
    return count;
}

// A nonzero start begins an event: its pending delta is written as a variable-length quantity and
// cleared, then the bytes follow; start 0 writes the bytes as they are, as continuation data.
int MidiSend(const unsigned char *bytes, int length, void *context, int start)
{
    auto *ctx = static_cast<MidiOutCtx *>(context);
    if (!ctx || !ctx->out || length < 0)
        return 1;
    if (!start) {
        std::fwrite(bytes, 1, size_t(length), ctx->out);
        return 1;
    }
    unsigned char vlq[5];
    std::fwrite(vlq, 1, size_t(pack_int_to_meta(vlq, ctx->delta)), ctx->out);
    ctx->delta = 0;
    if (length == 0)
        return 1;
    const uint8_t status = bytes[0];
    // Running status: a repeated channel status is dropped. Statuses 0xF0-0xFF are always written,
    // and once stored they make the next channel status differ, so that status goes out in full.
    if (status == uint8_t(last_status) && (status & 0xF0) != 0xF0)
        std::fwrite(bytes + 1, 1, size_t(length - 1), ctx->out);
    else
        std::fwrite(bytes, 1, size_t(length), ctx->out);
    last_status = static_cast<signed char>(status);
    return 1;
}

unsigned char create_single_track_midi(const char *source, const char *output)
{
    TMidi song{};
    TMidiSetting(&song);
    const int opened = song.op.MidiFileOpen(source, &song);
    if (opened != 0)
        return static_cast<unsigned char>(opened);

    FILE *out = output ? std::fopen(output, "wb") : nullptr;
    if (!out) {
        song.op.Midi_Destroy(&song);
        return 20;
    }
    bool written = std::fseek(out, kHeaderBytes, SEEK_SET) == 0;

    MidiOutCtx ctx{out, 0};
    // 0xF0 never equals a channel status, so the first event of each conversion carries its status
    // byte.
    last_status = static_cast<signed char>(0xF0);
    song.flags &= uint8_t(~kMidiPaused);
    song.op.Midi_play_back(&song, 0, MidiSend, &ctx, 0);
    while (!song.op.is_play_back_finish(&song)) {
        // Straight to the next due event: the same bytes as counting one
        // tick at a time, in time proportional to the events.
        const int64_t next = Midi_Ticks_To_Next_Event(&song);
        const int ticks = next > INT_MAX ? INT_MAX : int(next);
        // The ticks are added to delta before the call, so an event falling due in it is written
        // with every tick since the previous one.
        ctx.delta += uint32_t(ticks);
        song.op.Midi_play_back(&song, ticks, MidiSend, &ctx, 0);
    }
    static const unsigned char endOfTrack[4] = {0x00, 0xFF, 0x2F, 0x00};
    // Sent with start 0, so the four bytes, including their own zero delta, go out unchanged.
    MidiSend(endOfTrack, 4, &ctx, 0);

    const long end = std::ftell(out);
    written = written && end >= kHeaderBytes;
    unsigned char header[kHeaderBytes] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0,
                                          'M', 'T', 'r', 'k', 0, 0, 0, 0};
    header[12] = uint8_t(song.division >> 8);
    header[13] = uint8_t(song.division);
    putBe32(header + 18, uint32_t(end - kHeaderBytes));
    written = written && std::fseek(out, 0, SEEK_SET) == 0
              && std::fwrite(header, 1, sizeof header, out) == sizeof header
              && std::fflush(out) == 0 && !std::ferror(out);
    written = (std::fclose(out) == 0) && written;
    song.op.Midi_Destroy(&song);
    if (!written) {
        // Leave nothing half-written under the output name; a device or a
        // link the output went through is not ours to remove.
        std::error_code ec;
        // symlink_status does not follow a link, and an error leaves a type that is not regular,
        // so only a plain file is removed.
        if (std::filesystem::symlink_status(output, ec).type() == std::filesystem::file_type::regular)
            std::remove(output);
        return 20;
    }
    return 0;
}
