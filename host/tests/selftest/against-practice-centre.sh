#!/usr/bin/env bash
# Runs `inkharbor-writer --selftest` against the practice centre executable on a free loopback
# port and checks the report line by line.
# Usage: against-practice-centre.sh <inkharbor-writer> <inkharbor-practice-centre>
set -euo pipefail
writer=$1
centre=$2
log=$(mktemp)
"$centre" --port 0 --queued-ms 200 --running-ms 300 >"$log" &
centre_pid=$!
trap 'kill "$centre_pid" 2>/dev/null; wait "$centre_pid" 2>/dev/null; rm -f "$log"' EXIT

port=
for _ in $(seq 100); do
  port=$(sed -n 's|^Practice centre on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$log")
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the practice centre did not start"; exit 1; }

set +e
report=$("$writer" --selftest "http://127.0.0.1:$port/api/v1")
status=$?
set -e
echo "$report"

fail() { echo "FAILED: $1"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(grep -c '^ok  ' <<<"$report")" -eq 4 ] || fail "four ok lines expected"
grep -qx 'ok   library round trip: 64 bytes, 1 backup' <<<"$report" || fail "library line"
[ "$(tail -n 1 <<<"$report")" = "selftest passed" ] || fail "verdict"

# A temporary directory that is missing or is a file fails the library check, never the run.
scratch=$(mktemp -d)
trap 'kill "$centre_pid" 2>/dev/null; wait "$centre_pid" 2>/dev/null; rm -f "$log"; rm -rf "$scratch"' EXIT
touch "$scratch/file"
for tmpdir in "$scratch/missing" "$scratch/file"; do
  set +e
  report=$(TMPDIR=$tmpdir "$writer" --selftest "http://127.0.0.1:$port/api/v1")
  status=$?
  set -e
  echo "$report"
  [ "$status" -eq 1 ] || fail "exit status $status with TMPDIR=$tmpdir"
  [ "$(grep -c '^ok  ' <<<"$report")" -eq 3 ] || fail "three ok lines expected with TMPDIR=$tmpdir"
  grep -q "^FAIL library round trip: 0 bytes, 0 backup · no temporary folder in $tmpdir: " \
    <<<"$report" || fail "library line with TMPDIR=$tmpdir"
  [ "$(tail -n 1 <<<"$report")" = "selftest FAILED" ] || fail "verdict with TMPDIR=$tmpdir"
done
[ ! -e "$scratch/missing" ] || fail "a missing TMPDIR was created"
echo "selftest against the practice centre: 3 passed, 0 failed"
