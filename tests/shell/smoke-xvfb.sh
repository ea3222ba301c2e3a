#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real padsmith on its own Xvfb display, waits for the window
# "Padsmith V0.30", checks that it carries its icon, saves a screenshot,
# closes the window as a user would and expects a clean exit.
#   smoke-xvfb.sh PADSMITH_BINARY OUTPUT_DIR
# Exit code 77 (skipped) only when Xvfb is not installed.
set -u
APP="$1"
OUT="$2"
HERE="$(cd "$(dirname "$0")" && pwd)"
TITLE='Padsmith V0.30'

# shellcheck source=../common/xvfb.sh
. "$HERE/../common/xvfb.sh"
require_xvfb xdotool import python3 xprop

WORK="$OUT/smoke"
rm -rf "$WORK"
mkdir -p "$WORK"
XVFB_PID=""
APP_PID=""
trap stop_processes EXIT
start_xvfb "$WORK"
echo "Xvfb on $DISPLAY"

# The list files and settings land in the test's own data directory, and
# nothing reaches the user's XDG directories.
cd "$WORK"
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
QT_QPA_PLATFORM=xcb "$APP" --data-dir "$WORK" >"$WORK/padsmith.log" 2>&1 &
APP_PID=$!

WINDOW=""
for _ in $(seq 1 300); do
  WINDOW=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n1)
  [ -n "$WINDOW" ] && break
  if ! kill -0 "$APP_PID" 2>/dev/null; then
    echo "FAIL: padsmith ended before showing its window"; cat "$WORK/padsmith.log"; exit 1
  fi
  sleep 0.2
done
if [ -z "$WINDOW" ]; then
  echo "FAIL: no window \"$TITLE\" within 60 s"; cat "$WORK/padsmith.log"; exit 1
fi
echo "window $WINDOW: $(xdotool getwindowname "$WINDOW")"

# Task bars and window lists show the window's own icon.
icon=$(xprop -id "$WINDOW" _NET_WM_ICON)
for size in '16 x 16' '48 x 48' '128 x 128'; do
  echo "$icon" | grep -q "Icon ($size)" || { echo "FAIL: the window has no ${size// /} icon"; exit 1; }
done

sleep 1   # let the first frame be painted
import -window root "$OUT/smoke-screenshot.png"
if [ ! -s "$OUT/smoke-screenshot.png" ]; then
  echo "FAIL: no screenshot"; exit 1
fi
echo "screenshot: $OUT/smoke-screenshot.png"

python3 "$HERE/xclose.py" "$WINDOW" || { echo "FAIL: could not send the close request"; exit 1; }
for _ in $(seq 1 150); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$APP_PID" 2>/dev/null; then
  echo "FAIL: padsmith still running 30 s after its window was closed"; cat "$WORK/padsmith.log"; exit 1
fi
wait "$APP_PID"
RC=$?
APP_PID=""
if [ "$RC" -ne 0 ]; then
  echo "FAIL: padsmith exited with code $RC"; cat "$WORK/padsmith.log"; exit 1
fi
echo "padsmith closed cleanly"
exit 0
