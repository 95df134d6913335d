#!/usr/bin/env bash
# Builds the client and runs its main job headless; extra arguments go to the client. The client
# finds its assets from where it is, so it runs from the caller's folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/release"
jobs="${KESTRAVA_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target kestrava
exec "$build/app/kestrava" "$@"
