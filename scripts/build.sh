#!/usr/bin/env bash
# Configures and builds Padsmith.
#   scripts/build.sh [BUILD_DIR] [extra cmake arguments...]
# BUILD_DIR defaults to build/ in the repository. Uses every core the
# machine has unless JOBS is set.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
shift || true
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

cmake -S "$ROOT" -B "$BUILD_DIR" "$@"
cmake --build "$BUILD_DIR" -j"$JOBS"
