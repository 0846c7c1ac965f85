#!/usr/bin/env bash
# One centre_call round trip against a bare libcurl loop, both to a practice centre on a free
# loopback port. Usage: bench/relay/bench.sh <build-dir> [rounds]
set -euo pipefail
build=$1
rounds=${2:-500}
make -C "$build" -j2 relay-bench inkharbor-practice-centre >/dev/null
log=$(mktemp)
"$build/inkharbor-practice-centre" --port 0 >"$log" &
centre=$!
trap 'kill "$centre" 2>/dev/null; wait "$centre" 2>/dev/null; rm -f "$log"' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -n 's|^Practice centre on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$log")
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the practice centre did not start" >&2; exit 1; }
"$build/bench/relay/relay-bench" "$port" "$rounds"
