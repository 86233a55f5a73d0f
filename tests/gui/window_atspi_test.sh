#!/usr/bin/env bash
# Reads the real window program through AT-SPI, as a screen reader does: the
# program runs under a virtual X server with a D-Bus session and the
# accessibility bus, in a working folder holding the default glyph table and
# the sample pictures, and read_window_atspi.py walks every page. A D-Bus
# session already running is used as it is.
#
#   window_atspi_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
self="$(readlink -f "$0")"
here="$(dirname "$self")"
python=/usr/bin/python3  # the system's, which has pyatspi

if [ "${1:-}" = "--inside" ]; then
  program="$2"
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export NO_AT_BRIDGE=0 GTK_MODULES=
  "$program" 2> >(tee "$program_log" >&2) &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  status=0
  "$python" "$here/read_window_atspi.py" || status=$?
  kill -0 "$pid" 2>/dev/null || { echo "the program ended while it was read"; exit 1; }
  exit "$status"
fi

program="$(readlink -f "$1")" source="$(readlink -f "$2")"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/setup.sh --test installs it)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "at-spi2-core is missing (tools/setup.sh --test installs it)"; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "python3-pyatspi is missing (tools/setup.sh --test installs it)"; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$source/data/MSG.dll" "$folder/"
for f in "$source"/data/samples/*; do [ -f "$f" ] && cp "$f" "$folder/"; done
cd "$folder"
export XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder/config"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
session=(dbus-run-session --)
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && session=()
export program_log="$folder/program.log"
status=0
xvfb-run -a -s "-screen 0 1024x768x24" "${session[@]}" bash "$self" --inside "$program" || status=$?
# Once in a few runs under the sanitizers and a loaded machine, the program
# could not reach the fresh virtual server at all (it says there is no screen);
# that says nothing about what is read, so it is tried once more on a new
# server. Any other failure stands.
if [ "$status" -ne 0 ] && grep -q '画面がありません' "$program_log"; then
  echo "the program could not reach the virtual screen; trying once more on a new one"
  : >"$program_log"
  status=0
  xvfb-run -a -s "-screen 0 1024x768x24" "${session[@]}" bash "$self" --inside "$program" || status=$?
fi
exit "$status"
