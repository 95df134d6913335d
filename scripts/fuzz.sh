#!/usr/bin/env bash
# Builds the whole tree with clang (the client, its tests, tools and benchmarks, and the fuzz
# targets of fuzz/; libFuzzer coverage, address and undefined-behaviour sanitizers), so that
# the project is known to build with clang as well as GCC, then runs each fuzz target on its
# seed corpus for a fixed number of inputs. The corpus in the repository is only read; inputs
# the run finds go to a temporary folder. The tests of this build are not run (the test command
# runs them in its GCC builds) nor listed at build time.
# KESTRAVA_FUZZ_RUNS scales the number of inputs (default 1: the CI amount).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
scale="${KESTRAVA_FUZZ_RUNS:-1}"

# target and its inputs per run: the slow ones (a zip install, a layout) get fewer.
targets=(
    "frame_decoder 50000"
    "table_text 50000"
    "rich_markup 30000"
    "url_config 30000"
    "zip_entries 1000"
    "layout_json 3000"
)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DKESTRAVA_TESTS=ON -DKESTRAVA_BENCH=ON -DKESTRAVA_FUZZ=ON \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$build" -j "${KESTRAVA_JOBS:-$(nproc)}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
    name="${t%% *}"
    runs=$(( ${t##* } * scale ))
    mkdir -p "$work/$name"
    start=$SECONDS
    if ! "$build/fuzz/fuzz_$name" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$name/" "$work/$name" "$root/fuzz/corpus/$name" \
        >"$work/$name.log" 2>&1; then
        cat "$work/$name.log"
        echo "fuzz: $name failed; the input that failed is above (artifact under $work/$name)"
        trap - EXIT
        exit 1
    fi
    echo "fuzz: $name: $runs inputs in $(( SECONDS - start )) s"
done
