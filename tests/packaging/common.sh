# Shared by the packaging tests: how they fail, and how they read a PNG's size.

fail() { echo "FAIL: $*" >&2; exit 1; }
# A command that stops a script under `set -e` says which one it was.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# Prints WIDTHxHEIGHT of a PNG file, or fails when the file is not a PNG. The size is the two
# big-endian words at byte 16, in the header chunk that every PNG starts with.
png_size() {
  local header
  header=$(od -An -tx1 -N24 "$1" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$1 is not a PNG"
  echo "$((16#${header:32:8}))x$((16#${header:40:8}))"
}
