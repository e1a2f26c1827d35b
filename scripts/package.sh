#!/usr/bin/env bash
# Builds the Debian package tesmar_<version>_<arch>.deb into build/package and checks it
# with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
for p in dpkg-dev lintian; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
        || DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$p"
done
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMAR_TESTS=OFF >/dev/null
cmake --build build/package
(cd build/package && cpack -G DEB >/dev/null)
deb="$(ls build/package/tesmar_*.deb)"
echo "Built $deb"
# Errors fail the build; warnings are shown.
lintian --fail-on error "$deb"
