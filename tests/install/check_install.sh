#!/usr/bin/env bash
# Installs the build below a fresh prefix and packs it with cpack, checks what both hold, has
# lintian, appstreamcli and man look at the package, and starts the installed and the unpacked
# program under Xvfb: the start-up window must show both logos, read from the installed data
# folder (nothing lies next to the installed program).
# Usage: check_install.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=com.tarvell.borewise
files=(bin/borewise bin/borewise-batch share/borewise/TarvellLogo.jpg share/borewise/OmbrixLogo.jpg
       share/borewise/user-guide.html share/applications/$id.desktop share/metainfo/$id.metainfo.xml
       share/man/man1/borewise.1.gz share/man/man1/borewise-batch.1.gz
       share/doc/borewise/copyright share/doc/borewise/changelog.Debian.gz
       share/icons/hicolor/scalable/apps/borewise.svg)
for size in 16 24 32 48 64 128 256; do files+=("share/icons/hicolor/${size}x$size/apps/borewise.png"); done

# cmake --install below a prefix of our own.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "${files[@]}"; do
  [ -s "$prefix/$f" ] || fail "cmake --install did not put $f below the prefix"
done
[ ! -e "$prefix/bin/TarvellLogo.jpg" ] || fail "pictures next to the installed program"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo not valid"
for page in borewise borewise-batch; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
"$prefix/bin/borewise-batch" --help >/dev/null || fail "installed borewise-batch does not run"

# The Debian package.
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$work"/pkg/*.deb)
listing=$(dpkg-deb -c "$deb")
for f in "${files[@]}"; do
  grep -q " \./usr/$f\$" <<<"$listing" || fail "package lacks /usr/$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6printsupport6 fonts-liberation; do
  grep -q "\b$p\b" <<<"$depends" || fail "package does not depend on $p: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q '\bxdg-utils\b' <<<"$recommends" || fail "package does not recommend xdg-utils: $recommends"
dpkg-deb -x "$deb" "$work/root"
# Hardened programs: position-independent, relocations read-only and bound at start, stack
# protectors and checked functions.
for program in borewise borewise-batch; do
  elf=$work/root/usr/bin/$program
  dynamic=$(readelf -d "$elf")
  grep -q 'BIND_NOW' <<<"$dynamic" && grep -q 'Flags:.*PIE' <<<"$dynamic" || fail "$program: not PIE with BIND_NOW"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$program: no RELRO"
  symbols=$(readelf --dyn-syms -W "$elf")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program: no stack protector"
  grep -qE '__[a-z]+_chk\b' <<<"$symbols" || fail "$program: no fortified functions"
done
# lintian finds nothing but what the package's overrides list, each with its reason.
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 \
  || { cat "$work/lintian.txt" >&2; fail "lintian"; }
grep -E '^[EW]:' "$work/lintian.txt" && fail "lintian reports errors or warnings"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"

# Both programs show the logos in their start-up window.
if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: no xvfb-run, the programs were not started"
  exit 0
fi
cat >"$work/look.sh" <<'LOOK'
#!/usr/bin/env bash
# Starts $1 and looks at its start-up window: its class must be the StartupWMClass of the
# desktop entry $3, and each logo's place must show the logo's own colour (the maker's navy, the
# parent company's teal), not white and not a message box over it.
set -euo pipefail
program=$1 shot=$2
"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Borewise$' | head -1)
[ -n "$win" ] || { echo "no start-up window"; exit 1; }
# Docks match the window to its launcher by the desktop entry's StartupWMClass.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$3")
xdotool search --class "^$wmclass\$" | grep -qx "$win" || { echo "window class is not '$wmclass'"; exit 1; }
# The share of the picture's place that shows its colour: the share of the colour within 12 %.
share() {
  convert "$shot" -crop "$1" +repage -fuzz 12% -fill white +opaque "$2" -fuzz 0 -fill black +opaque white \
    -colorspace Gray -format '%[fx:1-mean]' info:
}
# The logos' places in the 527 x 251 pixel window, their main colours and about half the share
# of the place each colour fills when the logo shows (0.19 and 0.08). The window stays two to
# three seconds; look a few times while it is up.
for _ in 1 2 3 4 5 6; do
  sleep 0.3
  import -window "$win" "$shot" 2>/dev/null || break
  seen=0
  for logo in "185x73+16+73 #1f3a68 0.09" "137x105+344+29 #0e7c7b 0.04"; do
    read -r box colour least <<<"$logo"
    awk -v s="$(share "$box" "$colour")" -v least="$least" 'BEGIN { exit !(s > least) }' && seen=$((seen + 1))
  done
  [ "$seen" -eq 2 ] && exit 0
done
echo "the start-up window did not show both logos"
exit 1
LOOK
chmod +x "$work/look.sh"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
xvfb-run -a -s "-screen 0 1024x768x24" "$work/look.sh" "$prefix/bin/borewise" "$work/installed.png" \
  "$prefix/share/applications/$id.desktop" \
  || fail "installed program: start-up window without its class or pictures"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/look.sh" "$work/root/usr/bin/borewise" "$work/unpacked.png" \
  "$work/root/usr/share/applications/$id.desktop" \
  || fail "unpacked package: start-up window without its class or pictures"
echo "installed and unpacked program show their pictures"
