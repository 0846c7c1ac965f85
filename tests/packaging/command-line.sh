#!/usr/bin/env bash
# The installed programs answer --help and --version without a display, exiting 0, and each
# one's manual page names every option and environment variable its help names.
#
# Usage: command-line.sh ROOT VERSION
set -euo pipefail
root=$1 version=$2

source "$(dirname "$0")/common.sh"

# Runs a program of the package with no display to reach and answers what it printed.
without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$root/usr/bin/$1" "${@:2}" ||
    fail "$1 ${*:2} exited with status $? without a display"
}

# Every option and INKHARBOR_ variable of the help text appears in the manual page.
help_matches_manual() {
  local program=$1 help=$2 page
  page=$(gzip -dc "$root/usr/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
  while read -r name; do
    grep -qF -- "$name" <<<"$page" || fail "the manual page of $program does not mention $name"
  done < <(grep -oE -- '--[a-z][a-z-]*|INKHARBOR_[A-Z_]+' <<<"$help" | sort -u)
}

help=$(without_display inkharbor-writer --help)
[[ $help == "Usage: inkharbor-writer "* ]] || fail "inkharbor-writer --help printed: $help"
help_matches_manual inkharbor-writer "$help"
shown=$(without_display inkharbor-writer --version)
[ "$shown" = "Inkharbor Writer $version" ] || fail "inkharbor-writer --version printed: $shown"

help=$(without_display inkharbor-practice-centre --help)
[[ $help == "Usage: inkharbor-practice-centre "* ]] ||
  fail "inkharbor-practice-centre --help printed: $help"
help_matches_manual inkharbor-practice-centre "$help"
echo "both programs answer --help (and the app --version) without a display, as their manual pages say"
