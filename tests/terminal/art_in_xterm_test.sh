#!/usr/bin/env bash
# The art as a real terminal shows it: an xterm of 80 x 40 cells (its
# monospace font, full-width characters in IPAGothic: with IPAGothic for
# both, xterm makes every column as wide as a full-width character) under a
# virtual X server (one already running is used), the art of a photo shown in
# it by mozaikan-cli show as it is by default (two colours a cell), and a
# screenshot of the window (XWD). Checks that every row of the art is exactly as
# wide as the terminal, that all of it fits the window (nothing scrolled
# away), and that the screenshot looks like the photo.
#
# The terminal's own ground and ink are one colour no cell of the art has,
# so that the art is every cell of another colour.
#
#   art_in_xterm_test.sh CLI SOURCE_DIR [SCREENSHOT]
set -euo pipefail
self="$(readlink -f "$0")"
readonly cols=80 rows=40 key='#ff00ff'
python=/usr/bin/python3  # the system's
# The photo of 320 x 240 pixels fitted to 80 columns: 8 pixels a cell, 40
# full-width units, 30 lines.
readonly art_lines=30

if [ "${1:-}" = "--inside" ]; then
  # shellcheck source=tests/terminal/xterm_shot.sh
  source "$(dirname "$self")/xterm_shot.sh"
  xterm_shot "$3" "$key" "$cols" "$rows" "$2" show sunset.jpg --background dark
  exit
fi

cli="$(readlink -f "$1")" source="$(readlink -f "$2")"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
shot="$(readlink -m "${3:-$folder/shot.xwd}")"
[ -x "$python" ] || { echo "python3 is missing (tools/setup.sh --test installs it)"; exit 1; }
for tool in xterm xwd; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup.sh --test installs it)"; exit 1; }
done
[ -n "$(fc-list IPAGothic)" ] || { echo "the font IPAGothic is missing"; exit 1; }
cp "$source/data/MSG.dll" "$source/data/samples/sunset.jpg" "$folder/"
cd "$folder"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  bash "$self" --inside "$cli" "$shot"
else
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/setup.sh --test installs it)"; exit 1; }
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$self" --inside "$cli" "$shot"
fi
echo "screenshot: $shot"

"$python" "$(dirname "$self")/screen_rows.py" "$shot" "$cols" "$rows" "$art_lines" "${key#\#}" art.bmp

# Looks like the photo: from afar and close up, after the tones are fitted.
for view in far close; do
  line=$("$cli" score sunset.jpg art.bmp --lines "$art_lines" --view "$view")
  echo "$view: $line"
  fit=$(sed -n 's/.*fit=\([0-9.-]*\).*/\1/p' <<< "$line")
  least=$([ "$view" = far ] && echo 0.90 || echo 0.60)
  awk -v f="$fit" -v l="$least" 'BEGIN { exit !(f >= l) }' ||
    { echo "the screenshot looks too little like the photo ($view: fit $fit < $least)"; exit 1; }
done
