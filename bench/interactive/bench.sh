#!/usr/bin/env bash
# Start to the page's first render, and the size of what the page loads before it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
node "$here/first-load-size.mjs" "$build/page-dist"
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/time-to-interactive.mjs" "$build" "${RUNS:-7}"
