#!/usr/bin/env bash
# Runs the built fuzzers side by side for that many seconds. An input that finds a fault is left in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

export XDG_DATA_HOME=$PWD/build/fuzz/data QT_LOGGING_RULES=app=false
runs=()
for seeds in tests/fuzz/seeds/*; do
    name=${seeds##*/}
    mkdir -p "build/fuzz/$name"
    "build/sanitize/fuzz_$name" "build/fuzz/$name" "$seeds" -max_total_time="$1" -timeout=10 -verbosity=0 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" 2> >(sed "s/^/$name: /" >&2) &
    runs+=($!)
done
for run in "${runs[@]}"; do wait "$run"; done
