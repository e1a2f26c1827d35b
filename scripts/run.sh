#!/usr/bin/env bash
# Sets up, builds, prepares a working folder and starts the program in it.
#   scripts/run.sh [FOLDER]        FOLDER defaults to ./work; an empty database is made
#                                  there with `tesmar-db init` when none is present.
#   TESMAR_DEMO=1 scripts/run.sh   fills a new working folder with sample data instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
folder="${1:-$root/work}"
mkdir -p "$folder"
if [ ! -e "$folder/Tesmar.mdb" ]; then
    if [ "${TESMAR_DEMO:-0}" = 1 ]; then
        build/release/tools/tesmar-db/tesmar-db demo "$folder"
    else
        build/release/tools/tesmar-db/tesmar-db init "$folder"
    fi
fi
cd "$folder"
exec "$root/build/release/tesmar"
