#!/usr/bin/env bash
# Prints the milliseconds from starting a program to its window being visible, then ends it.
# Usage: time-to-window.sh <window title> <program> [args...]
set -u
title=$1; shift
start=$(date +%s%N)
"$@" >/dev/null 2>&1 &
pid=$!
while ! xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
  if ! kill -0 "$pid" 2>/dev/null; then echo "failed"; exit 1; fi
  sleep 0.005
done
end=$(date +%s%N)
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
echo $(((end - start) / 1000000))
