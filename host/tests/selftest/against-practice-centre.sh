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
echo "selftest against the practice centre: 1 passed, 0 failed"
