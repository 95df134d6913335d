#!/usr/bin/env bash
# Runs each fuzz target of fuzz/ on its seed corpus for a fixed number of inputs. The targets
# are those of the clang build of scripts/configs.sh (libFuzzer coverage, address and
# undefined-behaviour sanitizers), made here in build/fuzz, or in KESTRAVA_FUZZ_BUILD when set
# (the test command points it at its asan build, which is that configuration). The corpus in
# the repository is only read; inputs the run finds go to a temporary folder.
# KESTRAVA_FUZZ_RUNS scales the number of inputs (default 1: the CI amount).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTRAVA_FUZZ_BUILD:-$root/build/fuzz}"
scale="${KESTRAVA_FUZZ_RUNS:-1}"

# target and its inputs per run: the slow ones (a zip install, a layout) get fewer.
targets=(
    "frame_decoder 50000"
    "table_text 50000"
    "rich_markup 30000"
    "url_config 30000"
    "zip_entries 1000"
    "layout_json 3000"
    "event_text 30000"
)

# shellcheck source=configs.sh
source "$root/scripts/configs.sh"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "${args_asan[@]}" >/dev/null
names=()
for t in "${targets[@]}"; do names+=("fuzz_${t%% *}"); done
cmake --build "$build" -j "${KESTRAVA_JOBS:-$(nproc)}" --target "${names[@]}"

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
