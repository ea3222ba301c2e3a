# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real X display.
# start_xvfb WORKDIR: starts Xvfb on a free display (it writes the number once
# it is ready), sets XVFB_PID and exports DISPLAY; fails the test when Xvfb
# does not come up. The caller kills $XVFB_PID when it is done.
start_xvfb() {
  local work="$1"
  Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$work/display" | tr -d '[:space:]')"
}

# require_xvfb [TOOL...]: skips the test (exit 77) when Xvfb is not installed
# and fails it when another program it needs is missing.
require_xvfb() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
  done
}

# stop_processes: ends the program under test ($APP_PID) and Xvfb ($XVFB_PID)
# where they were started, and waits for them.
stop_processes() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}

# start_xvfb_in_scratch: makes a scratch directory ($WORK), removed with
# everything started (stop_processes) when the script exits, and starts Xvfb
# in it.
start_xvfb_in_scratch() {
  WORK="$(mktemp -d)"
  XVFB_PID=""
  trap 'stop_processes; rm -rf "$WORK"' EXIT
  start_xvfb "$WORK"
}
