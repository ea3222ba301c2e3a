#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and control
# fields: the programs, desktop entry, icons, metainfo, MIME XML, man pages
# and completion under /usr, and dependencies on the Qt libraries (from
# dpkg-shlibdeps), ffmpeg and the GStreamer plugins.
#   debian-package.sh BUILD_DIR OUTPUT_DIR
set -u
BUILD="$1"
OUT="$2"
WORK="$OUT/install-test/deb"
rm -rf "$WORK"
mkdir -p "$WORK"
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

(cd "$BUILD" && cpack -G DEB -B "$WORK" --config CPackConfig.cmake) >"$WORK/cpack.log" 2>&1 \
  || { cat "$WORK/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
APPSTREAM_ID=$(sed -n 's/^PADSMITH_APPSTREAM_ID:STRING=//p' "$BUILD/CMakeCache.txt")
DEB=$(ls "$WORK"/padsmith_*.deb 2>/dev/null | head -n1)
[ -n "$DEB" ] || { ls "$WORK"; echo "FAIL: no padsmith_*.deb"; exit 1; }
echo "package: $DEB"

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents.txt"
for f in /usr/bin/padsmith /usr/bin/padsmith-tool \
         /usr/share/applications/padsmith.desktop \
         /usr/share/metainfo/$APPSTREAM_ID.metainfo.xml \
         /usr/share/mime/packages/padsmith.xml \
         /usr/share/man/man1/padsmith.1.gz /usr/share/man/man1/padsmith-tool.1.gz \
         /usr/share/bash-completion/completions/padsmith-tool \
         /usr/share/icons/hicolor/16x16/apps/padsmith.png \
         /usr/share/icons/hicolor/256x256/apps/padsmith.png \
         /usr/share/icons/hicolor/scalable/apps/padsmith.svg; do
  grep -qx "$f" "$WORK/contents.txt" || fail "the package lacks $f"
done

dpkg-deb -I "$DEB" >"$WORK/info.txt"
cat "$WORK/info.txt"
depends=$(dpkg-deb -f "$DEB" Depends)
for dep in libqt5widgets5 libqt5multimedia5 libqt5xml5 libqt5core5a ffmpeg \
           libqt5multimedia5-plugins gstreamer1.0-plugins-good; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Depends lacks $dep"
done
[ "$(dpkg-deb -f "$DEB" Version)" = "$(cd "$BUILD" && ./bin/padsmith-tool --version | awk '{print $2}')" ] \
  || fail "package version differs from padsmith-tool --version"

[ $FAILED -eq 0 ] && echo "the Debian package is complete"
exit $FAILED
