#!/bin/bash
# Benchmarks library_save and library_load of a 25 MiB library against the floors of the same
# work done by standard tools in the same run: writing the bytes with `dd conv=fsync` and
# moving them into place with `mv` (target: at most 1.3 times that), and `cat` of the file.
# The save is timed at the store, as the host's whole command (the page's message read first),
# and from the page in the real window, through the bridge and back (window-save.mjs).
#
# Usage: bench/library/bench.sh BUILD_DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
cmake --build "$build" --target library_bench inkharbor-writer > /dev/null
bench=$build/bench/library_bench

work=$(mktemp -d "$build/library-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
library="$work/library.json"
node "$root/bench/library/make_library.mjs" "$library" 26214400

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Milliseconds since an earlier $EPOCHREALTIME, read without starting a process.
elapsed_ms() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'; }

floor_save() {
  mkdir -p "$work/floor"
  for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    dd if="$library" of="$work/floor/writer-library.tmp" bs=1M conv=fsync status=none
    mv "$work/floor/writer-library.tmp" "$work/floor/writer-library.json"
    elapsed_ms "$start"
  done | median
}

floor_load() {
  for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    cat "$work/floor/writer-library.json" > /dev/null
    elapsed_ms "$start"
  done | median
}

save_ms=$("$bench" save "$work/data" "$library" "$runs")
command_ms=$("$bench" command "$work/data" "$library" "$runs")
dd_ms=$(floor_save)
load_ms=$("$bench" load "$work/data" "$library" "$runs")
cat_ms=$(floor_load)

printf 'library_save 25 MiB: %8.2f ms   dd conv=fsync + mv: %8.2f ms   ratio %.2f (target <= 1.30)\n' \
  "$save_ms" "$dd_ms" "$(awk -v a="$save_ms" -v b="$dd_ms" 'BEGIN { print a / b }')"
printf 'library_save command: %8.2f ms   dd conv=fsync + mv: %8.2f ms   ratio %.2f (target <= 1.30)\n' \
  "$command_ms" "$dd_ms" "$(awk -v a="$command_ms" -v b="$dd_ms" 'BEGIN { print a / b }')"
printf 'library_load 25 MiB: %8.2f ms   cat:                %8.2f ms   ratio %.2f\n' \
  "$load_ms" "$cat_ms" "$(awk -v a="$load_ms" -v b="$cat_ms" 'BEGIN { print a / b }')"
xvfb-run -a -s "-screen 0 1920x1080x24" node "$root/bench/library/window-save.mjs" "$build" "$library" "$runs"
