#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; extra arguments go to each benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF \
    -DKESTRAVA_BENCH=ON >/dev/null
cmake --build "$build" -j "${KESTRAVA_JOBS:-$(nproc)}"
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] && "$b" "$@"
done
