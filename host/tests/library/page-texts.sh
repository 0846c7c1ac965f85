#!/bin/bash
# Makes library texts with the page's own code and saves each one through the host's bridge
# message and library store.  Usage: page-texts.sh NODE PAGE_DIR TEST_EXECUTABLE [COUNT] [SEED]
set -euo pipefail
node=$1
page=$2
test_executable=$3
count=${4:-3000}
seed=${5:-20250314}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$node" "$(dirname "$0")/page-library-texts.mjs" "$page" "$count" "$seed" > "$work/texts"
# Thousands of saves each flush to the device; in memory the flush costs nothing and the saves
# are the same.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
"$test_executable" "$work/texts"
