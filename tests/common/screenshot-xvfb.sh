#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test's screenshot case on a real X display (its own Xvfb, the xcb
# platform) and keeps the picture in the build folder for a person to look at.
#   screenshot-xvfb.sh TEST_BINARY PICTURE ENV_VARIABLE WHAT
# The test writes the picture to the path in ENV_VARIABLE; WHAT names it in
# the last line. Exit code 77 (skipped) only when Xvfb is not installed.
set -u
TEST_BIN="$1"
SHOT="$2"
SHOT_VARIABLE="$3"
WHAT="$4"
# shellcheck source=xvfb.sh
. "$(dirname "$0")/xvfb.sh"
require_xvfb
start_xvfb_in_scratch

rm -f "$SHOT"
env QT_QPA_PLATFORM=xcb "$SHOT_VARIABLE=$SHOT" "$TEST_BIN" screenshot || exit 1
[ -s "$SHOT" ] || { echo "FAIL: no screenshot written"; exit 1; }
echo "$WHAT under Xvfb: $SHOT"
