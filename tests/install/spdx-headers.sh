#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers.sh on a scratch copy of each kind of source: the
# line goes first, or after a "#!" or mode line, once however often it runs,
# other files are left alone, file modes are kept, and --check names what lacks it.
#   spdx-headers.sh SOURCE_DIR OUTPUT_DIR
set -u
SRC="$1"
WORK="$2/install-test/spdx"
SCRIPT="$SRC/scripts/spdx-headers.sh"
rm -rf "$WORK"
mkdir -p "$WORK"
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

cd "$WORK"
printf '#include <QString>\n' >a.cpp
printf '#ifndef A_H\n' >a.h
printf '#define V "@V@"\n' >version.h.in
printf 'project(X)\n' >CMakeLists.txt
printf 'set(A 1)\n' >rules.cmake
printf '#!/usr/bin/env bash\necho hi\n' >run.sh
chmod 755 run.sh
printf '#!/usr/bin/env python3\nprint(1)\n' >draw.py
printf '# completion   -*- shell-script -*-\ncomplete -F _x x\n' >x.bash
printf '// SPDX-License-Identifier: MIT\nint x;\n' >kept.cpp
printf '<svg/>\n' >icon.svg
printf 'text\n' >notes.md
all=(a.cpp a.h version.h.in CMakeLists.txt rules.cmake run.sh draw.py x.bash kept.cpp icon.svg notes.md)

bash "$SCRIPT" --check "${all[@]}" >check-before.txt
[ $? -eq 1 ] || fail "--check before: exit 1 expected"
[ "$(wc -l <check-before.txt)" -eq 8 ] || { cat check-before.txt; fail "--check before: 8 files expected"; }

bash "$SCRIPT" "${all[@]}" || fail "first run"
md5sum "${all[@]}" >first.md5
bash "$SCRIPT" "${all[@]}" || fail "second run"
md5sum -c --quiet first.md5 || fail "a second run changed files"

expect() {  # expect FILE LINE1 LINE2
  [ "$(sed -n 1p "$1")" = "$2" ] && [ "$(sed -n 2p "$1")" = "$3" ] \
    || fail "$1 begins with '$(sed -n 1p "$1")' / '$(sed -n 2p "$1")'"
}
C='// SPDX-License-Identifier: GPL-3.0-or-later'
H='# SPDX-License-Identifier: GPL-3.0-or-later'
expect a.cpp "$C" '#include <QString>'
expect a.h "$C" '#ifndef A_H'
expect version.h.in "$C" '#define V "@V@"'
expect CMakeLists.txt "$H" 'project(X)'
expect rules.cmake "$H" 'set(A 1)'
expect run.sh '#!/usr/bin/env bash' "$H"
expect draw.py '#!/usr/bin/env python3' "$H"
expect x.bash '# completion   -*- shell-script -*-' "$H"
expect kept.cpp '// SPDX-License-Identifier: MIT' 'int x;'
[ "$(cat icon.svg)" = '<svg/>' ] || fail "icon.svg was changed"
[ "$(cat notes.md)" = 'text' ] || fail "notes.md was changed"
[ "$(stat -c %a run.sh)" = 755 ] || fail "run.sh lost its mode"
[ "$(sed -n 3p run.sh)" = 'echo hi' ] || fail "run.sh lost its body"

bash "$SCRIPT" --check "${all[@]}" || fail "--check after: exit 0 expected"

[ $FAILED -eq 0 ] && echo "spdx-headers.sh adds the line once, in the right place"
exit $FAILED
