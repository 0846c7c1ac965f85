#!/usr/bin/env bash
# Checks the unpacked package: the programs, the icon the launcher entry names in every size, and
# the manuscript file type, recognised by name and by content and handed to the app by default.
#
# Usage: files-and-file-type.sh ROOT BUILD_DIR
set -euo pipefail
root=$1 build=$2
share=$root/usr/share
desktop=$share/applications/uz.inkharbor.writer.desktop

source "$(dirname "$0")/common.sh"

[ -x "$root/usr/bin/inkharbor-writer" ] || fail "/usr/bin/inkharbor-writer is missing or not executable"
# The practice centre ships whenever the build made it.
if [ -x "$build/inkharbor-practice-centre" ]; then
  [ -x "$root/usr/bin/inkharbor-practice-centre" ] ||
    fail "the build made the practice centre but the package lacks /usr/bin/inkharbor-practice-centre"
fi

# The icon is looked up by the name the entry gives, in the hicolor theme every desktop falls
# back to: the drawing itself, and bitmaps whose pixel size matches the folder they sit in.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "the desktop entry names no icon"
apps=$share/icons/hicolor
grep -q '<svg' "$apps/scalable/apps/$icon.svg" 2>/dev/null || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 96 128 256 512; do
  png=$apps/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
  actual=$(png_size "$png")
  [ "$actual" = ${size}x${size} ] || fail "$png is $actual pixels, not ${size}x${size}"
done

# File types and default handlers are read from the scratch root first and the machine's own
# database after it, with empty per-user settings, as a desktop session would read them after
# the package is installed.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty"
export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$scratch/empty
export XDG_CONFIG_HOME=$scratch/empty XDG_CONFIG_DIRS=$scratch/empty
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

handler=$(xdg-mime query default application/x-inkharbor-writer)
[ "$handler" = uz.inkharbor.writer.desktop ] ||
  fail "the default handler of application/x-inkharbor-writer is '$handler'"

type_of() { gio info --attributes=standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
manuscript='{
  "format": "writer.manuscript",
  "version": 2,
  "exportedAt": "2026-03-01T09:30:00.000Z",
  "document": {
    "id": "d1",
    "title": "A city worth visiting"
  }
}'
printf '%s' "$manuscript" >"$scratch/essay.writer"
printf '%s' "$manuscript" >"$scratch/ESSAY.WRITER"
# A manuscript that lost its extension, as mail attachments and downloads sometimes do.
printf '%s' "$manuscript" >"$scratch/essay"
# An ordinary JSON document, which must stay JSON although it is built the same way.
printf '{\n  "format": "something.else",\n  "version": 2\n}' >"$scratch/settings.json"

for file in essay.writer ESSAY.WRITER essay; do
  type=$(type_of "$scratch/$file")
  [ "$type" = application/x-inkharbor-writer ] || fail "$file is recognised as '$type'"
done
type=$(type_of "$scratch/settings.json")
[ "$type" = application/json ] || fail "an ordinary JSON file is recognised as '$type'"

# The file manager asks GIO, which also skips an entry whose program is not on the PATH.
default=$(PATH=$root/usr/bin:$PATH gio mime application/x-inkharbor-writer 2>&1 | sed -n 1p)
grep -q 'uz.inkharbor.writer.desktop' <<<"$default" || fail "gio answers: $default"

# Being a kind of JSON lets a file manager offer text editors too under Open With.
grep -qx 'application/x-inkharbor-writer application/json' "$share/mime/subclasses" ||
  fail "the manuscript type is not a subclass of JSON"
echo "programs, icons and the manuscript file type are in place"
