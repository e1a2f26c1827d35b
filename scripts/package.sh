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
# Debian's hardening, as a Debian build takes it: fortified functions, the stack protector,
# a read-only relocation table bound at start (relro, bindnow), position-independent code.
# CMake reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMAR_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build/package
(cd build/package && cpack -G DEB >/dev/null)
deb="$(ls build/package/tesmar_*.deb)"
echo "Built $deb"
# Errors and warnings fail the build, and so does a binary that lost the hardening (lintian
# tells that at the info level); the other notes are shown.
lintian --fail-on error,warning --display-info "$deb" | tee build/package/lintian.txt
if grep -E 'hardening-no-(bindnow|fortify-functions|relro|pie)' build/package/lintian.txt; then
    echo "The package lost Debian's hardening." >&2
    exit 1
fi
