#!/usr/bin/env bash
# Builds the Debian package from a finished build directory, checks what its control file
# declares, and unpacks it into a scratch root laid out as dpkg lays it out on a machine. Then it
# refreshes the root's file-type and launcher caches, which on a real machine the triggers of
# shared-mime-info and desktop-file-utils do after every install.
#
# Usage: build-deb.sh CPACK BUILD_DIR WORK_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 work=$3 version=$4

source "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
if ! (cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
fi

arch=$(dpkg --print-architecture)
deb=$work/inkharbor-writer_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb") was made; the folder holds: $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = inkharbor-writer ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "the package is for '$(field Architecture)'"

# The window and the web view are what the app cannot start without; the rest of the list comes
# from the same reading of the executables, so these two standing in it show the reading worked.
depends=$(field Depends)
for needed in libgtk-3-0 libwebkit2gtk-4.1-0; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: '$depends'"
done
# Every package named must be a real Debian package; this machine has them all, since it built
# against them.
while read -r name; do
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
    fail "Depends names '$name', which is not a package installed on the machine that built it"
done < <(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//' | grep -v '^$')

# Everything must go under /usr: files elsewhere are outside what the package's prefix
# promises and collide with the administrator's own files.
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"

dpkg-deb --extract "$deb" "$work/root"
update-mime-database "$work/root/usr/share/mime"
update-desktop-database "$work/root/usr/share/applications"
echo "built and unpacked $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
