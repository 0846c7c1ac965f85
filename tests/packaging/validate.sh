#!/usr/bin/env bash
# Validates the installed desktop entry and AppStream metainfo with the tools that desktops and
# software centres themselves rely on, and checks that the metainfo announces this version.
#
# Usage: validate.sh ROOT VERSION SCREENSHOTS_DIR
set -euo pipefail
root=$1 version=$2 screenshots=$3
share=$root/usr/share
desktop=$share/applications/uz.inkharbor.writer.desktop
metainfo=$share/metainfo/uz.inkharbor.writer.metainfo.xml

source "$(dirname "$0")/common.sh"

# desktop-file-validate fails only on errors; a warning (a deprecated or misspelt key) is a fault
# here too. Hints are advice and pass.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (warning|error): ' <<<"$report"; then fail "desktop-file-validate warned"; fi

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejected the metainfo"
# The tree check also follows the metainfo's launchable to the installed launcher entry, so an
# entry renamed on one side only shows up here.
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree rejected the installed tree"

# Software centres show the first release as the installed version; it must be this one.
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -1 | sed -E 's/.*version="([^"]*)"/\1/')
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is '$newest', the build is $version"

# Software centres fetch the screenshots from the website, which publishes the files kept in the
# repository; each one named must be there, at the size the metainfo declares.
shots=$(grep -o '<image [^>]*>[^<]*</image>' "$metainfo") || fail "the metainfo has no screenshots"
while read -r image; do
  name=$(sed -E 's|.*/([^/<]+)</image>|\1|' <<<"$image")
  declared=$(sed -E 's/.*width="([0-9]+)" height="([0-9]+)".*/\1x\2/' <<<"$image")
  [ -f "$screenshots/$name" ] || fail "the screenshot $name is not in $screenshots"
  actual=$(png_size "$screenshots/$name")
  [ "$actual" = "$declared" ] || fail "$name is $actual, the metainfo says $declared"
done <<<"$shots"

# The three interface languages each name and describe the app in the launcher and the file
# type; Uzbek is written in Latin script with the turned comma (U+2018) in o‘ and g‘, never an
# ASCII apostrophe, which search and sorting treat as a different letter.
for key in 'Comment[ru]' 'Comment[uz]' 'GenericName[ru]' 'GenericName[uz]'; do
  grep -qF "$key=" "$desktop" || fail "the desktop entry has no $key"
done
mime=$share/mime/packages/uz.inkharbor.writer.xml
grep -q '<comment xml:lang="ru">' "$mime" || fail "the file type has no Russian name"
grep -q '<comment xml:lang="uz">' "$mime" || fail "the file type has no Uzbek name"
uzbek=$( { grep -E '^[A-Za-z]+\[uz\]=' "$desktop"; grep 'xml:lang="uz"' "$metainfo" "$mime"; } )
if grep -E "[OoGg]'" <<<"$uzbek"; then fail "Uzbek text uses an ASCII apostrophe for o‘ or g‘"; fi
echo "desktop entry and metainfo are valid"
