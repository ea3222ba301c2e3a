#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Peer for bench_singletrackmidi: python3-mido merging every track of a song
into one and saving it. Prints the seconds spent loading, merging and saving."""
import sys
import time

import mido

start = time.perf_counter()
song = mido.MidiFile(sys.argv[1])
merged = mido.MidiFile(type=0, ticks_per_beat=song.ticks_per_beat)
merged.tracks.append(mido.merge_tracks(song.tracks))
merged.save(sys.argv[2])
print(f"{time.perf_counter() - start:.3f}")
