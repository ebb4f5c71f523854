#!/usr/bin/env bash
# Runs the calculator on its own accessibility bus (a D-Bus session under Xvfb) with a case that
# has a result, and reads it through AT-SPI (atspi_check.py). Needs at-spi2-core, python3-pyatspi,
# xvfb, xdotool and dbus (scripts/setup.sh); without pyatspi the test ends as skipped (77).
# Usage: check_atspi.sh <borewise> <source folder>
set -uo pipefail
program=$1 source=$2
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v dbus-run-session >/dev/null \
   || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP: no pyatspi, dbus-run-session or at-spi-bus-launcher"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -uo pipefail
program=$1 source=$2 work=$3
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work HOME=$work
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
sleep 1
"$program" "$source/examples/plates.csv" --row FT-301 >"$work/program.log" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvell Borewise' | head -1)
sleep 1
xdotool windowfocus --sync "$win"
/usr/bin/python3 "$source/tests/ui/atspi_check.py"
status=$?
kill $pid $bus 2>/dev/null
exit $status
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- "$work/inside.sh" "$program" "$source" "$work" 2>"$work/err"
status=$?
[ $status -eq 0 ] || grep -v "fd limit\|Activating service\|Successfully activated\|SpiRegistry" "$work/err" >&2
exit $status
