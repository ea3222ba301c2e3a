// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: rewrites a large 32-track song as one track and prints the time
// next to python3-mido doing the same merge. Also a song with a gap of
// 0x0FFFFFFF ticks, whose time must follow the events, not the ticks.
//
// Usage: bench_singletrackmidi [events per track]   (default 10000)

#include "media/singletrackmidi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes &b, uint32_t v)
{
    for (int k = 3; k >= 0; --k)
        b.push_back(uint8_t(v >> (8 * k)));
}

// tmp holds five bytes, which covers a 32-bit value at seven bits per byte. pack_int_to_meta
// returns how many of them it used.
void putVlq(Bytes &b, uint32_t v)
{
    unsigned char tmp[5];
    const int n = pack_int_to_meta(tmp, v);
    b.insert(b.end(), tmp, tmp + n);
}

// 32 tracks of notes, controllers and pitch bends with running status, a
// tempo map in track 0 and a few text events.
Bytes makeSong(int eventsPerTrack, uint32_t longGap)
{
    // The fixed seed makes every run build the same song, so timings compare like with like.
    std::mt19937 rng(7);
    // The header chunk has length 6, format 1 and 32 tracks. The division is 0x01E0, which is 480
    // ticks per quarter note.
    Bytes song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 32, 0x01, 0xE0};
    for (int t = 0; t < 32; ++t) {
        Bytes track;
        const uint8_t channel = uint8_t(t % 16);
        for (int e = 0; e < eventsPerTrack; ++e) {
            // When longGap is non-zero, the middle event of each track takes that delta. Every
            // other event gets a delta of 0 to 119 ticks.
            putVlq(track, longGap && e == eventsPerTrack / 2 ? longGap : uint32_t(rng() % 120));
            // Kinds run from 0 to 19. In track 0, kind 0 is a tempo; elsewhere kind 0 falls
            // through to a controller. Kind 1 is text, kinds 2 to 4 are controllers, kind 5 is a
            // pitch bend, and the rest are notes.
            const unsigned kind = rng() % 20;
            if (t == 0 && kind == 0) {
                const uint32_t tempo = 400000 + rng() % 200000;
                // The tempo is 400000 to 599999 microseconds per quarter note, stored as three
                // big-endian bytes.
                track.insert(track.end(), {0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
            } else if (kind == 1) {
                track.insert(track.end(), {0xFF, 0x01, 0x04, 'b', 'e', 'a', 't'});
            } else if (kind < 5) {
                track.insert(track.end(), {uint8_t(0xB0 | channel), uint8_t(rng() % 120), uint8_t(rng() % 128)});
            } else if (kind == 5) {
                track.insert(track.end(), {uint8_t(0xE0 | channel), uint8_t(rng() % 128), uint8_t(rng() % 128)});
            } else {
                // Note on and off on one channel: running status inside the track.
                track.insert(track.end(), {uint8_t(0x90 | channel), uint8_t(36 + rng() % 60), uint8_t(rng() % 128)});
            }
        }
        // The end-of-track meta event comes at delta zero, so it adds no ticks.
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        song.insert(song.end(), {'M', 'T', 'r', 'k'});
        put32(song, uint32_t(track.size()));
        song.insert(song.end(), track.begin(), track.end());
    }
    return song;
}

// Failure is also reported when fclose fails, so a buffered write error that only shows up on
// close is counted.
bool writeFile(const std::string &path, const Bytes &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

double convertSeconds(const std::string &source, const std::string &output, int *code)
{
    // The engine prints the text events; keep them out of the figures.
    std::fflush(stdout);
    // Stdout is saved and pointed at /dev/null around the call. The fflush before keeps the
    // benchmark's own earlier output, and the fflush after sends anything the engine buffered to
    // /dev/null rather than to the restored terminal.
    const int saved = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
    }
    // Only the conversion call falls between the two clock reads, so the file redirection is not
    // timed.
    const auto start = std::chrono::steady_clock::now();
    *code = create_single_track_midi(source.c_str(), output.c_str());
    const auto end = std::chrono::steady_clock::now();
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    return std::chrono::duration<double>(end - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is not a number, which leaves every track with only its
    // end-of-track event.
    const int eventsPerTrack = argc > 1 ? std::atoi(argv[1]) : 10000;
    char dirTemplate[] = "/tmp/padsmith-bench-XXXXXX";
    if (!mkdtemp(dirTemplate))
        return 1;
    const std::string dir = dirTemplate;
    const std::string song = dir + "/song32.mid";
    const std::string gap = dir + "/gap.mid";
    const std::string ours = dir + "/ours.mid";
    const std::string peer = dir + "/mido.mid";

    // The gap song keeps 200 events per track, so its run time shows whether the work follows the
    // events or the 0x0FFFFFFF-tick gap.
    if (!writeFile(song, makeSong(eventsPerTrack, 0)) || !writeFile(gap, makeSong(200, 0x0FFFFFFF)))
        return 1;
    std::printf("song: 32 tracks x %d events = %d events\n", eventsPerTrack, 32 * eventsPerTrack);

    int code = 0;
    const double seconds = convertSeconds(song, ours, &code);
    std::printf("create_single_track_midi: %.3f s (code %d)\n", seconds, code);

    // popen runs this through the shell, so both paths are single-quoted. The script's first
    // output line is read as a number of seconds.
    const std::string command = "/usr/bin/python3 " PADSMITH_SOURCE_DIR "/tests/media/bench_mido_merge.py '"
                                + song + "' '" + peer + "'";
    FILE *pipe = popen(command.c_str(), "r");
    char line[64] = {0};
    if (pipe && std::fgets(line, sizeof line, pipe))
        std::printf("python3-mido merge_tracks + save: %.3f s\n", std::atof(line));
    else
        std::printf("python3-mido: not available\n");
    if (pipe)
        pclose(pipe);

    // The earlier output file is overwritten, and only this call's time and code are printed.
    const double gapSeconds = convertSeconds(gap, ours, &code);
    std::printf("32 x 200 events with a 0x0FFFFFFF-tick gap in every track: %.3f s (code %d)\n",
                 gapSeconds, code);

    std::remove(song.c_str());
    std::remove(gap.c_str());
    std::remove(ours.c_str());
    std::remove(peer.c_str());
    // rmdir only removes an empty folder, which is why the four files are deleted first.
    rmdir(dir.c_str());
    return 0;
}
