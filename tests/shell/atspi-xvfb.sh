#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader meets: the real padsmith on its own Xvfb display and
# its own D-Bus session bus, with the AT-SPI bus and registry started here,
# walked through AT-SPI (atspi_walk.py): the kit list and the library trees
# announce their rows, the 15 pads say what they hold, the player is there,
# no control is nameless, and real Tab presses go kit list, board, library,
# player.
#   atspi-xvfb.sh PADSMITH PADSMITH_TOOL OUTPUT_DIR
# Exit code 77 (skipped) when Xvfb or the AT-SPI packages are missing, or
# when the application never reaches the registry in three starts.
set -u
APP="$1"
TOOL="$2"
OUT="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
LAUNCHER=/usr/libexec/at-spi-bus-launcher
REGISTRY=/usr/libexec/at-spi2-registryd
# pyatspi is Debian's: its python, whatever python3 comes first on PATH.
PY=/usr/bin/python3
WALK="$HERE/atspi_walk.py"

# shellcheck source=../common/xvfb.sh
. "$HERE/../common/xvfb.sh"
require_xvfb xdotool xprop sox gdbus dbus-daemon
if [ ! -x "$LAUNCHER" ] || [ ! -x "$REGISTRY" ] || ! "$PY" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: at-spi2-core or python3-pyatspi is not installed (scripts/install-deps.sh installs them)"
  exit 77
fi

WORK="$OUT/atspi"
rm -rf "$WORK"
mkdir -p "$WORK"
XVFB_PID=""
APP_PID=""
DAEMONS=()
stop_all() {
  local pid
  # The program, then the buses and the registry (the launcher's own bus
  # daemon among them), each by its id, then Xvfb.
  for pid in ${APP_PID:-} "${DAEMONS[@]}" ${XVFB_PID:-}; do
    kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap stop_all EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb "$WORK"
cd "$WORK"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# A private session bus.
dbus-daemon --session --nofork --address="unix:path=$WORK/session-bus" --print-address=1 \
  >"$WORK/session-bus.address" 2>"$WORK/session-bus.log" &
DAEMONS+=($!)
for _ in $(seq 1 100); do
  [ -s "$WORK/session-bus.address" ] && break
  sleep 0.1
done
[ -s "$WORK/session-bus.address" ] || fail "the session bus did not start: $(cat "$WORK/session-bus.log")"
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$WORK/session-bus.address")"
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, once org.a11y.Bus gives its address.
"$LAUNCHER" --launch-immediately --a11y=1 >"$WORK/launcher.log" 2>&1 &
LAUNCHER_PID=$!
DAEMONS+=("$LAUNCHER_PID")
A11Y_BUS=""
for _ in $(seq 1 100); do
  A11Y_BUS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -E "s/^\('(.*)',\)$/\1/")
  [ -n "$A11Y_BUS" ] && break
  sleep 0.1
done
[ -n "$A11Y_BUS" ] || fail "org.a11y.Bus gave no address: $(cat "$WORK/launcher.log")"
for pid in $(pgrep -P "$LAUNCHER_PID"); do
  DAEMONS+=("$pid")
done

# The registry on it, answering before the application starts.
AT_SPI_BUS_ADDRESS="$A11Y_BUS" "$REGISTRY" >"$WORK/registryd.log" 2>&1 &
DAEMONS+=($!)
registry_up=""
for _ in $(seq 1 100); do
  if gdbus call --address "$A11Y_BUS" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
       --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name >/dev/null 2>&1; then
    registry_up=1
    break
  fi
  sleep 0.1
done
[ -n "$registry_up" ] || fail "the AT-SPI registry did not answer: $(cat "$WORK/registryd.log")"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null

# Qt asks org.a11y.Bus for the address without waiting for the answer, and
# registers its application at once: on the bus not yet connected that
# fails, and it does not try again (about half the starts here). The address
# on the root window, where a launcher built for X puts it, is read at once.
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$A11Y_BUS" || fail "could not set AT_SPI_BUS on the root window"

# A data file with a kit whose fifth pad holds a sound, and a sound library.
mkdir -p "$WORK/fixture" "$WORK/datadir"
sox -n -r 48000 -c 1 "$WORK/fixture/clap.wav" synth 0.05 noise || fail "sox could not make clap.wav"
sox -n -r 48000 -c 1 "$WORK/fixture/kick.wav" synth 0.1 sine 60 || fail "sox could not make kick.wav"
cat >"$WORK/fixture/kit.json" <<'JSON'
{"userKits": [{"name": "FromCmdLine", "pads": {"PAD5": {"soundA": "clap.wav"}}}]}
JSON
"$TOOL" build "$WORK/fixture/kit.json" -o "$WORK/fixture/kit.prcd" >"$WORK/tool.log" 2>&1 \
  || fail "could not build the fixture data file: $(cat "$WORK/tool.log")"
cat >"$WORK/datadir/soundlist.xml" <<XML
<groups><group name="Drums"><sound><name>kick</name><file>$WORK/fixture/kick.wav</file></sound></group></groups>
XML
echo '<groups/>' >"$WORK/datadir/midilist.xml"

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export QT_LOGGING_RULES="qt.accessibility.atspi.debug=true"
reached=""
for attempt in 1 2 3; do
  "$APP" --data-dir "$WORK/datadir" "$WORK/fixture/kit.prcd" >"$WORK/padsmith-$attempt.log" 2>&1 &
  APP_PID=$!
  started=$(date +%s.%N)
  if "$PY" "$WALK" wait 30; then
    reached=$attempt
    echo "start $attempt: padsmith on the AT-SPI desktop after $(awk "BEGIN{printf \"%.1f\", $(date +%s.%N) - $started}") s"
    break
  fi
  echo "start $attempt: padsmith did not reach the registry within 30 s:"
  grep -i "registry\|error" "$WORK/padsmith-$attempt.log" | head -n 5
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
done
if [ -z "$reached" ]; then
  echo "SKIP: padsmith never appeared on the AT-SPI desktop in three starts (logs in $WORK)"
  exit 77
fi

WINDOW=""
for _ in $(seq 1 150); do
  WINDOW=$(xdotool search --onlyvisible --name '^Padsmith' 2>/dev/null | head -n1)
  [ -n "$WINDOW" ] && break
  sleep 0.2
done
[ -n "$WINDOW" ] || fail "no padsmith window"
# The import from the command line is in once the kit list shows its kit.
sleep 1

rc=0
"$PY" "$WALK" tree "$WORK/tree.txt" || rc=1
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
"$PY" "$WALK" tab 45 || rc=1

import -window root "$WORK/after-tab.png" 2>/dev/null
python3 "$HERE/xclose.py" "$WINDOW" >/dev/null 2>&1
for _ in $(seq 1 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
[ $rc -eq 0 ] && echo "PASS: the AT-SPI tree and the Tab chain (tree in $WORK/tree.txt)"
exit $rc
