#!/usr/bin/env bash
# Builds the two test configurations and runs every test in each:
#   asan - address and undefined-behaviour sanitizers, lightly optimised, line tables (build/asan)
#   opt  - optimised as the client ships, the value block pool on (build/opt)
# The builds take KESTRAVA_JOBS jobs (default: the number of processors) one after the other;
# the two test runs then share them side by side.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

jobs="${KESTRAVA_JOBS:-$(nproc)}"
half=$(((jobs + 1) / 2))

configs=(asan opt)
args_asan=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
    -DKESTRAVA_SANITIZE=ON)
args_opt=(-DCMAKE_BUILD_TYPE=Release -DKESTRAVA_SANITIZE=OFF)

for c in "${configs[@]}"; do
    args="args_$c[@]"
    cmake -S "$root" -B "$root/build/$c" -G Ninja -DKESTRAVA_TESTS=ON "${!args}"
    cmake --build "$root/build/$c" -j "$jobs"
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for c in "${configs[@]}"; do
    (
        set -o pipefail
        cd "$root/build/$c"
        ctest -j "$half" --output-on-failure --timeout 300 2>&1 | sed -u "s/^/[$c] /"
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
echo "test: every test passed in ${configs[*]}"
"$root/scripts/fuzz.sh"
