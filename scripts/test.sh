#!/usr/bin/env bash
# Builds the two test configurations of scripts/configs.sh and runs every test in each:
#   asan - clang, address and undefined-behaviour sanitizers, the whole tree with the fuzz
#          targets (build/asan)
#   opt  - GCC, optimised as the client ships, the value block pool on, with the benchmarks
#          (build/opt)
# The builds take KESTRAVA_JOBS jobs (default: the number of processors) one after the other;
# the two test runs then share them side by side. In the optimised build every test binary
# then also runs whole, in one process, in shuffled order with a fixed seed
# (KESTRAVA_SHUFFLE_SEED, default 1), so that state one test leaves behind fails another; and
# each benchmark runs once, so one that no longer runs fails (its figures are not checked).
# Last, scripts/fuzz.sh runs the fuzz targets of the asan build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

jobs="${KESTRAVA_JOBS:-$(nproc)}"
half=$(((jobs + 1) / 2))
seed="${KESTRAVA_SHUFFLE_SEED:-1}"

configs=(asan opt)
# shellcheck source=configs.sh
source "$root/scripts/configs.sh"

for c in "${configs[@]}"; do
    args="args_$c[@]"
    # A build folder made with another compiler is made again: CMake keeps its first compiler.
    want="$(printf '%s\n' "${!args}" | sed -n 's/^-DCMAKE_CXX_COMPILER=//p')"
    have="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$root/build/$c/CMakeCache.txt" 2>/dev/null || true)"
    if [ -n "$have" ] && [ "$(basename "$have")" != "$want" ]; then rm -rf "${root:?}/build/$c"; fi
    cmake -S "$root" -B "$root/build/$c" -G Ninja "${!args}"
    cmake --build "$root/build/$c" -j "$jobs"
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The whole output of each run of opt_extra, kept for reading.
logs="$root/build/opt/test-logs"

# Runs each executable named on stdin from its own folder with the arguments given, $half at
# a time; for those that fail prints the failures and the end of the output, and fails when
# one does.
run_each() {
    local what="$1"
    shift
    # shellcheck disable=SC2016
    xargs -d '\n' -P "$half" -I{} bash -c '
        exe="$1" log="$2/$(basename "$1").log" what="$3"
        shift 3
        start=$SECONDS
        if (cd "$(dirname "$exe")" && "$exe" "$@") >"$log" 2>&1; then
            echo "[opt] $what: $(basename "$exe") passed in $((SECONDS - start)) s"
        else
            grep -B3 -A12 ": Failure$" "$log" | head -400
            echo "..."
            tail -n 40 "$log"
            grep "^\[ RUN" "$log" | tail -n 1 | sed "s/^/last test started: /"
            echo "[opt] $what: $(basename "$exe") FAILED: $exe $* (whole output in $log)"
            exit 1
        fi' _ {} "$logs/$what" "$what" "$@"
}

executables() {
    for f in "$@"; do
        if [ -f "$f" ] && [ -x "$f" ]; then echo "$f"; fi
    done
}

opt_extra() {
    local build="$root/build/opt"
    local status=0
    rm -rf "$logs"
    mkdir -p "$logs/shuffled" "$logs/benchmark"
    export KESTRAVA_SOURCE_DIR="$root"
    executables "$build"/tests/test_* |
        run_each shuffled --gtest_shuffle --gtest_random_seed="$seed" || status=1
    executables "$build"/bench/bench_* | run_each benchmark --benchmark_min_time=0 || status=1
    return $status
}

pids=()
for c in "${configs[@]}"; do
    (
        set -o pipefail
        cd "$root/build/$c"
        ctest -j "$half" --output-on-failure --timeout 300 2>&1 | sed -u "s/^/[$c] /"
        if [ "$c" = opt ]; then opt_extra; fi
    ) &
    pids+=($!)
done
failed=()
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed+=("${configs[$i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "test: tests failed in ${failed[*]}" >&2
    exit 1
fi
echo "test: every test passed in ${configs[*]}, every test binary whole and shuffled" \
    "(seed $seed), every benchmark once"
KESTRAVA_FUZZ_BUILD="$root/build/asan" "$root/scripts/fuzz.sh"
