#!/bin/bash
# A second start on the same data directory hands its document to the first and ends; a start
# that cannot reach the first over the session bus says that the data folder is already open
# and ends with status 1, leaving the library alone. Other data directories and automation runs
# run on their own.
# Run inside dbus-run-session and xvfb-run:  second_start_test.sh WRITER_EXECUTABLE PROBE
set -u
writer=$1
probe=$2
work=$(mktemp -d)
pids=()
failures=0
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then echo "ok - $description"; else echo "not ok - $description"; failures=$((failures + 1)); fi
}

# Waits up to 60 s for a line in a file.
wait_for_line() {
  for _ in $(seq 600); do
    grep -qxF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

windows_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

wait_for_windows() {  # wait_for_windows NAME COUNT
  for _ in $(seq 600); do
    [ "$(windows_named "$1")" -eq "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

still_running() { kill -0 "$1" 2>/dev/null; }

# Waits up to 60 s for a visible window of a process, and prints its id.
window_of() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s for a process that is not a child of this shell's last job to end.
ended() {
  for _ in $(seq 100); do
    still_running "$1" || return 0
    sleep 0.1
  done
  return 1
}

# The hand-over itself, observed through the probe, which claims directories as the host does.
mkdir -p "$work/cwd"
echo '{}' > "$work/cwd/essay.writer"
"$probe" "$work/probe-data" > "$work/first.out" 2>/dev/null &
pids+=($!)
check "the first probe becomes the primary instance" wait_for_line "$work/first.out" activated
(cd "$work/cwd" && "$probe" "$work/probe-data" essay.writer > "$work/second.out" 2>/dev/null)
check "the second probe on the same directory exits 0" test $? -eq 0
check "the second probe says it handed over" grep -qxF "handed over" "$work/second.out"
check "the first probe receives the absolute document path" \
  wait_for_line "$work/first.out" "open $work/cwd/essay.writer"
"$probe" "$work/other-data" > "$work/third.out" 2>/dev/null &
pids+=($!)
check "a probe on another directory runs on its own" wait_for_line "$work/third.out" activated

# The real executable: one window per data directory.
export HOME="$work/home" INKHARBOR_WRITER_DIR="$work/writer-data"
echo '{}' > "$work/doc.writer"
library="$INKHARBOR_WRITER_DIR/writer-library.json"
mkdir -p "$INKHARBOR_WRITER_DIR"
printf '%s' '{"format":"writer.library","version":2,"documents":[],"activity":{}}' > "$library"
"$writer" > /dev/null 2>&1 &
first=$!
pids+=($first)
check "the first start shows its window" wait_for_windows "Inkharbor Writer" 1
timeout 30 "$writer" "$work/doc.writer" > /dev/null 2>&1
check "a second start with a document exits 0" test $? -eq 0
sleep 1
check "there is still one window" test "$(windows_named "Inkharbor Writer")" -eq 1
check "the first start is still running" still_running "$first"

"$writer" --automation > /dev/null 2>&1 &
automated=$!
pids+=($automated)
sleep 3
check "an automation run on the same directory is not handed over" still_running "$automated"
kill "$automated"

library_before=$(sha256sum < "$library")
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$writer" > /dev/null 2> "$work/busless.err" &
busless=$!
pids+=($busless)
dialog=$(window_of "$busless")
check "without a session bus a second start shows a message" test -n "$dialog"
check "and says on standard error that the data folder is already open" grep -qxF \
  "Inkharbor Writer is already open with this data folder: $INKHARBOR_WRITER_DIR" "$work/busless.err"
xdotool windowfocus --sync "$dialog" key Return 2>/dev/null
check "Return closes the message" ended "$busless"
wait "$busless"
check "the refused start exits with status 1" test $? -eq 1
check "the library is untouched" test "$(sha256sum < "$library")" = "$library_before"
check "the first start is still running after the refused one" still_running "$first"

INKHARBOR_WRITER_DIR="$work/other-writer-data" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  "$writer" > /dev/null 2>&1 &
other=$!
pids+=($other)
check "without a session bus a start on another data folder opens its own window" \
  wait_for_windows "Inkharbor Writer" 2
check "and keeps running" still_running "$other"

echo "$failures failed"
[ "$failures" -eq 0 ]
