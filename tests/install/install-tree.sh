#!/usr/bin/env bash
# Installs the build into a DESTDIR and checks what a desktop gets: the files
# in their freedesktop.org places, the desktop entry, metainfo and MIME XML
# through their validators, the man pages through man, the window's --help
# and --version without a display, and the installed padsmith-tool building a
# data file from a WAV and an OGG file with no ffmpeg beside it (the one on
# PATH is used).
#   install-tree.sh BUILD_DIR OUTPUT_DIR
set -u
BUILD="$1"
OUT="$2"
WORK="$OUT/install-test/tree"
rm -rf "$WORK"
mkdir -p "$WORK"
ROOT="$WORK/root"
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

for tool in desktop-file-validate appstreamcli xmllint man col identify sox ffmpeg; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 \
  || { cat "$WORK/install.log"; echo "FAIL: cmake --install"; exit 1; }
P="$ROOT/usr"
APPSTREAM_ID=$(sed -n 's/^PADSMITH_APPSTREAM_ID:STRING=//p' "$BUILD/CMakeCache.txt")

# ---- the files, where freedesktop.org and Debian put them
for f in bin/padsmith bin/padsmith-tool \
         share/applications/padsmith.desktop \
         share/metainfo/$APPSTREAM_ID.metainfo.xml \
         share/mime/packages/padsmith.xml \
         share/man/man1/padsmith.1.gz share/man/man1/padsmith-tool.1.gz \
         share/bash-completion/completions/padsmith-tool \
         share/icons/hicolor/scalable/apps/padsmith.svg; do
  [ -s "$P/$f" ] || fail "not installed: $f"
done
for size in 16 32 48 64 128 256; do
  icon="$P/share/icons/hicolor/${size}x${size}/apps/padsmith.png"
  if [ -s "$icon" ]; then
    geometry=$(identify -format '%wx%h' "$icon" 2>/dev/null)
    [ "$geometry" = "${size}x${size}" ] || fail "$icon is $geometry"
  else
    fail "not installed: icon ${size}x${size}"
  fi
done
[ -e "$P/bin/ffmpeg" ] && fail "ffmpeg was installed beside the programs"

# ---- validators
desktop-file-validate "$P/share/applications/padsmith.desktop" || fail "desktop-file-validate"
grep -q '^Exec=padsmith %F$' "$P/share/applications/padsmith.desktop" || fail "Exec line"
appstreamcli validate --no-net "$P/share/metainfo/$APPSTREAM_ID.metainfo.xml" || fail "appstreamcli validate"
version=$("$P/bin/padsmith-tool" --version | awk '{print $2}')
grep -q "<release version=\"$version\"" "$P/share/metainfo/$APPSTREAM_ID.metainfo.xml" \
  || fail "the metainfo has no release $version"
xmllint --noout "$P/share/mime/packages/padsmith.xml" || fail "xmllint of the MIME XML"
# update-mime-database and the recognition of a data file: tst_mimeinfo.

# ---- man pages
for page in padsmith padsmith-tool; do
  text=$(MANWIDTH=80 man -l "$P/share/man/man1/$page.1.gz" 2>"$WORK/man-$page.err" | col -b)
  echo "$text" >"$WORK/man-$page.txt"
  echo "$text" | grep -q '^NAME' || fail "man -l $page: no NAME section"
  echo "$text" | grep -q -- '--help' || fail "man -l $page: no --help"
  [ -s "$WORK/man-$page.err" ] && { cat "$WORK/man-$page.err"; fail "man -l $page wrote warnings"; }
done
grep -q -- '--data-dir' "$WORK/man-padsmith.txt" || fail "padsmith.1 does not explain --data-dir"
grep -q 'single-track' "$WORK/man-padsmith-tool.txt" || fail "padsmith-tool.1 does not list the commands"

# ---- the window's command line without a display
for option in --version --help; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/padsmith" "$option" \
    >"$WORK/padsmith$option.out" 2>&1
  rc=$?
  [ $rc -eq 0 ] || { cat "$WORK/padsmith$option.out"; fail "padsmith $option exited $rc"; }
done
grep -qx "padsmith $version" "$WORK/padsmith--version.out" || fail "padsmith --version: $(cat "$WORK/padsmith--version.out")"
grep -q -- '--data-dir <DIR>' "$WORK/padsmith--help.out" || fail "padsmith --help lacks --data-dir"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/padsmith" >/dev/null 2>&1
[ $? -eq 1 ] || fail "padsmith without a display and without --help should exit 1"

# ---- the installed tool converts audio with the ffmpeg on PATH
mkdir -p "$WORK/project"
sox -n -r 44100 -c 2 "$WORK/project/kick.wav" synth 0.2 sine 60 || fail "sox kick.wav"
sox -n -r 22050 -c 1 "$WORK/project/snare.ogg" synth 0.1 noise || fail "sox snare.ogg"
cat >"$WORK/project/kit.json" <<'JSON'
{"userKits": [{"name": "Installed", "pads": {
  "PAD1": {"soundA": "kick.wav"}, "PAD2": {"soundA": "snare.ogg"}}}]}
JSON
FFMPEG_DIR=$(dirname "$(command -v ffmpeg)")
(cd "$WORK" && PATH="$FFMPEG_DIR:/usr/bin:/bin" "$P/bin/padsmith-tool" build project/kit.json -o out.prcd) \
  >"$WORK/build.out" 2>&1 || { cat "$WORK/build.out"; fail "installed padsmith-tool build"; }
if [ -s "$WORK/out.prcd" ]; then
  "$P/bin/padsmith-tool" verify "$WORK/out.prcd" || fail "verify of the built file"
  "$P/bin/padsmith-tool" info "$WORK/out.prcd" >"$WORK/info.txt"
  grep -q '^Sound entries: 2' "$WORK/info.txt" || { cat "$WORK/info.txt"; fail "two sounds expected"; }
  # 0.2 s and 0.1 s at 48000 Hz, 16-bit mono (Vorbis may pad its last block).
  size_of() { awk -v n="$1" '$2 == n && $3 == "offset" {print $6}' "$WORK/info.txt"; }
  [ "$(size_of kick)" = 19200 ] || fail "kick not converted to 48000 Hz mono: $(size_of kick) bytes"
  snare=$(size_of snare)
  [ -n "$snare" ] && [ "$snare" -ge 9600 ] && [ "$snare" -le 10600 ] \
    || fail "snare not converted to 48000 Hz mono: $snare bytes"
fi

# ---- bash completion of padsmith-tool's commands, options and files
if [ -r /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$WORK/complete/sub"
  touch "$WORK/complete/kits.prcd" "$WORK/complete/notes.txt" "$WORK/complete/p.json"
  complete_line() {  # complete_line WORD...: the completions of the last word
    bash -c '
      . /usr/share/bash-completion/bash_completion
      . "$1"; shift
      cd "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _padsmith_tool padsmith-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
      _ "$P/share/bash-completion/completions/padsmith-tool" "$WORK/complete" "$@"
  }
  expect_completion() {  # expect_completion "EXPECTED" WORD...
    local expected="$1"; shift
    local got; got=$(complete_line "$@")
    [ "$got" = "$expected" ] || fail "completion of '$*': got '$got', expected '$expected'"
  }
  expect_completion "--help --version build export-set extract help import-set info single-track verify write-card " padsmith-tool ""
  expect_completion "export-set extract " padsmith-tool ex
  expect_completion "--data-dir --help --to " padsmith-tool import-set s.padsmith-set --
  expect_completion "--all --help --midi --output --sound " padsmith-tool extract kits.prcd --
  expect_completion "--json " padsmith-tool info kits.prcd --j
  expect_completion "kits.prcd sub " padsmith-tool verify ""
  expect_completion "p.json sub " padsmith-tool build ""
else
  fail "bash-completion is not installed (scripts/install-deps.sh installs it)"
fi

[ $FAILED -eq 0 ] && echo "installed tree is complete and works"
exit $FAILED
