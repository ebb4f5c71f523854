#!/usr/bin/env bash
# Sets up a fresh machine, builds the program and opens the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# The window needs a display; without one (a server, a container) say what to do instead of
# failing inside Qt.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # The same words as the program's own (scripts/no-display.txt), with this tree's paths.
  sed -e 's#@BOREWISE@#build/ui/borewise#' -e 's#@BOREWISE_BATCH@#build/batch/borewise-batch#' \
      -e 's#@PLATES@#examples/plates.csv#' scripts/no-display.txt >&2
  exit 2
fi
exec build/ui/borewise
