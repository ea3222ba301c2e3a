#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot (doc/screenshot.png) of the real window on its
# own Xvfb display: three kits of sounds made with sox (built into a data
# file by padsmith-tool and imported), with the sound library beside them.
#   bash scripts/screenshot.sh [BUILD_DIR]     (BUILD_DIR: build/)
# Needs a build of padsmith and padsmith-tool, and Xvfb, xdotool, sox and
# ImageMagick (scripts/install-deps.sh installs them).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
# shellcheck source=../tests/common/xvfb.sh
. "$ROOT/tests/common/xvfb.sh"

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
trap 'stop_processes; rm -rf "$WORK"' EXIT

mkdir -p "$WORK/project/samples" "$WORK/data"
cd "$WORK/project"
while read -r name length kind frequency; do
  sox -V1 -n -r 44100 -c 1 "samples/$name.wav" synth "$length" "$kind" $frequency
done <<'SOUNDS'
kick 0.4 sine 55
snare 0.3 noise
hihat 0.1 noise
tom-low 0.4 sine 90
tom-high 0.3 sine 140
crash 0.8 noise
ride 0.6 noise
clap 0.2 noise
cowbell 0.3 square 560
SOUNDS
cp "$ROOT/tests/media/fixtures/ballad.mid" groove.mid
cat >kits.json <<'JSON'
{"userKits": [
  {"name": "Rock", "pads": {
    "PAD1": {"soundA": "samples/crash.wav"},
    "PAD2": {"soundA": "samples/tom-high.wav", "soundB": "samples/tom-low.wav"},
    "PAD3": {"soundA": "samples/ride.wav"},
    "PAD4": {"soundA": "samples/hihat.wav"},
    "PAD5": {"soundA": "samples/snare.wav", "midi": "groove.mid"},
    "PAD6": {"soundA": "samples/clap.wav"},
    "PAD7": {"soundA": "samples/kick.wav", "soundB": "samples/snare.wav"},
    "PAD8": {"soundA": "samples/cowbell.wav"},
    "EXT TRIG1": {"soundA": "samples/kick.wav"},
    "EXT TRIG2": {"soundA": "samples/snare.wav"},
    "FOOT SW1": {"soundA": "samples/hihat.wav"}}},
  {"name": "Jazz Brushes", "pads": {"PAD5": {"soundA": "samples/snare.wav"}}},
  {"name": "Latin", "pads": {"PAD1": {"soundA": "samples/cowbell.wav"}}}]}
JSON
"$BUILD/bin/padsmith-tool" build kits.json -o pad-content.prcd 2>/dev/null

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/xdg-data" XDG_CACHE_HOME="$WORK/cache"
start_xvfb "$WORK"

# Waits for the window and sets WINDOW.
show() {
  QT_QPA_PLATFORM=xcb "$BUILD/bin/padsmith" --data-dir "$WORK/data" "$@" >>"$WORK/padsmith.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  for _ in $(seq 1 300); do
    WINDOW=$(xdotool search --onlyvisible --name '^Padsmith V' 2>/dev/null | head -n1 || true)
    [ -n "$WINDOW" ] && break
    sleep 0.2
  done
  [ -n "$WINDOW" ] || { cat "$WORK/padsmith.log"; echo "no window" >&2; exit 1; }
  sleep 2
}
close() {
  python3 "$ROOT/tests/shell/xclose.py" "$WINDOW"
  wait "$APP_PID" || true
  APP_PID=""
}

# First start: the data file's kits are imported into the kit list, which
# the workspace keeps when the window closes.
show pad-content.prcd
close
# The kits as a user makes them, from the sound files of the library: the
# pads name the files, the library lists them, the kit "Rock" is on the board.
python3 - "$WORK/data" "$WORK/project" <<'PY'
import json, os, sys
from xml.sax.saxutils import escape
data, project = sys.argv[1:]
path = os.path.join(data, "workspace.json")
workspace = json.load(open(path))
workspace["userKits"] = [k for k in workspace["userKits"] if k["name"] != "NewKit"]
workspace["currentKit"] = 128 + [k["name"] for k in workspace["userKits"]].index("Rock")
for kit in workspace["userKits"]:
    for pad in kit["pads"]:
        for slot in "AB":
            if pad["soundName" + slot]:
                pad["soundFile" + slot] = os.path.join(project, "samples", pad["soundName" + slot] + ".wav")
                pad["soundRef" + slot] = 65535
        if pad["midiName"]:
            pad["midiFile"] = os.path.join(project, "groove.mid")
            pad["midiRef"] = 65535
json.dump(workspace, open(path, "w"))

def write_list(name, group, files):
    entries = "".join(f"        <sound>\n            <name>{escape(os.path.splitext(f)[0])}</name>\n"
                      f"            <file>{escape(os.path.join(project, f))}</file>\n        </sound>\n"
                      for f in files)
    with open(os.path.join(data, name), "w") as out:
        out.write(f'<groups>\n    <group name="{group}">\n{entries}    </group>\n</groups>\n')

write_list("soundlist.xml", "Drums",
           ["samples/" + f for f in sorted(os.listdir(os.path.join(project, "samples")))])
write_list("midilist.xml", "Songs", ["groove.mid"])
PY
show
import -window "$WINDOW" -strip -define png:exclude-chunks=date,time "$ROOT/doc/screenshot.png"
close
echo "written: $ROOT/doc/screenshot.png ($(identify -format '%wx%h' "$ROOT/doc/screenshot.png"))"
