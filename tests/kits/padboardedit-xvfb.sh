#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board editing test on a real X display: the screenshot case draws the
# board with sounds and songs on both pages (kits_padboard_edit_xvfb.png in
# the build folder, for a person to look at), and the XDND case drops a file
# from another program onto a pad through the X drag-and-drop protocol,
# moved by xdotool.
#   padboardedit-xvfb.sh TST_PADBOARDEDIT XDND_SOURCE OUTPUT_DIR
# Exit code 77 (skipped) only when Xvfb is not installed.
set -u
TEST_BIN="$1"
SOURCE_BIN="$2"
OUT="$3"
# shellcheck source=../common/xvfb.sh
. "$(dirname "$0")/../common/xvfb.sh"
require_xvfb xdotool
start_xvfb_in_scratch

SHOT="$OUT/kits_padboard_edit_xvfb.png"
rm -f "$SHOT"
QT_QPA_PLATFORM=xcb PADBOARDEDIT_SCREENSHOT="$SHOT" XDND_SOURCE="$SOURCE_BIN" \
  "$TEST_BIN" screenshot xdndFromFileManager || exit 1
[ -s "$SHOT" ] || { echo "FAIL: no screenshot written"; exit 1; }
echo "pad board under Xvfb: $SHOT"
