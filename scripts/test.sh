#!/usr/bin/env bash
# Builds the two test configurations side by side and runs every test in each:
#   asan - address and undefined-behaviour sanitizers, lightly optimised (build/asan)
#   opt  - optimised as the client ships, the value block pool on (build/opt)
# KESTRAVA_JOBS (default: the number of processors) is shared between the two.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

jobs="${KESTRAVA_JOBS:-$(nproc)}"
half=$(((jobs + 1) / 2))

# configure_build_test NAME CMAKE_ARGS...: configures build/NAME, builds it and runs its tests.
configure_build_test() {
    local build="$root/build/$1"
    shift
    cmake -S "$root" -B "$build" -G Ninja -DKESTRAVA_TESTS=ON "$@"
    cmake --build "$build" -j "$half"
    (cd "$build" && ctest -j "$half" --output-on-failure --timeout 300)
}

# run_config NAME CMAKE_ARGS...: the above in the background, its lines prefixed with NAME.
pids=()
names=()
run_config() {
    local name="$1"
    (
        set -o pipefail
        configure_build_test "$@" 2>&1 | sed -u "s/^/[$name] /"
    ) &
    pids+=($!)
    names+=("$name")
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_config asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DKESTRAVA_SANITIZE=ON
run_config opt -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_SANITIZE=OFF

failed=()
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed+=("${names[$i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "test: failed in ${failed[*]}" >&2
    exit 1
fi
echo "test: every test passed in ${names[*]}"
"$root/scripts/fuzz.sh"
