#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a short bounded time from its seeds
# in tests/fuzz/korpus/<name>/. Exits non-zero on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
total_seconds=${TESMAR_FUZZ_SECONDS:-30}
targets=()
for file in build/fuzz/tests/fuzz/fuzz_*; do
    [ -f "$file" ] && [ -x "$file" ] && targets+=("$file")
done
per_target=$((total_seconds / ${#targets[@]}))
[ "$per_target" -ge 5 ] || per_target=5
for target in "${targets[@]}"; do
    name=$(basename "$target")
    name=${name#fuzz_}
    seeds=tests/fuzz/korpus/$name
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    echo "fuzz_$name: ${per_target} s"
    # New inputs go to the scratch folder; the seeds in the tree stay as they are.
    "$target" -max_total_time="$per_target" -print_final_stats=1 -artifact_prefix="$work/" \
        "$work" "$seeds" 2>&1 | tail -n 12
    rm -rf "$work"
    trap - EXIT
done
