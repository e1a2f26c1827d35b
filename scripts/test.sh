#!/usr/bin/env bash
# Sets up, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
QT_QPA_PLATFORM=offscreen ctest --preset debug -j "$(nproc)"
# The optimised build a packager makes, tests included: some faults show only there.
cmake --preset release-tests >/dev/null
cmake --build --preset release-tests
QT_QPA_PLATFORM=offscreen ctest --preset release-tests -j "$(nproc)"
scripts/fuzz.sh
