#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested.
# Idempotent and without questions; does nothing when everything is already there.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libsqlite3-dev libssl-dev
    qt6-base-dev qt6-5compat-dev libqt6sql6-sqlite qt6-translations-l10n fonts-liberation
    libqt6svg6 libgl-dev libx11-dev xvfb xauth poppler-utils imagemagick
    librsvg2-bin desktop-file-utils appstream man-db
    mdbtools-dev libglib2.0-dev clang libclang-rt-14-dev
    libpq-dev postgresql-15)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
