#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every source file that lacks it:
# "// SPDX-License-Identifier: GPL-3.0-or-later" in C++ files, "# ..." in
# CMake, shell and Python files. A "#!" line or an editor's "-*-" mode line
# stays first, as it must, and the SPDX line follows it. Running it again
# changes nothing.
#   spdx-headers.sh [--check] [FILE...]
# Without files: every source file git tracks in the repository. --check
# changes nothing, names each file that lacks the line and exits 1 if any does.
set -euo pipefail
# One compound command: bash reads it whole before it runs, so the script
# can rewrite itself.
{
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LICENCE="GPL-3.0-or-later"

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi

# The comment leader of a source file, nothing for any other file.
leader() {
  case "$(basename "$1")" in
    *.cpp | *.h | *.h.in) echo "//" ;;
    CMakeLists.txt | *.cmake | *.sh | *.bash | *.py) echo "#" ;;
  esac
}

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  if git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1; then
    while IFS= read -r f; do files+=("$ROOT/$f"); done \
      < <(git -C "$ROOT" ls-files | grep -v '^\.')
  else
    while IFS= read -r f; do files+=("$f"); done \
      < <(find "$ROOT" -path "$ROOT/build*" -prune -o -path "$ROOT/.*" -prune -o -type f -print)
  fi
fi

missing=0
for f in "${files[@]}"; do
  lead=$(leader "$f")
  [ -n "$lead" ] && [ -f "$f" ] || continue
  head -n 2 "$f" | grep -Eq '^(//|#) SPDX-License-Identifier: ' && continue
  if [ $check -eq 1 ]; then
    echo "no SPDX line: ${f#"$ROOT"/}"
    missing=1
    continue
  fi
  line="$lead SPDX-License-Identifier: $LICENCE"
  first=$(head -n 1 "$f")
  tmp=$(mktemp)
  if [[ $first == '#!'* || $first == *'-*-'*'-*-'* ]]; then
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$f"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$f"; } >"$tmp"
  fi
  # Written back in place, so the file keeps its mode.
  cat "$tmp" >"$f"
  rm -f "$tmp"
done
exit $missing
}
