#!/usr/bin/env bash
# Counting the words of a 25 MiB library and reading it, in node and in the real window,
# against `wc -w` on the same plain text.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/run.mjs" "$build" "${DOCUMENTS_RUNS:-7}"
