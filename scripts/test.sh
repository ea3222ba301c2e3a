#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Padsmith needs, then builds and runs every test twice:
# a normal build in build/ and an AddressSanitizer + UndefinedBehaviorSanitizer
# build in build-asan/. Both are configured from scratch.
#   bash scripts/test.sh
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

bash "$ROOT/scripts/install-deps.sh"

run_suite() {
  local dir="$1"; shift
  echo "=== $(basename "$dir"): configure and build"
  rm -rf "$dir"
  bash "$ROOT/scripts/build.sh" "$dir" "$@"
  echo "=== $(basename "$dir"): tests"
  # The tests against real sound and MIDI servers compare samples in real
  # time; on a loaded machine (or under the sanitizers) one may miss a
  # deadline, so a failing test is run once more before it counts.
  (cd "$dir" && ctest --output-on-failure --repeat until-pass:2)
}

run_suite "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPADSMITH_SANITIZE=ON
echo "All tests passed in the normal and the sanitizer build."
