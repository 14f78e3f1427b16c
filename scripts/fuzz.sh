#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each of them for SECONDS seconds,
# starting from its seeds in fuzz/corpus/NAME. What a run adds to the corpus
# and any input that crashed or hung stay in build-fuzz/fuzz-runs/NAME/.
# Fails when any target found something.
#
# usage: scripts/fuzz.sh SECONDS [TARGET...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# libFuzzer takes a time of 0 as no limit at all.
if [ $# -lt 1 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
build=${VARN_FUZZ_BUILD_DIR:-$root/build-fuzz}

scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DVARN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
mapfile -t all < "$build/fuzz-targets.txt"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=("${all[@]}"); fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
summary="$build/fuzz-runs/summary.txt"
mkdir -p "$build/fuzz-runs"
: > "$summary"
failed=0
for t in "${targets[@]}"; do
  work="$build/fuzz-runs/$t"
  mkdir -p "$work/corpus" "$work/artifacts"
  # The work folder is the current one, so files a script names without a
  # folder land there and not in the source tree.
  status=0
  (cd "$work" && "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=60 \
     -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
     "$work/corpus" "$root/fuzz/corpus/$t") > "$work/log.txt" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "$t: ${runs:-?} runs, nothing found" | tee -a "$summary"
  else
    failed=1
    echo "$t: FOUND A FAULT after ${runs:-?} runs (exit $status); see $work/log.txt" | tee -a "$summary"
    grep -m1 -E "ERROR: |runtime error:|deadly signal|timeout" "$work/log.txt" || true
    ls "$work/artifacts"
  fi
done
exit $failed
