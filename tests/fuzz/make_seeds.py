#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the small seed files of the fuzz corpora (tests/fuzz/corpus/<target>/).

Every file is built here byte by byte, independently of Padsmith's own writer:
pad-content data files, standard MIDI files, library list files, workspace
files, conversion cache entries and index files, and build projects. The
robustness tests use the data file "kits-and-entries.prcd" as their valid
fixture. Run it again after changing it; the output is deterministic.
"""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def u8(v): return struct.pack("<B", v)
def u16(v): return struct.pack("<H", v)
def u32(v): return struct.pack("<I", v)


def field(text, width):
    raw = text.encode("latin-1")[:width]
    return raw + b"\0" * (width - len(raw))


# --------------------------------------------------------------- data files

def checksum(image):
    """Sum of little-endian words; a short last read keeps the high bytes of
    the word before it. Stored as the complement, with the field taken as 0."""
    image = image[:12] + b"\0\0\0\0" + image[16:]
    total, word = 0, bytearray(4)
    for pos in range(0, len(image), 4):
        part = image[pos:pos + 4]
        word[:len(part)] = part
        total = (total + struct.unpack("<I", bytes(word))[0]) & 0xFFFFFFFF
    return (~total) & 0xFFFFFFFF


def pad_record(ref_a=0xFFFF, ref_b=0xFFFF, midi=0xFFFF, pad_type=0):
    rec = u16(ref_a) + u8(100) + u16(ref_b) + u8(100) + u16(midi)
    rec += bytes([127, 0, 0, 0, 0]) + u32(pad_type) + u8(127) + b"\0" * 62
    assert len(rec) == 80
    return rec


def kit_record(name, pad_offset):
    rec = field(name, 13) + u32(pad_offset) + bytes([100, 0, 4, 0, 64, 64])
    rec += u32(2000) + u32(3) + b"\0" * 129
    assert len(rec) == 160
    return rec


def entry_chunk(tag, entries, entry_size):
    """entries: list of (name, data). MIDI entries are 32 bytes, sounds 40."""
    head_len = 16 + entry_size * len(entries)
    table, blob, offset = b"", b"", head_len
    for name, data in entries:
        rec = field(name, 20) + u32(offset) + u32(len(data))
        rec += b"\0" * (entry_size - len(rec))
        table += rec
        blob += data
        offset += len(data)
    body = table + blob
    return tag + u32(16 + len(body)) + u16(len(entries)) + b"\0" * 6 + body


def data_file(preset_kits=(), user_kits=(), pads=None, midi_names=(), sound_names=(),
              midis=(), sounds=(), extra_index=(), para_data=b"\0" * 8):
    kits = list(preset_kits) + list(user_kits)
    pads = pads or {}
    chunks = []
    chunks.append((b"PARA", b"PARA" + u32(8 + len(para_data)) + para_data))
    names = b"".join(field(n, 20) for n in list(midi_names) + list(sound_names))
    inte = b"INTE" + u32(32 + len(names)) + u16(len(midi_names)) + u16(len(sound_names))
    inte += b"\xff" * 18 + b"\0\0" + names
    chunks.append((b"INTE", inte))
    k = len(kits)
    skit = b"SKIT" + u32(79 + 1360 * k) + bytes([len(preset_kits), len(user_kits), 160, 80])
    skit += u16(55) + b"\0\0" + bytes([5, 8, 15]) + b"\0" * 5 + b"\xff" * 55
    for i, name in enumerate(kits):
        skit += kit_record(name, 79 + 160 * k + 1200 * i)
    for i in range(k):
        for p in range(15):
            pad_type = 0 if p < 9 else (1 if p < 13 else 7)
            skit += pad_record(*pads.get((i, p), ()), pad_type=pad_type)
    chunks.append((b"SKIT", skit))
    chunks.append((b"MIDI", entry_chunk(b"MIDI", midis, 32)))
    chunks.append((b"SOUN", entry_chunk(b"SOUN", sounds, 40)))

    index_tags = [tag for tag, _ in chunks] + list(extra_index)
    inde_len = 16 + 8 * len(index_tags)
    offsets, pos = {}, 16 + inde_len
    for tag, body in chunks:
        offsets[tag] = pos
        pos += len(body)
    inde = b"INDE" + u32(inde_len) + u16(len(index_tags)) + b"\0" * 6
    for tag in index_tags:
        inde += tag + u32(offsets.get(tag, 0x7FFFFFF0))
    identity = u32(0x15900CF1) + u16(0x7E32) + u16(1) + b"\0" * 8
    image = identity + inde + b"".join(body for _, body in chunks)
    return image[:12] + u32(checksum(image)) + image[16:]


# --------------------------------------------------------------- MIDI files

def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """events: list of (delta, bytes)."""
    body = b"".join(vlq(d) + e for d, e in events)
    return b"MTrk" + struct.pack(">I", len(body)) + body


def smf(fmt, division, tracks, count=None):
    head = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks) if count is None else count, division)
    return head + b"".join(tracks)


EOT = b"\xff\x2f\x00"


def midi_seeds():
    rich = track([
        (0, b"\xff\x03\x04Lead"),
        (0, b"\xff\x51\x03\x07\xa1\x20"),
        (0, b"\xff\x58\x04\x06\x03\x18\x08"),
        (0, b"\xff\x59\x02\x01\x00"),
        (0, b"\xff\x54\x05\x01\x02\x03\x04\x05"),
        (0, b"\xf0\x05\x7e\x7f\x09\x01\xf7"),
        (0, b"\xc0\x05"),
        (0, b"\xb0\x07\x64"),
        (0, b"\x90\x3c\x64"),
        (10, b"\x3e\x64"),
        (20, b"\xe0\x00\x40"),
        (30, b"\xa0\x3c\x20"),
        (40, b"\xd0\x30"),
        (96, b"\x80\x3c\x00"),
        (0, b"\xff\x01\x03abc"),
        (0, b"\xff\x05\x02la"),
        (0, b"\xff\x7f\x03\x00\x01\x02"),
        (0, b"\xf1\x10"),
        (0, b"\xf8"),
        (200, b"\x90\x40\x50"),
        (300, b"\x80\x40\x00"),
        (0, EOT),
    ])
    tempo = track([(0, b"\xff\x51\x03\x09\x27\xc0"), (384, b"\xff\x51\x03\x07\xa1\x20"), (0, EOT)])
    notes = [track([(i * 24, b"\x99\x24\x70"), (48, b"\x89\x24\x00"), (96, b"\x99\x26\x70"),
                    (48, b"\x89\x26\x00"), (0, EOT)]) for i in range(2)]
    bars = track([(0, b"\xff\x58\x04\x03\x02\x18\x08")] +
                 [(96 if i else 0, b"\xb0\x0a" + bytes([i * 10])) for i in range(12)] +
                 [(96, EOT)])
    return {
        "format0-rich.mid": smf(0, 96, [rich]),
        "format1-three-tracks.mid": smf(1, 480, [tempo] + notes),
        "format1-bars.mid": smf(1, 96, [tempo, bars]),
        "zero-tracks.mid": smf(0, 96, []),
        "only-end-of-track.mid": smf(1, 96, [track([(0, EOT)]), track([(5, EOT)])]),
        "no-end-of-track.mid": smf(0, 96, [track([(0, b"\x90\x3c\x64"), (10, b"\x80\x3c\x00")])]),
        "claims-40-tracks.mid": smf(1, 96, [track([(0, EOT)])] * 2, count=40),
    }


# ---------------------------------------------------------- list XML files

LISTS = {
    "two-groups.xml": """<groups>
    <group name="Drums &amp; more">
        <sound>
            <name>Kick</name>
            <file>/home/user/sounds/kick 01.wav</file>
        </sound>
        <sound>
            <file>/home/user/sounds/snare.flac</file>
        </sound>
    </group>
    <group>
        <sound>
            <name>Ünïcode</name>
            <name>Second name</name>
            <file>C:\\sounds\\hat.ogg</file>
            <other/>
        </sound>
    </group>
    <group name="empty"/>
</groups>
""",
    # Once made the writer produce XML that could not be read back.
    "character-xml-cannot-hold.xml": "<groups><group name=\"g\"><sound><name>a&#x10FFFF;b</name>"
                                     "<file>/x/&#1;y.wav</file></sound></group></groups>\n",
    "empty.xml": "<groups/>\n",
    # Nesting past the reader's depth limit: refused, never a deep recursion.
    "deep-nesting.xml": "<groups><group name=\"g\"><sound><name>" + "<x>" * 100 + "a"
                        + "</x>" * 100 + "</name></sound></group></groups>\n",
    "wrong-root.xml": "<sounds><group name=\"x\"/></sounds>\n",
    "entities.xml": "<?xml version=\"1.0\"?>\n<!DOCTYPE groups [<!ENTITY a \"A&#x9;B\">]>\n"
                    "<groups><group name=\"&a;&lt;&gt;&quot;\"><sound><name>&a;</name>"
                    "<file>x&#13;y</file></sound></group></groups>\n",
}


# ------------------------------------------------------------ workspace files

def pad_json(name_a="", file_a="", name_m="", file_m="", ref_a=0xFFFF):
    return {"soundNameA": name_a, "soundFileA": file_a, "soundRefA": ref_a,
            "soundNameB": "", "soundFileB": "", "soundRefB": 0xFFFF,
            "midiName": name_m, "midiFile": file_m, "midiRef": 0xFFFF,
            "paramA": 100, "paramB": 100, "padParams": "7f0000000000", "padType": 0,
            "padParam2": 127, "padReserved": "0000000000", "padExtra": "00" * 62}


def kit_json(name, pads=None, mark=None):
    pads = pads or {}
    kit = {"name": name, "kitParams": "640004004040", "kitValue1": 2000, "kitValue2": 3,
           "kitExtra": "00" * 129, "pads": [pads.get(i, pad_json()) for i in range(15)]}
    if mark is not None:
        kit["mark"] = mark
    return kit


def workspace_json(presets=(), users=(), preset_source="", current=0x80, user_group=True):
    return json.dumps({"format": "padsmith-workspace", "version": 1, "presetSource": preset_source,
                       "maxUserKits": 20, "currentKit": current, "userGroup": user_group,
                       "presetKits": list(presets), "userKits": list(users)}, indent=4).encode("utf-8")


def workspace_seeds():
    full = workspace_json(
        presets=[kit_json("Preset One", {0: pad_json("Bd1", "", "", "", 0)})],
        users=[kit_json("My Kit~00001", {0: pad_json("kick", "/home/u/kick.wav", "beat", "/home/u/beat.mid"),
                                          3: pad_json("Snare", "/home/u/stock.prcd:U00001")}, mark="*"),
               kit_json("Ctl\u001bname", {1: pad_json("a\u0001b", "/s/\ud800x.wav")}, mark="")],
        preset_source="/home/u/stock.prcd", current=0x81)
    return {
        "kits.json": full,
        "empty.json": workspace_json(),
        "no-user-group.json": workspace_json(user_group=False, current=0xFF),
        # Longer than a kit name may be: refused.
        "long-kit-name.json": workspace_json(users=[kit_json("K" * 40, mark="")]),
    }


# ------------------------------------------------- conversion cache files

def cache_seeds():
    samples = bytes((i * 5) & 0xFF for i in range(96))
    # The record behind the samples (magic, length, key, checksum); the
    # fuzzer writes the right record for a real key itself.
    record = lambda length: b"PSCACHE2" + struct.pack("<q", length) + b"\0" * 32
    # "@SUM@" makes the fuzzer append the line's own checksum.
    index_line = lambda digest, stamp, path: digest + b" " + stamp + b" " + path + b" @SUM@\n"
    header = b"padsmith-inputs 2\n"
    digest = b"0123456789abcdef0123456789abcdef"
    return {
        "fuzz_cache_entry": {
            "entry.pcm": samples + record(len(samples)),
            "short-length.pcm": samples + record(10),
            "record-only.pcm": record(0),
            "samples-only.pcm": samples,
        },
        "fuzz_cache_index": {
            "matching.idx": header + index_line(digest, b"@STAMP@", b"@IN@")
                            + index_line(digest.upper(), b"1 2 3 4 5", b"%2Fhome%2Fu%2Fsnare.wav"),
            "swapped.idx": header + index_line(b"f" * 32, b"@STAMP@", b"@IN@")
                           + index_line(digest, b"@STAMP@", b"@IN@"),
            "unchecked.idx": header + digest + b" @STAMP@ @IN@ 00\n",
            "old-format.idx": digest + b" 1 2 3 @IN@\n",
            "odd-lines.idx": header + b"\n\n" + digest + b" 1 2 @SUM@\n" + b"zz" * 16 + b" @STAMP@ @IN@ @SUM@\n",
        },
    }


# ---------------------------------------------------- build's project files

PROJECTS = {
    "example.json": {
        "presetSource": "stock.prcd",
        "presetKits": "source",
        "userKits": [
            {"name": "Rock",
             "settings": {"kitParams": [100, 0, 4, 0, 64, 64], "kitValue1": 2000, "kitValue2": 3},
             "pads": {"PAD1": {"soundA": "samples/kick.wav", "midi": "songs/beat.mid"},
                      "PAD2": {"soundA": {"name": "Snare", "file": "samples/kick.wav"},
                               "soundB": "stock.prcd:I00002",
                               "settings": {"paramA": 90, "paramB": 60, "padParams": "7f00000000"}},
                      "EXT TRIG1": {"soundA": "stock.prcd:U00001"},
                      "FOOT SW1": {"soundA": "samples/kick.wav", "settings": {"padParam2": 100}}}},
            {"name": "Rock Live", "from": {"file": "stock.prcd", "user": 1},
             "pads": [{"pad": "PAD3", "soundA": "samples/kick.wav", "soundB": None}]},
        ],
        "midiLibrary": ["songs/beat.mid", {"name": "Shuffle", "file": "songs/beat.mid"}, "stock.prcd:U00000"],
    },
    "minimal.json": {"userKits": [{"name": "A"}]},
    "preset-from.json": {"presetKits": [{"from": {"file": "stock.prcd", "preset": 2}, "name": "P2"}]},
    "bad-name.json": {"userKits": [{"name": "-bad name-"}]},
    "shaped.json": {
        "userKits": [
            {"name": "Shaped",
             "pads": {"PAD1": {"soundA": {"file": "samples/kick.wav",
                                          "shape": {"startMs": 5, "endMs": 400, "fadeInMs": 2, "fadeOutMs": 30,
                                                    "gainDb": -3.5, "channel": "left",
                                                    "normalize": {"lufs": -18}}}},
                      "PAD2": {"soundA": {"file": "samples/kick.wav", "shape": {"normalize": {"peakDb": -1}}}},
                      "PAD3": {"soundB": {"name": "Cut", "file": "samples/kick.wav",
                                          "shape": {"startMs": 500, "endMs": 100}}}}},
        ],
    },
}


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    song = smf(0, 96, [track([(0, b"\x90\x3c\x64"), (96, b"\x80\x3c\x00"), (0, EOT), (0, EOT)])])
    pcm = lambda n, step: bytes((i * step) & 0xFF for i in range(n))
    full = data_file(
        preset_kits=["Preset One", "Preset Two"], user_kits=["My Kit"],
        pads={(0, 0): (0x8000, 1, 0x8001), (0, 1): (0x8005, 7, 9), (1, 0): (2, 0x8002, 0),
              (2, 14): (0x8001, 0xFFFF, 0x8000)},
        midi_names=["Rock1", "Jazz1"], sound_names=["Bd1", "Sd1", "Hh1"],
        midis=[("Groove.mid", song), ("Fill.mid", song[:-4] + b"\0" * 4)],
        sounds=[("Kick", pcm(96, 3)), ("Snare", pcm(50, 7)), ("Hat", b"")])
    seeds = {
        "kits-and-entries.prcd": full,
        "empty.prcd": data_file(),
        "index-ten-entries.prcd": data_file(preset_kits=["A"],
                                            extra_index=[b"XTRA", b"ABCD", b"EFGH", b"IJKL", b"MNOP"]),
        "para-with-data.prcd": data_file(user_kits=["U"], para_data=bytes(range(24))),
        "identity-only.prcd": u32(0x15900CF1) + u16(0x7E32) + u16(1) + b"\0" * 8,
    }
    for name, data in seeds.items():
        write("fuzz_datafile", name, data)
    for name, data in midi_seeds().items():
        write("fuzz_midi", name, data)
        write("fuzz_single_track", name, data)
    for name, text in LISTS.items():
        write("fuzz_listxml", name, text.encode("utf-8"))
    for name, data in workspace_seeds().items():
        write("fuzz_workspace", name, data)
    for target, files in cache_seeds().items():
        for name, data in files.items():
            write(target, name, data)
    for name, project in PROJECTS.items():
        write("fuzz_project", name, json.dumps(project, indent=2).encode("utf-8"))


if __name__ == "__main__":
    main()
