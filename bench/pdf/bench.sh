#!/usr/bin/env bash
# Building the PDF report of a five-page assessment and the PDF of a 1,000-word essay in the
# real window, against pdf-lib alone writing the same text with the same fonts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/pdf-build.mjs" "$build" "${PDF_RUNS:-20}"
