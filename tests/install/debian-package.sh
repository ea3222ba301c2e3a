#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks its contents and control
# fields: the programs, desktop entry, icons, metainfo, MIME XML, man pages,
# completion and documentation under /usr, dependencies on the Qt libraries
# (from dpkg-shlibdeps), ffmpeg and the GStreamer plugins, a description in
# Debian's 80 columns; then the package unpacked into a scratch root: stripped
# programs built with the hardening flags, the validators, the man pages'
# references, and lintian --pedantic, which must report nothing.
#   debian-package.sh BUILD_DIR OUTPUT_DIR
set -u
BUILD="$1"
OUT="$2"
WORK="$OUT/install-test/deb"
rm -rf "$WORK"
mkdir -p "$WORK"
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf desktop-file-validate appstreamcli man col; do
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
         /usr/share/bash-completion/completions/padsmith \
         /usr/share/icons/hicolor/16x16/apps/padsmith.png \
         /usr/share/icons/hicolor/256x256/apps/padsmith.png \
         /usr/share/icons/hicolor/scalable/apps/padsmith.svg \
         /usr/share/icons/hicolor/48x48/mimetypes/application-x-padsmith-prcd.png \
         /usr/share/icons/hicolor/scalable/mimetypes/application-x-padsmith-prcd.svg \
         /usr/share/doc/padsmith/copyright /usr/share/doc/padsmith/changelog.gz \
         /usr/share/doc/padsmith/README.md /usr/share/doc/padsmith/handbook.md; do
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
dpkg-deb -f "$DEB" Description >"$WORK/description.txt"
awk 'length($0) > 80 { print "line " NR " has " length($0) " characters"; bad = 1 } END { exit bad }' \
  "$WORK/description.txt" || fail "the description has lines over 80 characters"
[ "$(wc -l <"$WORK/description.txt")" -ge 8 ] || fail "the description has no feature list"
echo "Installed-Size: $(dpkg-deb -f "$DEB" Installed-Size) KiB"

# ---- the package unpacked into a scratch root
ROOT="$WORK/root"
dpkg -x "$DEB" "$ROOT" || fail "dpkg -x"
for program in padsmith padsmith-tool; do
  binary="$ROOT/usr/bin/$program"
  readelf -S -W "$binary" >"$WORK/$program.sections" 2>&1 || { fail "readelf $program"; continue; }
  grep -Eq ' \.(symtab|debug_[a-z]+) ' "$WORK/$program.sections" && fail "$program is not stripped"
  readelf -d "$binary" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "$program is not linked with -z now"
  readelf -l -W "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
  readelf --dyn-syms -W "$binary" | grep -q '__[a-z_]*_chk' || fail "$program uses no fortified functions"
  readelf --dyn-syms -W "$binary" | grep -q '__stack_chk_fail' || fail "$program has no stack protector"
done
desktop-file-validate "$ROOT/usr/share/applications/padsmith.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" \
  || fail "appstreamcli validate --no-net"
timeout 120 appstreamcli validate "$ROOT/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" \
  || fail "appstreamcli validate"
# The man pages name the package's documentation directory, and it holds
# what they promise.
for page in padsmith padsmith-tool; do
  MANWIDTH=80 man -l "$ROOT/usr/share/man/man1/$page.1.gz" 2>/dev/null | col -b >"$WORK/man-$page.txt"
  grep -q '/usr/share/doc/padsmith' "$WORK/man-$page.txt" || fail "$page.1 does not name /usr/share/doc/padsmith"
done
for f in handbook.md README.md; do
  grep -q "$f" "$WORK/man-padsmith-tool.txt" && [ -s "$ROOT/usr/share/doc/padsmith/$f" ] \
    || fail "padsmith-tool.1 and /usr/share/doc/padsmith disagree about $f"
done

# ---- lintian: every tag, the pedantic ones and the hints too
lintian --pedantic --display-info --tag-display-limit 0 "$DEB" >"$WORK/lintian.txt" 2>&1
grep -v '^running with root privileges' "$WORK/lintian.txt" >"$WORK/lintian-tags.txt"
if [ -s "$WORK/lintian-tags.txt" ]; then
  cat "$WORK/lintian-tags.txt"
  fail "lintian reports tags"
fi

[ $FAILED -eq 0 ] && echo "the Debian package is complete"
exit $FAILED
