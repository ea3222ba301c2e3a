#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's command line and data directory on a virtual X display:
#  1. padsmith --data-dir D FILE.prcd, started in a directory S that holds
#     library lists: the lists are adopted into the empty D with a one-line
#     notice, the data file is imported (its kits shown, its entries in the
#     library), and on closing the lists and settings are written into D and
#     nothing into S;
#  2. a second start adopts nothing again;
#  3. PADSMITH_DATA_DIR works as --data-dir does.
# Screenshots of the notice and of the imported kits land in OUTPUT_DIR; that
# the kits arrive is checked in tst_windowstart, here the screenshot shows it.
#   data-dir-xvfb.sh PADSMITH PADSMITH_TOOL OUTPUT_DIR
# Exit code 77 (skipped) only when Xvfb is not installed.
set -u
APP="$1"
TOOL="$2"
OUT="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
TITLE='Padsmith V0.30'

# shellcheck source=../common/xvfb.sh
. "$HERE/../common/xvfb.sh"
require_xvfb xdotool import python3 sox

WORK="$OUT/install-test/data-dir"
rm -rf "$WORK"
mkdir -p "$WORK"
XVFB_PID=""
APP_PID=""
trap stop_processes EXIT
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

start_xvfb "$WORK"
# The user's own files stay out of reach.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data" \
       XDG_CACHE_HOME="$WORK/home/cache"
unset PADSMITH_DATA_DIR
mkdir -p "$HOME"

# A data file with one user kit, and a start directory with library lists.
S="$WORK/start"
mkdir -p "$S" "$WORK/fixture"
sox -n -r 48000 -c 1 "$WORK/fixture/clap.wav" synth 0.05 noise || exit 1
cat >"$WORK/fixture/kit.json" <<'JSON'
{"userKits": [{"name": "FromCmdLine", "pads": {"PAD5": {"soundA": "clap.wav"}}},
              {"name": "Second Kit"}]}
JSON
"$TOOL" build "$WORK/fixture/kit.json" -o "$WORK/fixture/cmdline.prcd" 2>/dev/null \
  || { echo "FAIL: could not build the fixture data file"; exit 1; }
cat >"$S/soundlist.xml" <<'XML'
<groups><group name="Adopted"><sound><name>old</name><file>/nowhere/old.wav</file></sound></group></groups>
XML
echo '<groups/>' >"$S/midilist.xml"
echo "not a data file" >"$WORK/fixture/broken.prcd"
snapshot() { (cd "$S" && find . -type f | sort | xargs md5sum); }
BEFORE=$(snapshot)

wait_window() {  # wait_window NAME SECONDS: prints the window id
  local name="$1" tries=$(($2 * 5)) id=""
  for _ in $(seq 1 "$tries"); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$APP_PID" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

close_and_wait() {  # close_and_wait WINDOW: closes the main window, checks the exit
  python3 "$HERE/../shell/xclose.py" "$1" || fail "could not send the close request"
  for _ in $(seq 1 150); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$APP_PID" 2>/dev/null; then
    fail "padsmith still running after its window was closed"; kill "$APP_PID"
  fi
  wait "$APP_PID"
  local rc=$?
  APP_PID=""
  [ $rc -eq 0 ] || { cat "$WORK/padsmith.log"; fail "padsmith exited with code $rc"; }
}

# ---- 1: adoption, import from the command line, files written into D
D="$WORK/data"
# Relative paths count from the start directory; a file that is no data file
# is refused as the Import button refuses it.
(cd "$S" && QT_QPA_PLATFORM=xcb exec "$APP" --data-dir "$D" ../fixture/broken.prcd ../fixture/cmdline.prcd) \
  >"$WORK/padsmith.log" 2>&1 &
APP_PID=$!
if NOTICE=$(wait_window Information 60); then
  sleep 0.5
  import -window root "$OUT/data-dir-adoption-screenshot.png"
  python3 "$HERE/../shell/xclose.py" "$NOTICE"
else
  fail "no notice of the adopted lists"
fi
if REFUSAL=$(wait_window Error 60); then
  python3 "$HERE/../shell/xclose.py" "$REFUSAL"
else
  fail "broken.prcd on the command line was not refused as the import refuses it"
fi
if MAIN=$(wait_window "$TITLE" 60); then
  sleep 1.5   # the import runs once the notice is closed
  import -window root "$OUT/open-file-screenshot.png"
  echo "screenshots: $OUT/data-dir-adoption-screenshot.png $OUT/open-file-screenshot.png"
  close_and_wait "$MAIN"
else
  cat "$WORK/padsmith.log"; fail "no main window"
fi
grep -q 'name="Adopted"' "$D/soundlist.xml" 2>/dev/null || fail "the lists were not adopted into $D"
[ -s "$D/midilist.xml" ] || fail "no midilist.xml in $D"
[ -s "$D/padsmith.conf" ] || fail "no settings (window geometry) in $D"
[ "$(snapshot)" = "$BEFORE" ] || fail "the start directory changed: $(ls -A "$S")"
[ -e "$XDG_DATA_HOME/padsmith" ] && fail "files were written into the XDG data directory despite --data-dir"

# ---- 2: a second start adopts nothing
sed -i 's|name="Adopted"|name="Changed Later"|' "$S/soundlist.xml"
BEFORE=$(snapshot)
(cd "$S" && QT_QPA_PLATFORM=xcb exec "$APP" --data-dir "$D") >"$WORK/padsmith.log" 2>&1 &
APP_PID=$!
if MAIN=$(wait_window "$TITLE" 60); then
  sleep 1.5
  [ -n "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null)" ] && fail "a second notice"
  close_and_wait "$MAIN"
else
  cat "$WORK/padsmith.log"; fail "no main window on the second start"
fi
grep -q 'Changed Later' "$D/soundlist.xml" && fail "the lists were adopted a second time"
grep -q 'name="Adopted"' "$D/soundlist.xml" || fail "the adopted lists were lost"
[ "$(snapshot)" = "$BEFORE" ] || fail "the start directory changed on the second start"

# ---- 3: the environment variable
E="$WORK/from-env"
(cd "$S" && QT_QPA_PLATFORM=xcb PADSMITH_DATA_DIR="$E" exec "$APP") >"$WORK/padsmith.log" 2>&1 &
APP_PID=$!
NOTICE=$(wait_window Information 60) && python3 "$HERE/../shell/xclose.py" "$NOTICE"
if MAIN=$(wait_window "$TITLE" 60); then
  close_and_wait "$MAIN"
else
  cat "$WORK/padsmith.log"; fail "no main window with PADSMITH_DATA_DIR"
fi
grep -q 'Changed Later' "$E/soundlist.xml" 2>/dev/null || fail "PADSMITH_DATA_DIR was not used"

[ $FAILED -eq 0 ] && echo "data directory, adoption and command-line import work"
exit $FAILED
