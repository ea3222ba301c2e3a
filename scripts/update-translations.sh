#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes resources/en.ts and resources/cn.ts from every text passed through
# tr() / translate() in the sources and the form. Finished translations are
# kept; texts that left the code stay as "vanished" entries, so that their
# translation comes back if the text does. New texts appear in cn.ts as
# unfinished: translate them (e.g. with linguist) before committing; the
# translation test fails while any is left. The en file is finished
# automatically (every text is its own source text).
#
# Every user text is looked up in the context "MainWindow" at run time.
# -I . resolves includes such as "content/texts.h", so that lupdate sees the
# Q_DECLARE_TR_FUNCTIONS(MainWindow) of helper classes. A tr() helper it still
# cannot resolve (a free function named tr, say) counts as the name of the
# enclosing class or namespace: such a text keeps lupdate's entry and gets a
# twin under "MainWindow", the one the program uses and the translation test
# checks. Translate the "MainWindow" entry; the other is copied from it.
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
SOURCES=(app datafile kits library media content delivery tools)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The texts as lupdate sees them, and a stub that names every text found
# outside "MainWindow" once more under "MainWindow".
"$LUPDATE" -I . -locations none -silent "${SOURCES[@]}" -ts "$WORK/code.ts"
python3 - "$WORK/code.ts" "$WORK/twins.cpp" <<'EOF'
import importlib.util
import sys
import xml.etree.ElementTree as ET

spec = importlib.util.spec_from_file_location("tsfile", "scripts/fill-english-ts.py")
tsfile = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tsfile)

def c_string(text):
    out = []
    for ch in text:
        if ch in '\\"':
            out.append('\\' + ch)
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\r':
            out.append('\\r')
        elif ch == '\t':
            out.append('\\t')
        else:
            out.append(ch)
    return '"' + ''.join(out) + '"'

sources = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") == "MainWindow":
        continue
    for message in context.iter("message"):
        text = tsfile.content(message.find("source"))
        if text not in sources:
            sources.append(text)
with open(sys.argv[2], "w", encoding="utf-8") as f:
    for text in sources:
        f.write('QT_TRANSLATE_NOOP("MainWindow", %s)\n' % c_string(text))
EOF
INPUTS=("${SOURCES[@]}" "$WORK/twins.cpp")

"$LUPDATE" -I . -locations none -target-language en "${INPUTS[@]}" -ts resources/en.ts
"$LUPDATE" -I . -locations none -target-language zh_CN "${INPUTS[@]}" -ts resources/cn.ts

# Twins outside "MainWindow" take the finished "MainWindow" translation.
python3 - resources/cn.ts <<'EOF'
import importlib.util
import sys
import xml.etree.ElementTree as ET

spec = importlib.util.spec_from_file_location("tsfile", "scripts/fill-english-ts.py")
tsfile = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tsfile)

path = sys.argv[1]
tree = ET.parse(path)
main = {}
for context in tree.getroot().iter("context"):
    if context.findtext("name") != "MainWindow":
        continue
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation.get("type") is None:
            main[tsfile.content(message.find("source"))] = translation
copied = 0
for context in tree.getroot().iter("context"):
    if context.findtext("name") == "MainWindow":
        continue
    for message in context.iter("message"):
        translation = message.find("translation")
        twin = main.get(tsfile.content(message.find("source")))
        if twin is None or translation.get("type") not in (None, "unfinished"):
            continue
        if translation.get("type") is not None or tsfile.content(translation) != tsfile.content(twin):
            tsfile.copy_content(twin, translation)
            translation.attrib.pop("type", None)
            copied += 1
with open(path, "wb") as f:
    f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    tree.write(f, encoding="utf-8", xml_declaration=False)
    f.write(b"\n")
print(f"{path}: {copied} entries copied from their MainWindow twin")
EOF
python3 scripts/fill-english-ts.py resources/en.ts
# Back to lupdate's own layout after the edits.
"$LUPDATE" -I . -locations none -silent -target-language en "${INPUTS[@]}" -ts resources/en.ts
"$LUPDATE" -I . -locations none -silent -target-language zh_CN "${INPUTS[@]}" -ts resources/cn.ts

unfinished=$(grep -c 'type="unfinished"' resources/cn.ts || true)
echo "cn.ts: ${unfinished} unfinished entries"
