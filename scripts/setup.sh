#!/usr/bin/env bash
# Installs, idempotently, every Debian package the project needs. While another apt-get or dpkg
# holds the package manager's locks (a second command of the README started beside the first),
# it waits for them, up to KESTRAVA_APT_LOCK_WAIT seconds (default 900) in all.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config zip python3
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libsqlite3-dev libfreetype-dev fonts-wqy-microhei
    libcurl4-openssl-dev libzip-dev libpng-dev libjpeg62-turbo-dev
    protobuf-compiler libprotobuf-dev
    clang libclang-rt-14-dev
)

lock_wait="${KESTRAVA_APT_LOCK_WAIT:-900}"
deadline=$((SECONDS + lock_wait))
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# apt-get with the arguments given, run again while it fails only for a lock that another
# process holds (the dpkg front-end lock, the dpkg lock, the lists or the archives lock) and the
# wait has time left. apt-get's own lock timeout covers the dpkg locks only, not the lists lock
# of `apt-get update`, so the wait is here.
apt_get() {
    local err status holder told=0
    err="$(mktemp)"
    while true; do
        status=0
        "${sudo_cmd[@]}" apt-get "$@" 2>"$err" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q -e "Could not get lock" -e "Unable to acquire" "$err"; then
            cat "$err" >&2
            rm -f "$err"
            return "$status"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$err" >&2
            rm -f "$err"
            echo "setup: the package manager's lock was still held after $lock_wait s" \
                "(KESTRAVA_APT_LOCK_WAIT); try again once the other apt-get or dpkg has ended" >&2
            return "$status"
        fi
        if [ "$told" -eq 0 ]; then
            holder="$(grep -m1 -o "is held by process .*" "$err" || true)"
            holder="${holder%.}"
            echo "setup: waiting up to $lock_wait s for the package manager's lock, which" \
                "${holder:-another apt-get or dpkg holds}" >&2
            told=1
        fi
        sleep 2
    done
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
