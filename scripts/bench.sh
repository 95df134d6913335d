#!/usr/bin/env bash
# Builds every benchmark optimised and runs each once; extra arguments go to each benchmark.
# The benchmarks that open windows and play the login set the features' test fixtures up, so the
# build is configured with the tests; only the benchmarks are built. A benchmark that fails or
# reports an error fails the script, named, after the others ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=ON \
    -DKESTRAVA_BENCH=ON >/dev/null
mapfile -t targets < <(ninja -C "$build" -t targets all |
    sed -n 's|^bench/\(bench_[A-Za-z0-9_]*\): .*|\1|p' | sort -u)
if [ "${#targets[@]}" -eq 0 ]; then
    echo "bench.sh: no benchmark to build" >&2
    exit 1
fi
cmake --build "$build" -j "${KESTRAVA_JOBS:-$(nproc)}" --target "${targets[@]}"
# Some benchmarks read the design tables of the source tree.
export KESTRAVA_SOURCE_DIR="$root"
failed=()
for name in "${targets[@]}"; do
    "$build/bench/$name" "$@" || failed+=("$name")
done
if [ "${#failed[@]}" -gt 0 ]; then
    echo "bench.sh: failed: ${failed[*]}" >&2
    exit 1
fi
