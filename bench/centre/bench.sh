#!/usr/bin/env bash
# The practice centre's feedback against real learner writing (see centre_bench.cpp), read at
# run time from the shared evaluation data beside the repository.
# Usage: bench/centre/bench.sh <build-dir> [--details FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
shift
data=${LEARNER_WRITING:-$root/../shared/data/learner-writing}
if [ ! -d "$data" ]; then
  echo "bench/centre: no learner writing at $data (set LEARNER_WRITING); not measured"
  exit 0
fi
cmake --build "$build" --target centre_bench >/dev/null
"$build/bench/centre/centre_bench" "$data" "$@"
