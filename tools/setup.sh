#!/usr/bin/env bash
# Installs what building, running and testing Mozaikan needs, on Debian 12,
# as root. Runs apt only when something is missing. --test adds what the
# tests call (tools/check_test_tools.py checks that none is left out);
# --bench adds what the speed benchmarks beside djpeg call; --list prints the
# packages instead of installing them.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache gettext
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6
  libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev fonts-ipafont-gothic qt6-image-formats-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
)
test=0 bench=0 list=0
for arg in "$@"; do
  case "$arg" in
    --test) test=1 ;;
    --bench) bench=1 ;;
    --list) list=1 ;;
  esac
done
if [ "$test" = 1 ]; then
  packages+=(
    clang libclang-rt-14-dev clang-format git
    xvfb xauth x11-utils x11-apps xdotool
    dbus at-spi2-core python3-pyatspi
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    libjpeg-turbo-progs
    dpkg-dev lintian appstream desktop-file-utils man-db zsh locales
    chromium libxml2-utils
    xterm imagemagick
  )
fi
if [ "$bench" = 1 ]; then
  packages+=(hyperfine libjpeg-turbo-progs)
fi

if [ "$list" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
