#!/usr/bin/env bash
# Opens a manuscript the way a file manager does, through the desktop's default handler, on a
# virtual display with its own session bus, and checks that the installed program starts with the
# file's path and shows its window under the class the launcher entry promises.
#
# Usage: launch.sh ROOT
set -euo pipefail
root=$1
share=$root/usr/share
desktop=$share/applications/uz.inkharbor.writer.desktop

source "$(dirname "$0")/common.sh"

# GIO appends the file to a command line that forgets to ask for it, but other launchers do not;
# the entry itself must hand over a local path (%f), since the program opens only existing files.
grep -Eq '^Exec=inkharbor-writer %[fF]$' "$desktop" ||
  fail "the entry's command line does not take the file: $(grep '^Exec=' "$desktop")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{home,config,cache,data,empty}
# A space in the name proves the launcher hands the path over as one argument.
manuscript="$scratch/My essay.writer"
printf '{\n  "format": "writer.manuscript",\n  "version": 2,\n  "exportedAt": "2026-03-01T09:30:00.000Z",\n  "document": {\n    "id": "d1",\n    "title": "A city worth visiting"\n  }\n}' >"$manuscript"

export ROOT=$root MANUSCRIPT=$manuscript
export WM_CLASS_EXPECTED=$(sed -n 's/^StartupWMClass=//p' "$desktop")
export PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$share:/usr/share
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share XDG_CONFIG_HOME=$scratch/config
export XDG_CONFIG_DIRS=$scratch/empty XDG_CACHE_HOME=$scratch/cache INKHARBOR_WRITER_DIR=$scratch/data
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash -c '
  set -uo pipefail
  fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
  gio open "$MANUSCRIPT" || fail "gio could not open the manuscript"

  window=""
  for _ in $(seq 80); do
    window=$(xdotool search --onlyvisible --name "^Inkharbor Writer\$" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.25
  done
  [ -n "$window" ] || fail "no visible window called Inkharbor Writer appeared within 20 seconds"
  pid=$(xdotool getwindowpid "$window") || fail "the window names no process"

  exe=$(readlink "/proc/$pid/exe")
  [ "$exe" = "$ROOT/usr/bin/inkharbor-writer" ] || fail "the window belongs to $exe"
  mapfile -d "" -t argv <"/proc/$pid/cmdline"
  [ "${#argv[@]}" -eq 2 ] && [ "${argv[1]}" = "$MANUSCRIPT" ] ||
    fail "the program was started as: ${argv[*]}"

  # Docks match windows to launcher entries by this class on X11.
  class=$(xprop -id "$window" WM_CLASS)
  grep -q "\"$WM_CLASS_EXPECTED\"" <<<"$class" ||
    fail "the window class is $class, the entry expects \"$WM_CLASS_EXPECTED\""

  kill "$pid"
  echo "the installed program opened the manuscript in a visible window"
'
