#!/usr/bin/env bash
# Process start to the start-up window painted with its logos (target: below 300 ms), measured
# over a number of runs on an X server (Xvfb) and on the offscreen platform.
# Usage: bench/splash_startup.sh [build folder] [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
program=$build/bench/borewise_splash_startup
[ -x "$program" ] || { echo "build $program first (cmake --build $build)" >&2; exit 2; }
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

if [ "${3:-}" = "--runs" ]; then
  # One series: milliseconds from fork to painted, then min, median and max.
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    t1=$("$program")
    echo $(( (t1 - t0) / 1000 ))
  done | sort -n | awk '{ us[NR] = $1 }
    END { printf "min %.1f ms, median %.1f ms, max %.1f ms (%d runs)\n",
                 us[1] / 1000, us[int((NR + 1) / 2)] / 1000, us[NR] / 1000, NR }'
  exit 0
fi

printf 'xcb on Xvfb: '
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs" --runs
printf 'offscreen:   '
QT_QPA_PLATFORM=offscreen "$0" "$build" "$runs" --runs
