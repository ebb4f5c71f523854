#!/usr/bin/env bash
# Resident memory of the running calculator (target: below 80 MB): starts build/ui/borewise,
# waits until the window is up and idle, and reads the peak (VmHWM) and current (VmRSS)
# resident set of the process; on the offscreen platform and, where xvfb-run is installed, on an
# X server (Xvfb).
# Usage: bench/window_memory.sh [build folder] [seconds to wait]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
wait=${2:-4}
program=$build/ui/borewise
[ -x "$program" ] || { echo "build $program first (cmake --build $build)" >&2; exit 2; }
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

if [ "${3:-}" = "--one" ]; then
  "$program" 2>/dev/null &
  pid=$!
  sleep "$wait"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before it was measured" >&2
    exit 1
  fi
  awk '/^VmHWM|^VmRSS/ { printf "%s %.1f MB  ", $1, $2 / 1024 } END { print "" }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi

printf 'offscreen:   '
QT_QPA_PLATFORM=offscreen "$0" "$build" "$wait" --one
if command -v xvfb-run >/dev/null; then
  printf 'xcb on Xvfb: '
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$wait" --one
fi
