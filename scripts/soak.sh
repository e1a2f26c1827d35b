#!/usr/bin/env bash
# The long soak: every operation of the library in a random run against a shadow model, each
# step checked against the model (messages, every row, every counter), for a developer's hour.
#
#   scripts/soak.sh [--steps N] [--seed S] [--level core|gui] [--engine sqlite|postgresql]
#                   [--kills] [--kill-count N] [--write-failures] [--trace]
#
#   --steps N         steps to run (20000 when not given)
#   --seed S          the run's seed; the same seed gives the same run (a new one when not given)
#   --level           core: through the core's operations (the only level so far)
#   --engine          sqlite (the only engine so far)
#   --kills           the steps in a child process killed at random moments (--kill-count N,
#                     one for every 40 steps when not given)
#   --write-failures  some steps under a file-size limit or on a full disk (the full disk needs
#                     root for its own tmpfs; without it the run says so and uses the limit)
#   --trace           every step's operation and messages
#
# Builds the soak in the optimised test tree, shows a progress line while it runs and a summary
# at its end (operations by kind, messages by number, kills survived, time). A failure names
# the seed, the step and the first differing row. Exit code 0: every step agreed with the model.
set -euo pipefail
cd "$(dirname "$0")/.."

level=core
engine=sqlite
steps=20000
args=()
while [[ $# -gt 0 ]]; do
    case "$1" in
    --steps | --seed | --kill-count | --level | --engine)
        if [[ $# -lt 2 ]]; then
            echo "soak.sh: $1 chce hodnotu" >&2
            exit 2
        fi
        case "$1" in
        --steps) steps="$2" ;;
        --level) level="$2" ;;
        --engine) engine="$2" ;;
        *) args+=("$1" "$2") ;;
        esac
        shift 2
        ;;
    --kills | --write-failures | --trace)
        args+=("$1")
        shift
        ;;
    -h | --help)
        sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "soak.sh: neznámý přepínač $1 (viz scripts/soak.sh --help)" >&2
        exit 2
        ;;
    esac
done

case "$level" in
core) ;;
gui)
    echo "soak.sh: úroveň gui (stránky a dialogy naslepo) zatím není hotová; použijte --level core." >&2
    exit 2
    ;;
*)
    echo "soak.sh: neznámá úroveň $level (core nebo gui)" >&2
    exit 2
    ;;
esac
case "$engine" in
sqlite) ;;
postgresql)
    echo "soak.sh: stroj postgresql zatím není hotový; použijte --engine sqlite." >&2
    exit 2
    ;;
*)
    echo "soak.sh: neznámý stroj $engine (sqlite nebo postgresql)" >&2
    exit 2
    ;;
esac

cmake --preset release-tests >/dev/null
cmake --build --preset release-tests --target tesmar-soak >/dev/null
exec build/release-tests/tests/soak/tesmar-soak --steps "$steps" --level "$level" \
    --engine "$engine" ${args[@]+"${args[@]}"}
