#!/usr/bin/env bash
# Installs, idempotently, every Debian package the project needs.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config zip python3
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libsqlite3-dev libfreetype-dev fonts-wqy-microhei
    libcurl4-openssl-dev libzip-dev libpng-dev libjpeg62-turbo-dev
    protobuf-compiler libprotobuf-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
