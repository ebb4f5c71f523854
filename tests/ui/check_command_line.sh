#!/usr/bin/env bash
# The calculator's command line without any display: --help and --version print and end with
# 0, and a plain start says what to do instead (the words of scripts/no-display.txt) and ends
# with 2, not with the toolkit's abort. A value given to --version and a full disk under --help
# end with 2 and say so.
# Usage: check_command_line.sh <borewise> <version> <source folder>
set -uo pipefail
program=$1 version=$2 source=$3
failures=0
check() {  # name, expected status, expected start of the output (stdout, else stderr), arguments...
  local name=$1 status=$2 start=$3
  shift 3
  local out err rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  local shown=$out
  [ "$status" -eq 0 ] || shown=$err
  if [ "$rc" -ne "$status" ] || [ "${shown#"$start"}" = "$shown" ]; then
    echo "FAIL $name: status $rc (want $status); stdout: $out; stderr: $err"
    failures=$((failures + 1))
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
guidance=$(sed -n 1p "$source/scripts/no-display.txt")
check "--version" 0 "borewise $version" --version
check "--help" 0 "Usage: borewise" --help
check "-h among the toolkit's options" 0 "Usage: borewise" -style fusion -h
check "no display" 2 "$guidance"
check "no display, a toolkit option" 2 "$guidance" -style fusion
check "--version with a value" 2 "borewise: --version takes no value" --version=3
# A full disk under --help is an error with its reason, not a silent success.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >/dev/full 2>"$work/err"
rc=$?
if [ "$rc" -ne 2 ] || ! grep -q "cannot write the output: No space left on device" "$work/err"; then
  echo "FAIL --help to a full disk: status $rc (want 2); stderr: $(cat "$work/err")"
  failures=$((failures + 1))
fi
echo "$((7 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
