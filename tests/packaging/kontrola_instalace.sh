#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop finds there.
#   kontrola_instalace.sh BUILD_DIR
set -euo pipefail
build="$1"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
selhani=0
chyba() { echo "FAIL: $*" >&2; selhani=1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"

for program in tesmar tesmar-db tesmar-jet; do
    [ -x "$root/bin/$program" ] || chyba "bin/$program missing or not executable"
done
# Only the reader process links libmdb: a file that crashes it never takes the program down.
for program in tesmar tesmar-db; do
    ! ldd "$root/bin/$program" | grep -q 'libmdb' || chyba "$program links libmdb"
done
ldd "$root/bin/tesmar-jet" | grep -q 'libmdb' || chyba "tesmar-jet does not link libmdb"
# The installed tool finds the installed reader beside itself: the reader, not the tool,
# answers for a file that does not exist.
reader_says="$(env -u TESMAR_CTENAR_JET "$root/bin/tesmar-db" import "$dest/none.mdb" "$dest" 2>&1 || true)"
case "$reader_says" in
    *"nelze otevřít"*) ;;
    *) chyba "installed tesmar-db does not reach tesmar-jet: $reader_says" ;;
esac
"$root/bin/tesmar" --version | grep -q '^tesmar 2\.' || chyba "tesmar --version"

desktop="$root/share/applications/tesmar.desktop"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || chyba "desktop-file-validate"
    grep -qx 'Categories=Office;Database;' "$desktop" || chyba "desktop entry categories"
    grep -qx 'Icon=tesmar' "$desktop" || chyba "desktop entry icon"
    grep -qx 'Terminal=false' "$desktop" || chyba "desktop entry terminal"
    grep -q '^Name\[cs\]=' "$desktop" || chyba "desktop entry Czech name"
    exec_prog="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    [ -x "$root/bin/$exec_prog" ] || chyba "desktop entry runs $exec_prog, which is not installed"
else
    chyba "desktop entry missing"
fi

metainfo="$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)"
if [ -n "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || chyba "appstreamcli validate"
    grep -q '<launchable type="desktop-id">tesmar.desktop</launchable>' "$metainfo" \
        || chyba "metainfo launchable"
else
    chyba "metainfo missing"
fi

[ -f "$root/share/icons/hicolor/scalable/apps/tesmar.svg" ] || chyba "scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/tesmar.png"
    if [ -f "$png" ]; then
        [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || chyba "icon $size has the wrong size"
    else
        chyba "icon $size missing"
    fi
done

for page in man1/tesmar.1.gz man1/tesmar-db.1.gz man1/tesmar-jet.1.gz cs/man1/tesmar.1.gz \
            cs/man1/tesmar-db.1.gz cs/man1/tesmar-jet.1.gz; do
    file="$root/share/man/$page"
    if [ -f "$file" ]; then
        text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>&1 >/dev/null | grep -v '^$' || true)"
        [ -z "$text" ] || chyba "man $page warns: $text"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q 'tesmar' || chyba "man $page renders empty"
    else
        chyba "man page $page missing"
    fi
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/man/cs/man1/tesmar-db.1.gz" 2>/dev/null | grep -q 'PŘÍKAZY' \
    || chyba "Czech man page lost its letters"

[ -f "$root/share/doc/tesmar/copyright" ] || chyba "copyright file"
grep -q '^Upstream-Contact: .* <[^@ ]*@[^@ ]*>$' "$root/share/doc/tesmar/copyright" \
    || chyba "copyright names no contact"

# The package's control fields as CPack will write them.
cpack="$build/CPackConfig.cmake"
if [ -f "$cpack" ]; then
    kontakt="$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$cpack")"
    case "$kontakt" in
        *example*|*placeholder*|"") chyba "maintainer line is a placeholder: '$kontakt'" ;;
        *" <"*@*">") ;;
        *) chyba "maintainer line is not 'Name <address>': '$kontakt'" ;;
    esac
    grep -q '^set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ".*qt6-gtk-platformtheme | qt6-xdgdesktopportal-platformtheme' "$cpack" \
        || chyba "the desktop's file dialog is not recommended"
else
    chyba "CPackConfig.cmake missing"
fi

exit "$selhani"
