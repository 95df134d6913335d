#!/usr/bin/env bash
# Instructions per message of one benchmark, counted by callgrind over its timed loop only
# (the benchmarks of bench_protocal switch collection on around it): the instructions collected
# divided by the calls of the function that handles one message.
# usage: scripts/ir_per_message.sh <benchmark binary> <benchmark name> <function> [min time]
#   scripts/ir_per_message.sh build/opt/bench/bench_protocal BM_DecodeBag1000 \
#       'MessageCodec::decode(unsigned int'
set -euo pipefail
bin=$1 name=$2 marker=$3 min_time=${4:-0.2}
out=$(mktemp /tmp/callgrind.XXXXXX)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" "$bin" \
    --benchmark_filter="^${name}\$" --benchmark_min_time="$min_time" >/dev/null 2>&1
awk -v marker="$marker" -v name="$name" '
    # Function names are given once in full, later by their number alone.
    match($0, /^c?fn=\([0-9]+\)/) {
        id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
        rest = substr($0, RLENGTH + 2)
        if (rest != "") names[id] = rest
        callee = ($0 ~ /^cfn=/) ? names[id] : ""
        next
    }
    /^calls=/ {
        if (callee != "" && index(callee, marker) > 0) { split($1, c, "="); calls += c[2] }
        callee = ""
        next
    }
    /^(summary|totals):/ { total = $2 }
    END {
        if (calls == 0) { print name ": no call of " marker > "/dev/stderr"; exit 1 }
        printf "%s: %.0f Ir per message (%d messages)\n", name, total / calls, calls
    }' "$out"
