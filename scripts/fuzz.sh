#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets in a build directory of their own and runs each
# for a fixed time, one after the other (one fuzzing process at a time).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS defaults to 60 per target; without TARGETs every built target runs
# (fuzz_datafile, fuzz_listxml, fuzz_midi, fuzz_single_track, fuzz_setarchive,
# fuzz_workspace, fuzz_cache_index, fuzz_cache_entry, fuzz_project). The build
# directory is build-fuzz/ (or $PADSMITH_FUZZ_BUILD); the growing corpora
# live in <build>/corpus/<target>, seeded from tests/fuzz/corpus/<target>,
# and crashing inputs are kept in <build>/artifacts/<target>/. The script
# prints each target's time, executions, coverage (edges) and new crashes, and exits non-zero
# when any target crashed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${PADSMITH_FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPADSMITH_FUZZ=ON -DPADSMITH_TESTS=OFF -DPADSMITH_SANITIZE=OFF >/dev/null
cmake --build "$build" --target padsmith_fuzzers -j2

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for bin in "$build"/fuzz/fuzz_*; do
    [ -x "$bin" ] && targets+=("$(basename "$bin")")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0}

# Qt 5.15's JSON parser leaks on a key given twice (see
# scripts/lsan-suppressions.txt). Its frames are seen, and the leak
# suppressed, only with slow unwinding on every allocation, which costs the
# JSON readers' targets most of their speed: they run without the leak check.
leak_check_of() {
  case "$1" in
    fuzz_workspace|fuzz_project) echo 0 ;;
    *) echo 1 ;;
  esac
}

max_len_of() {
  case "$1" in
    fuzz_datafile|fuzz_workspace|fuzz_project) echo 65536 ;;
    # Room for list files nested tens of thousands of elements deep.
    fuzz_listxml) echo 262144 ;;
    *) echo 16384 ;;
  esac
}

count_artifacts() {
  find "$1" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' -o -name 'slow-unit-*' \) 2>/dev/null | wc -l
}

summary=()
failed=0
for t in "${targets[@]}"; do
  bin="$build/fuzz/$t"
  if [ ! -x "$bin" ]; then
    echo "unknown fuzz target: $t" >&2
    exit 1
  fi
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  seeds="$root/tests/fuzz/corpus/$t"
  mkdir -p "$corpus" "$artifacts"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  dict=()
  [ -f "$root/tests/fuzz/$t.dict" ] && dict=(-dict="$root/tests/fuzz/$t.dict")

  before=$(count_artifacts "$artifacts")
  start=$SECONDS
  deadline=$((SECONDS + seconds))
  execs=0
  cov=0
  runs=0
  reports=()
  echo "== $t: fuzzing for $seconds s"
  # A crash ends libFuzzer's run: start it again for the rest of the time.
  while [ $((deadline - SECONDS)) -gt 0 ] && [ $runs -lt 50 ]; do
    runs=$((runs + 1))
    log="$build/artifacts/$t.log"
    set +e
    asan=$ASAN_OPTIONS
    [ "$(leak_check_of "$t")" = 0 ] && asan="$asan:detect_leaks=0"
    ASAN_OPTIONS=$asan "$bin" -max_total_time=$((deadline - SECONDS)) -timeout=10 -rss_limit_mb=2048 \
      -max_len="$(max_len_of "$t")" -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "${dict[@]}" "${dirs[@]}" >/dev/null 2>"$log"
    rc=$?
    set -e
    n=$(grep -ao 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    execs=$((execs + ${n:-0}))
    # Coverage: the edges reached, as libFuzzer's last status line gives them.
    c=$(grep -ao 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    [ "${c:-0}" -gt "$cov" ] && cov=$c
    [ $rc -eq 0 ] && break
    # What went wrong and where: the sanitizer's verdict and the first frame
    # in Padsmith's own sources.
    kind=$(grep -a -m1 -oE '(ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer): [^(]*)|runtime error: .*' "$log" || true)
    frame=$(grep -a -m1 -oE "in [^ ]+.* $root/[^ ]+" "$log" | sed "s|$root/||" || true)
    reports+=("${kind:-exit code $rc} ${frame}")
    cp "$log" "$artifacts/run-$runs.log"
  done
  elapsed=$((SECONDS - start))
  new=$(( $(count_artifacts "$artifacts") - before ))
  [ "$new" -gt 0 ] && failed=1
  if [ ${#reports[@]} -gt 0 ]; then
    printf '%s\n' "${reports[@]}" | sort | uniq -c | sed 's/^/   /'
  fi
  summary+=("$(printf '%-20s %6d s %12d executions %6d edges %4d new crashes' "$t" "$elapsed" "$execs" "$cov" "$new")")
done

echo
echo "target                 time     executions   coverage"
printf '%s\n' "${summary[@]}"
[ $failed -eq 0 ] || echo "crashing inputs are in $build/artifacts/<target>/"
exit $failed
