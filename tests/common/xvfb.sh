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
