#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine (idempotent).
# libreoffice-calc-nogui is for the test that opens the batch tool's CSV in Calc; at-spi2-core,
# python3-pyatspi and dbus for the one that reads the running program through AT-SPI.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libbenchmark-dev locales
          xvfb xauth xdotool imagemagick poppler-utils fonts-liberation fonts-dejavu-core
          desktop-file-utils dpkg-dev file lintian appstream man-db
          libreoffice-calc-nogui at-spi2-core python3-pyatspi dbus)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A real comma locale, so that any use of the C library's locale-dependent number routines
# shows up in the comma-locale test runs.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
