#!/usr/bin/env bash
# One keystroke's recount and highlight refresh in the real editor, on a long assessed draft.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/edit-cost.mjs" "$build" "${KEYSTROKES:-200}"
