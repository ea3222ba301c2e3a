#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what scripts/install.sh (or cmake --install) installed, file by file
# as the build's install_manifest.txt lists them, then brings the desktop's
# caches up to date: the MIME database, the desktop entries' MIME cache and
# the hicolor icon cache. A cache that has nothing left to describe is
# removed with what it was generated into, so nothing of Padsmith stays.
#   bash scripts/uninstall.sh [BUILD_DIR]    (BUILD_DIR: build-install/)
# Works as root and as a user; sudo is used only where the user cannot write.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build-install}"
MANIFEST="$BUILD/install_manifest.txt"
if [ ! -f "$MANIFEST" ]; then
  echo "uninstall: $MANIFEST not found; nothing was installed from $BUILD" >&2
  exit 1
fi

# The share directory the files went to, found by the desktop entry.
desktop=$(grep -m1 '/share/applications/padsmith\.desktop$' "$MANIFEST" || true)
if [ -z "$desktop" ]; then
  echo "uninstall: $MANIFEST does not list padsmith.desktop" >&2
  exit 1
fi
SHARE=$(dirname "$(dirname "$desktop")")

SUDO=()
if [ "$(id -u)" -ne 0 ] && [ ! -w "$SHARE" ]; then SUDO=(sudo); fi
run() { "${SUDO[@]}" "$@"; }

while IFS= read -r file || [ -n "$file" ]; do  # the last line has no newline
  [ -n "$file" ] && run rm -f -- "$file"
done <"$MANIFEST"
run rmdir --ignore-fail-on-non-empty "$SHARE/doc/padsmith" 2>/dev/null || true

# MIME database: regenerated from the packages left, or gone with the last.
if [ -d "$SHARE/mime" ]; then
  if compgen -G "$SHARE/mime/packages/*.xml" >/dev/null; then
    command -v update-mime-database >/dev/null && run update-mime-database "$SHARE/mime"
  else
    run find "$SHARE/mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf -- {} +
    run rmdir "$SHARE/mime/packages" "$SHARE/mime" 2>/dev/null || true
  fi
fi

# The MIME cache of the desktop entries.
if [ -d "$SHARE/applications" ]; then
  if compgen -G "$SHARE/applications/*.desktop" >/dev/null; then
    command -v update-desktop-database >/dev/null && run update-desktop-database -q "$SHARE/applications"
  else
    run rm -f "$SHARE/applications/mimeinfo.cache"
  fi
fi

# The hicolor icon cache, and the theme's folders that are left empty.
hicolor="$SHARE/icons/hicolor"
if [ -d "$hicolor" ]; then
  if [ -n "$(find "$hicolor" -type f ! -name icon-theme.cache ! -name index.theme -print -quit)" ]; then
    command -v gtk-update-icon-cache >/dev/null && run gtk-update-icon-cache -q -t -f "$hicolor"
  else
    run rm -f "$hicolor/icon-theme.cache"
    run find "$hicolor" -depth -type d -empty -delete
  fi
fi
echo "Padsmith is removed from $(dirname "$SHARE")."
