#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a DESTDIR and checks what a desktop gets: the files
# in their freedesktop.org places, the desktop entry, metainfo and MIME XML
# through their validators, the man pages through man, the documentation, the
# window's --help, --version and bad usage without a display, the installed
# padsmith-tool building a data file from a WAV and an OGG file with no ffmpeg
# beside it (the one on PATH is used), bash completion of every option, and
# an installation into a prefix that scripts/uninstall.sh removes again
# without a trace.
#   install-tree.sh BUILD_DIR OUTPUT_DIR
set -u
BUILD="$1"
OUT="$2"
SOURCE="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$OUT/install-test/tree"
rm -rf "$WORK"
mkdir -p "$WORK"
ROOT="$WORK/root"
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

for tool in desktop-file-validate appstreamcli xmllint man col identify sox ffmpeg dpkg-parsechangelog; do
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
         share/bash-completion/completions/padsmith \
         share/icons/hicolor/scalable/apps/padsmith.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-padsmith-prcd.svg \
         share/doc/padsmith/README.md share/doc/padsmith/handbook.md \
         share/doc/padsmith/copyright share/doc/padsmith/changelog.gz; do
  [ -s "$P/$f" ] || fail "not installed: $f"
done
for size in 16 32 48 64 128 256; do
  for icon in apps/padsmith mimetypes/application-x-padsmith-prcd; do
    file="$P/share/icons/hicolor/${size}x${size}/$icon.png"
    if [ -s "$file" ]; then
      geometry=$(identify -format '%wx%h' "$file" 2>/dev/null)
      [ "$geometry" = "${size}x${size}" ] || fail "$file is $geometry"
    else
      fail "not installed: icon $icon ${size}x${size}"
    fi
  done
done
# A data file shows its own icon, not the one of an executable.
grep -q '<icon name="application-x-padsmith-prcd"/>' "$P/share/mime/packages/padsmith.xml" \
  || fail "the MIME type does not name the data files' icon"
grep -q 'generic-icon name="application-x-executable"' "$P/share/mime/packages/padsmith.xml" \
  && fail "data files are shown as executables"
[ -e "$P/bin/ffmpeg" ] && fail "ffmpeg was installed beside the programs"

# ---- validators
desktop-file-validate "$P/share/applications/padsmith.desktop" || fail "desktop-file-validate"
grep -q '^Exec=padsmith %F$' "$P/share/applications/padsmith.desktop" || fail "Exec line"
grep -q '^StartupNotify=true$' "$P/share/applications/padsmith.desktop" || fail "no StartupNotify=true"
METAINFO="$P/share/metainfo/$APPSTREAM_ID.metainfo.xml"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate --no-net"
# With the network allowed the validator fetches every address it finds: the
# metainfo must name no placeholder host.
grep -Eq 'https?://[^/<"]*(\.invalid|\.example|example\.(com|org|net)|localhost)' "$METAINFO" \
  && fail "the metainfo names a placeholder address"
timeout 120 appstreamcli validate "$METAINFO" || fail "appstreamcli validate"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$METAINFO" || fail "no project_license"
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
# The pages send the reader to documentation that is installed, by its path.
for page in padsmith padsmith-tool; do
  grep -q '/usr/share/doc/padsmith' "$WORK/man-$page.txt" || fail "$page.1 does not name /usr/share/doc/padsmith"
  grep -q '@DOCDIR@' "$WORK/man-$page.txt" && fail "$page.1 still holds @DOCDIR@"
done
grep -Eiq 'see (the )?README([^.]|$)' "$WORK/man-padsmith-tool.txt" \
  && fail "padsmith-tool.1 sends the reader to a README without saying where"

# ---- the documentation
zcat "$P/share/doc/padsmith/changelog.gz" >"$WORK/changelog" || fail "changelog.gz is not gzip"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version 2>/dev/null)" = "$version" ] \
  || fail "the changelog's first entry is not version $version"
head -n1 "$P/share/doc/padsmith/copyright" \
  | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in Debian's machine-readable format"
for topic in 'presetSource' 'info --json' 'Putting the data file on the instrument' \
             'No sound when previewing' 'Missing some files for the program!' 'Wayland'; do
  grep -qF -- "$topic" "$P/share/doc/padsmith/handbook.md" || fail "the handbook does not tell of $topic"
done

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
# Bad usage is told as such before the display is looked for; Qt's own
# options are not bad usage. Cases: arguments | exit status | text.
while IFS='|' read -r arguments expected text; do
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$P/bin/padsmith" $arguments 2>&1)
  rc=$?
  [ "$rc" -eq "$expected" ] && echo "$out" | grep -qF -- "$text" \
    || fail "padsmith $arguments without a display: exit $rc, '$out' (expected $expected, '$text')"
done <<'CASES'
--bogus|2|Unknown option 'bogus'
-x kits.prcd|2|Unknown option 'x'
--data-dir|2|Missing value after '--data-dir'
-style fusion --bogus|2|Unknown option 'bogus'
-style fusion|1|no graphical display
-reverse --version|0|padsmith
CASES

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
  expect_completion "--no-cache " padsmith-tool build p.json --no
  # What -o names: build writes a data file, extract a WAV or MIDI file, or
  # with --all a directory.
  touch "$WORK/complete/beat.mid" "$WORK/complete/kick.wav"
  expect_completion "kits.prcd sub " padsmith-tool build p.json -o ""
  expect_completion "kits.prcd sub " padsmith-tool build p.json --output ""
  expect_completion "sub " padsmith-tool extract kits.prcd --all -o ""
  expect_completion "kick.wav sub " padsmith-tool extract kits.prcd --sound 1 -o ""
  expect_completion "beat.mid sub " padsmith-tool extract kits.prcd --midi 0 -o ""
  expect_completion "beat.mid sub " padsmith-tool single-track ""
  # Every option each command's --help lists is completed.
  for command in info verify extract single-track build; do
    listed=$("$P/bin/padsmith-tool" "$command" --help | sed -n '/^Options:/,$p' \
             | grep -Eo '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
    offered=" $(complete_line padsmith-tool "$command" x -)"
    for option in $listed; do
      [[ $offered == *" $option "* ]] || fail "completion of $command lacks $option"
    done
  done
  # The window's own completion.
  complete_window() {
    bash -c '
      . /usr/share/bash-completion/bash_completion
      . "$1"; shift
      cd "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _padsmith padsmith "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
      _ "$P/share/bash-completion/completions/padsmith" "$WORK/complete" "$@"
  }
  [ "$(complete_window padsmith --)" = "--data-dir --help --version " ] \
    || fail "completion of padsmith --: $(complete_window padsmith --)"
  [ "$(complete_window padsmith --data-dir "")" = "sub " ] || fail "completion of padsmith --data-dir"
  [ "$(complete_window padsmith "")" = "kits.prcd sub " ] || fail "completion of padsmith's files"
else
  fail "bash-completion is not installed (scripts/install-deps.sh installs it)"
fi

# ---- installed into a prefix and removed again by scripts/uninstall.sh
# Without DESTDIR the installation builds the desktop's caches in the prefix;
# after the removal no file at all is left there.
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install-prefix.log" 2>&1 \
  || { cat "$WORK/install-prefix.log"; fail "cmake --install --prefix"; }
[ -s "$PREFIX/share/mime/mime.cache" ] || fail "no MIME database was built in the prefix"
grep -q "$PREFIX/share/doc/padsmith" <(zcat "$PREFIX/share/man/man1/padsmith.1.gz") \
  || fail "padsmith.1 does not name the prefix's documentation directory"
mkdir -p "$WORK/uninstall"
cp "$BUILD/install_manifest.txt" "$WORK/uninstall/"
bash "$SOURCE/scripts/uninstall.sh" "$WORK/uninstall" >"$WORK/uninstall.log" 2>&1 \
  || { cat "$WORK/uninstall.log"; fail "uninstall.sh"; }
left=$(find "$PREFIX" -type f)
[ -z "$left" ] || fail "left after uninstall.sh: $left"

[ $FAILED -eq 0 ] && echo "installed tree is complete and works"
exit $FAILED
