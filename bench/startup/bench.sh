#!/usr/bin/env bash
# Start-up to a shown window: the app against the minimal WebKitGTK page, alternating runs,
# medians compared. Run under an X display (bench/run provides one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
runs=${RUNS:-9}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
app=() minimal=()
for _ in $(seq "$runs"); do
  minimal+=("$(bash "$here/time-to-window.sh" "Minimal WebKit" "$build/bench/minimal-webkit")")
  app+=("$(INKHARBOR_WRITER_DIR="$data" bash "$here/time-to-window.sh" "Inkharbor Writer" "$build/inkharbor-writer")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_app=$(median "${app[@]}")
m_min=$(median "${minimal[@]}")
echo "start-up to shown window: app ${m_app} ms, minimal WebKitGTK page ${m_min} ms (medians of $runs)"
awk -v a="$m_app" -v b="$m_min" 'BEGIN { printf "start-up ratio: %.2fx (target at most 1.30x)\n", a / b }'
