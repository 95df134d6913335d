#!/usr/bin/env bash
# Builds the two test configurations of scripts/configs.sh, both with every compiler warning an
# error, and runs every test in each:
#   asan - clang, address and undefined-behaviour sanitizers, the whole tree with the fuzz
#          targets (build/asan)
#   opt  - GCC, optimised as the client ships, the value block pool on, with the benchmarks
#          (build/opt)
# The builds take KESTRAVA_JOBS jobs (default: the number of processors) one after the other;
# the two test runs then share them side by side. The optimised build runs every test on its
# own under ctest, then every test binary whole, in one process, in shuffled order with a fixed
# seed (KESTRAVA_SHUFFLE_SEED, default 1), then again in a second order (KESTRAVA_SHUFFLE_SEED2,
# default 7), so that state one test leaves behind fails another; and each benchmark once, so
# one that no longer runs, or reports an error (the benchmarks' main fails the binary and names
# it), fails (its figures are not checked). After the whole-binary runs, the screen binaries
# (test_game, test_common, test_debug) run again at each width of KESTRAVA_SCREEN_CHECK_WIDTHS
# (default "960 1440 1560 1600"), the screen checks' width mode (tests/support/width_check.h):
# there only the shared screen checks judge, so such a run fails when it leaves a report of
# theirs, crashes or hangs, and a test's own failures (its positions are written for 1280) do not
# count. The sanitizer build
# runs every test binary whole and shuffled the same way, each split in KESTRAVA_ASAN_SHARDS
# parts (default 4) that run side by side. A binary's run that outlasts
# KESTRAVA_RUN_TIMEOUT seconds (default 1800) is stopped and fails.
# After the builds, each source and test file, and each header as the only include of an empty
# file, is compiled on its own for syntax, without its unity batch and its forced precompiled
# header (scripts/check_self_contained.py), so that a missing include fails. Builds, links and that check take as many jobs as the memory available
# when they start holds.
# When a run fails, its failures are printed again at the very end of the output.
# Last, scripts/fuzz.sh runs the fuzz targets of the asan build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

jobs="${KESTRAVA_JOBS:-$(nproc)}"
half=$(((jobs + 1) / 2))
seed="${KESTRAVA_SHUFFLE_SEED:-1}"
seed2="${KESTRAVA_SHUFFLE_SEED2:-7}"

configs=(asan opt)
# shellcheck source=configs.sh
source "$root/scripts/configs.sh"

# The memory available now (MB), from /proc/meminfo's MemAvailable (free memory and what the
# system can drop), else the whole memory.
available_mb() {
    local kb
    kb="$(sed -n 's/^MemAvailable:[[:space:]]*\([0-9]*\).*/\1/p' /proc/meminfo 2>/dev/null || true)"
    if [ -z "$kb" ]; then
        kb="$(sed -n 's/^MemTotal:[[:space:]]*\([0-9]*\).*/\1/p' /proc/meminfo)"
    fi
    echo $((kb / 1024))
}
# $jobs, or fewer when the memory available now does not hold that many jobs of $1 MB each.
jobs_for_memory() {
    local each="$1" fit
    fit=$(($(available_mb) / each))
    if [ "$fit" -lt 1 ]; then fit=1; fi
    if [ "$fit" -lt "$jobs" ]; then echo "$fit"; else echo "$jobs"; fi
}

# Each configuration is configured right before it builds, so its compile and link pools
# (CMakeLists.txt) are sized from the memory available when its build starts.
for c in "${configs[@]}"; do
    args="args_$c[@]"
    # A build folder made with another compiler is made again: CMake keeps its first compiler.
    want="$(printf '%s\n' "${!args}" | sed -n 's/^-DCMAKE_CXX_COMPILER=//p')"
    have="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$root/build/$c/CMakeCache.txt" 2>/dev/null || true)"
    if [ -n "$have" ] && [ "$(basename "$have")" != "$want" ]; then rm -rf "${root:?}/build/$c"; fi
    cmake -S "$root" -B "$root/build/$c" -G Ninja "${!args}"
    cmake --build "$root/build/$c" -j "$jobs"
done

# Each file and header compiles on its own, without its unity batch and its forced precompiled
# header (scripts/check_self_contained.py, on the sanitizer build's commands: the whole tree
# with the developer tools and the fuzz targets). A syntax-only compile takes up to some 0.6 GB;
# files that passed before and whose includes did not change are not compiled again.
self_contained=0
"$root/scripts/check_self_contained.py" --build "$root/build/asan" \
    --jobs "$(jobs_for_memory 640)" 2>&1 | tee "$root/build/asan/self-contained.log" ||
    self_contained=1

# A callback that writes into the frame of a test body that returned fails for certain, not by
# the luck of the stack's layout (some fifth more time in the sanitizer build).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KESTRAVA_SOURCE_DIR="$root"
# A test binary's run (or one part of it) that takes longer than this many seconds has hung: it
# is stopped and fails, so that a hang cannot stall the run.
export KESTRAVA_RUN_TIMEOUT="${KESTRAVA_RUN_TIMEOUT:-1800}"
# How many parts the sanitizer build splits each test binary into (gtest's sharding).
shards="${KESTRAVA_ASAN_SHARDS:-4}"

# Runs each line of stdin, "<part> <parts> <executable>", from the executable's folder with the
# arguments given, $half at a time: with more than one part, only that part of its tests runs
# (gtest's sharding). Logs go to $logs/<what>/ of the build named by $label. For those that fail
# it prints the failures and the end of the output, and fails when one does.
run_each() {
    local label="$1" logs="$2" what="$3"
    shift 3
    mkdir -p "$logs/$what"
    # shellcheck disable=SC2016
    xargs -d '\n' -P "$half" -I{} bash -c '
        line="$1" logs="$2" what="$3" label="$4"
        shift 4
        part="${line%% *}" rest="${line#* }"
        parts="${rest%% *}" exe="${rest#* }"
        name="$(basename "$exe")"
        if [ "$parts" -gt 1 ]; then name="$name.$part"; fi
        log="$logs/$what/$name.log"
        start=$SECONDS
        if (cd "$(dirname "$exe")" && GTEST_TOTAL_SHARDS="$parts" GTEST_SHARD_INDEX="$part" \
            timeout --kill-after=10 "$KESTRAVA_RUN_TIMEOUT" "$exe" "$@") >"$log" 2>&1; then
            echo "[$label] $what: $name passed in $((SECONDS - start)) s"
        else
            status=$?
            {
                if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
                    echo "[$label] $what: $name stopped after $KESTRAVA_RUN_TIMEOUT s" \
                        "or killed (status $status)"
                fi
                grep -B3 -A12 ": Failure$" "$log" | head -400
                grep "^benchmark error: " "$log" | head -100
                echo "..."
                tail -n 40 "$log"
                grep "^\[ RUN" "$log" | tail -n 1 | sed "s/^/last test started: /"
                echo "[$label] $what: $name FAILED (status $status): GTEST_TOTAL_SHARDS=$parts" \
                    "GTEST_SHARD_INDEX=$part $exe $* (whole output in $log)"
            } | tee "$log.failed"
            exit 1
        fi' _ {} "$logs" "$what" "$label" "$@" || {
        local status=$?
        # 123: a run failed; any other status: xargs itself stopped (a run exited with 255 or was
        # killed by a signal), so the runs after it never started.
        if [ "$status" -ne 123 ]; then
            echo "[$label] $what: xargs stopped with status $status; later runs did not start" |
                tee "$logs/$what/xargs.failed"
        fi
        return 1
    }
}

# Runs each line of stdin, "<width> <executable>", from the executable's folder in the screen
# checks' width mode, $half at a time; logs and reports go to $logs/widths/. A run fails when the
# shared checks reported (KESTRAVA_SCREEN_CHECK_REPORT is not empty), or when the binary did not
# end its run (a crash, a hang, a status other than gtest's 0 or 1); the tests' own failures,
# written for the design's width, are left in the log.
run_widths() {
    local logs="$1"
    mkdir -p "$logs/widths"
    # shellcheck disable=SC2016
    xargs -d '\n' -P "$half" -I{} bash -c '
        line="$1" logs="$2"
        width="${line%% *}" exe="${line#* }"
        name="$(basename "$exe").$width"
        log="$logs/widths/$name.log" report="$logs/widths/$name.report"
        rm -f "$report" "$report.left"
        start=$SECONDS
        status=0
        (cd "$(dirname "$exe")" && KESTRAVA_SCREEN_CHECK_WIDTH="$width" \
            KESTRAVA_SCREEN_CHECK_REPORT="$report" \
            timeout --kill-after=10 "$KESTRAVA_RUN_TIMEOUT" "$exe") >"$log" 2>&1 || status=$?
        ended=0
        if { [ "$status" -eq 0 ] || [ "$status" -eq 1 ]; } &&
            grep -q "^\[==========\] [0-9]* tests\? from .* ran\." "$log"; then
            ended=1
        fi
        if [ "$ended" -eq 1 ] && [ ! -s "$report" ]; then
            echo "[opt] widths: $name passed in $((SECONDS - start)) s"
        else
            {
                if [ "$ended" -eq 0 ]; then
                    echo "[opt] widths: $name did not end its run (status $status)"
                    tail -n 40 "$log"
                    grep "^\[ RUN" "$log" | tail -n 1 | sed "s/^/last test started: /"
                fi
                if [ -s "$report" ]; then
                    echo "[opt] widths: $name: $(grep -c "^[^ ]" "$report") report(s) of the" \
                        "screen checks:"
                    head -c 8000 "$report"
                fi
                echo "[opt] widths: $name FAILED: KESTRAVA_SCREEN_CHECK_WIDTH=$width $exe" \
                    "(whole output in $log, the reports in $report)"
            } | tee "$log.failed"
            exit 1
        fi' _ {} "$logs" || {
        local status=$?
        if [ "$status" -ne 123 ]; then
            echo "[opt] widths: xargs stopped with status $status; later runs did not start" |
                tee "$logs/widths/xargs.failed"
        fi
        return 1
    }
}

# Each executable of the arguments as "<part> <parts> <executable>" lines, in `parts` parts.
executables() {
    local parts="$1"
    shift
    for f in "$@"; do
        if [ -f "$f" ] && [ -x "$f" ]; then
            for ((k = 0; k < parts; k++)); do echo "$k $parts $f"; done
        fi
    done
}

# The optimised build: every test on its own under ctest, then every test binary whole and
# shuffled in two orders, then the screen binaries at the other widths, then every benchmark
# once. The whole output of each run is kept in build/opt/test-logs/.
opt_tests() {
    local build="$root/build/opt"
    local logs="$build/test-logs"
    local status=0
    rm -rf "$logs" "$build/Testing/Temporary/LastTestsFailed.log"
    ctest -j "$half" --output-on-failure --timeout 300 2>&1 | sed -u "s/^/[opt] /" || status=1
    executables 1 "$build"/tests/test_* |
        run_each opt "$logs" shuffled --gtest_shuffle --gtest_random_seed="$seed" || status=1
    executables 1 "$build"/tests/test_* |
        run_each opt "$logs" shuffled-again --gtest_shuffle --gtest_random_seed="$seed2" ||
        status=1
    for w in ${KESTRAVA_SCREEN_CHECK_WIDTHS-960 1440 1560 1600}; do
        for t in test_game test_common test_debug; do
            if [ -x "$build/tests/$t" ]; then echo "$w $build/tests/$t"; fi
        done
    done | run_widths "$logs" || status=1
    executables 1 "$build"/bench/bench_* |
        run_each opt "$logs" benchmark --benchmark_min_time=0 || status=1
    return $status
}

# The sanitizer build: every test binary whole and shuffled as well, in $shards parts each, so
# that the sanitizers watch each test after whatever the tests before it left behind. A
# sanitized process takes a fifth of a second to start: one per part, not one per test.
asan_tests() {
    local build="$root/build/asan"
    local logs="$build/test-logs"
    # No ctest runs here: a failure list left by one run by hand would be reported as this run's.
    rm -rf "$logs" "$build/Testing/Temporary/LastTestsFailed.log"
    executables "$shards" "$build"/tests/test_* |
        run_each asan "$logs" shuffled --gtest_shuffle --gtest_random_seed="$seed"
}

pids=()
for c in "${configs[@]}"; do
    (
        set -o pipefail
        cd "$root/build/$c"
        "${c}_tests"
    ) &
    pids+=($!)
done
failed=()
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed+=("${configs[$i]}")
done
if [ "$self_contained" -ne 0 ]; then failed+=(self-contained); fi
if [ ${#failed[@]} -gt 0 ]; then
    # What failed, again at the end, so that the last lines of a long run name it.
    if [ "$self_contained" -ne 0 ]; then
        echo "== files that do not compile on their own (build/asan/self-contained.log)"
        grep -v "^    " "$root/build/asan/self-contained.log" | head -100
    fi
    for c in "${failed[@]}"; do
        if [ "$c" = self-contained ]; then continue; fi
        if [ -f "$root/build/$c/Testing/Temporary/LastTestsFailed.log" ]; then
            sed "s/^/[$c] ctest failed: /" "$root/build/$c/Testing/Temporary/LastTestsFailed.log"
        fi
        for f in "$root/build/$c"/test-logs/*/*.failed; do
            if [ -f "$f" ]; then
                echo "== [$c] $(basename "$f" .failed)"
                head -c 12000 "$f"
            fi
        done
    done
    echo "test: tests failed in ${failed[*]}" >&2
    exit 1
fi
echo "test: every file compiles on its own; every test passed in ${configs[*]}: each on its own" \
    "(opt), every test binary whole and shuffled (seed $seed, and $seed2 in opt; asan in" \
    "$shards parts), the screen checks at the widths" \
    "${KESTRAVA_SCREEN_CHECK_WIDTHS-960 1440 1560 1600} (opt), every benchmark once"
KESTRAVA_FUZZ_BUILD="$root/build/asan" "$root/scripts/fuzz.sh"
