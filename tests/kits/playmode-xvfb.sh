#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the board in play mode on a real X display: the keys printed on the
# pads and one pad lit, kept as kits_play_mode.png in the build folder for a
# person to look at.
#   playmode-xvfb.sh TST_PLAYMODE_BINARY OUTPUT_DIR
# Exit code 77 (skipped) only when Xvfb is not installed.
set -u
TEST_BIN="$1"
OUT="$2"
# shellcheck source=../common/xvfb.sh
. "$(dirname "$0")/../common/xvfb.sh"
require_xvfb
start_xvfb_in_scratch

SHOT="$OUT/kits_play_mode.png"
rm -f "$SHOT"
QT_QPA_PLATFORM=xcb PLAYMODE_SCREENSHOT="$SHOT" \
  "$TEST_BIN" screenshot || exit 1
[ -s "$SHOT" ] || { echo "FAIL: no screenshot written"; exit 1; }
echo "play mode under Xvfb: $SHOT"
