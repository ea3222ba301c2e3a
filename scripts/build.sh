#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Padsmith.
#   scripts/build.sh [BUILD_DIR] [extra cmake configure arguments...]
# BUILD_DIR defaults to build/ in the repository. Builds everything (the
# program, tools, tests and benchmarks) unless TARGET names one target.
# Uses every core the machine has unless JOBS is set.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
shift || true
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

LAUNCHER=()
# ccache, where installed, makes rebuilds and parallel work trees cheap.
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$ROOT" -B "$BUILD_DIR" "${LAUNCHER[@]}" "$@"
if [ -n "${TARGET:-}" ]; then
  cmake --build "$BUILD_DIR" -j"$JOBS" --target "$TARGET"
else
  cmake --build "$BUILD_DIR" -j"$JOBS"
fi
