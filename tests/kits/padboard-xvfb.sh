#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pad board on a real X display: runs the pad board test's screenshot
# case on its own Xvfb with the xcb platform and keeps the picture
# (kits_padboard_xvfb.png in the build folder) for a person to look at.
#   padboard-xvfb.sh TST_PADBOARD_BINARY OUTPUT_DIR
# Exit code 77 (skipped) only when Xvfb is not installed.
set -u
TEST_BIN="$1"
OUT="$2"
# shellcheck source=../common/xvfb.sh
. "$(dirname "$0")/../common/xvfb.sh"
require_xvfb
start_xvfb_in_scratch

SHOT="$OUT/kits_padboard_xvfb.png"
rm -f "$SHOT"
QT_QPA_PLATFORM=xcb PADBOARD_SCREENSHOT="$SHOT" \
  "$TEST_BIN" screenshot || exit 1
[ -s "$SHOT" ] || { echo "FAIL: no screenshot written"; exit 1; }
echo "pad board under Xvfb: $SHOT"
