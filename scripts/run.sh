#!/usr/bin/env bash
# Builds the client and runs its main job headless; extra arguments go to the client.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrava
cd "$root"
exec "$build/app/kestrava" "$@"
