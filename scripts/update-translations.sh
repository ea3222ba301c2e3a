#!/usr/bin/env bash
# Refreshes resources/en.ts and resources/cn.ts from every text passed through
# tr() / translate() in the sources and the form. Finished translations are
# kept; texts that left the code stay as "vanished" entries, so that their
# translation comes back if the text does. New texts appear in cn.ts as
# unfinished: translate them (e.g. with linguist) before committing; the
# translation test fails while any is left. The en file is finished
# automatically (every text is its own source text).
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
SOURCES=(app datafile kits library media content tools)
# -I . resolves includes such as "content/texts.h", so that lupdate sees the
# Q_DECLARE_TR_FUNCTIONS(MainWindow) of helper classes and files their texts
# under the window's context, as the program looks them up.

"$LUPDATE" -I . -locations none -target-language en "${SOURCES[@]}" -ts resources/en.ts
"$LUPDATE" -I . -locations none -target-language zh_CN "${SOURCES[@]}" -ts resources/cn.ts
python3 scripts/fill-english-ts.py resources/en.ts
# Back to lupdate's own layout after the edit.
"$LUPDATE" -I . -locations none -silent -target-language en "${SOURCES[@]}" -ts resources/en.ts

unfinished=$(grep -c 'type="unfinished"' resources/cn.ts || true)
echo "cn.ts: ${unfinished} unfinished entries"
