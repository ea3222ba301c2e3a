#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Padsmith needs, builds it and starts it.
#   bash scripts/run.sh
# The library list files (soundlist.xml, midilist.xml) are kept in
# ~/.local/share/padsmith (see the README).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

bash "$ROOT/scripts/install-deps.sh"
# Only the program (and the ffmpeg link beside it): the tests are test.sh's.
TARGET=padsmith bash "$ROOT/scripts/build.sh" "$ROOT/build"

# Without a display Qt would abort with a long message; say it in one line.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Padsmith is built ($ROOT/build/bin/padsmith) but cannot start: no graphical display (DISPLAY is not set); run it from a desktop session." >&2
  exit 1
fi

exec "$ROOT/build/bin/padsmith"
