#!/usr/bin/env bash
# Starts the real window program under a virtual X server, in a working
# folder holding the default glyph table and the sample pictures. Checks that
# the main window appears with its title and size, centred, with no error box
# beside it; saves a screenshot; closes the program.
#
#   window_xvfb_test.sh PROGRAM SOURCE_DIR SCREENSHOT
set -euo pipefail
self="$(readlink -f "$0")"

if [ "${1:-}" = "--inside" ]; then
  program="$2" shot="$3"
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  windows=""
  for _ in $(seq 1 100); do
    windows=$(xwininfo -root -tree | grep '"Mozaikan": (' || true)
    [ -n "$windows" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
    sleep 0.1
  done
  [ -n "$windows" ] || { echo "no window titled Mozaikan"; exit 1; }
  sleep 1  # let it paint
  windows=$(xwininfo -root -tree | grep '"Mozaikan": (')
  echo "$windows"
  count=$(printf '%s\n' "$windows" | wc -l)
  [ "$count" -eq 1 ] || { echo "expected the main window alone, found $count windows"; exit 1; }
  # 570 x 402 client area, centred on the 1024 x 768 screen.
  printf '%s\n' "$windows" | grep -q ' 570x402+227+183 ' || { echo "wrong size or place"; exit 1; }
  xwd -root -silent > "${shot%.*}.xwd"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
  echo "screenshot: ${shot%.*}.xwd"
  exit 0
fi

program="$(readlink -f "$1")" source="$(readlink -f "$2")" shot="$(readlink -m "$3")"
for tool in xvfb-run xwininfo xwd; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup.sh --test installs it)"; exit 1; }
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$source/data/MSG.dll" "$folder/"
for f in "$source"/data/samples/*; do [ -f "$f" ] && cp "$f" "$folder/"; done
cd "$folder"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$self" --inside "$program" "$shot"
