#!/usr/bin/env bash
# Builds the client and runs its main job headless; extra arguments go to the client. The client
# finds its assets from where it is, so it runs from the caller's folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/release"
jobs="${KESTRAVA_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF >/dev/null
# The build shows its progress only; its whole log (compiler notes included) is kept and shown
# when it fails.
log="$build/build.log"
if ! cmake --build "$build" -j "$jobs" --target kestrava 2>&1 | tee "$log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ { printf "\rbuilding the client %s", $1; fflush(); shown = 1 }
         END { if (shown) print "" }'; then
    cat "$log" >&2
    echo "run.sh: the build failed; its log is $log" >&2
    exit 1
fi
exec "$build/app/kestrava" "$@"
