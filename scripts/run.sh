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
  cat >&2 <<'EOF'
No display found, so the calculator window cannot open here. Either
  - log in with a display (or over ssh -X) and run scripts/run.sh again, or
  - open it on a virtual screen and take a picture of it:
      xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'build/ui/borewise & sleep 4; import -window root borewise.png; kill $!'
  - or size plates without the window: build/batch/borewise-batch examples/plates.csv
EOF
  exit 2
fi
exec build/ui/borewise
