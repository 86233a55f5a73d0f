#!/usr/bin/env bash
# The art as a real terminal shows it: an xterm of 80 x 40 cells (its
# monospace font, full-width characters in IPAGothic: with IPAGothic for
# both, xterm makes every column as wide as a full-width character) under a
# virtual X server (one already running is used), the art of a photo written to it with two colours a cell, and a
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
readonly cols=80 rows=40 block=8 key='#ff00ff'
python=/usr/bin/python3  # the system's
# The photo of 320 x 240 pixels at 8 a cell: 40 full-width units, 30 lines.
readonly art_lines=30

if [ "${1:-}" = "--inside" ]; then
  cli="$2" shot="$3"
  cat > show.sh <<INNER
printf '%s' "\$WINDOWID" > window
printf '\033[?25l\033[H\033[2J'
"$cli" convert sunset.jpg -b $block --fill cell --background dark -o - 2> errors || echo \$? > failed
touch done
sleep 60
INNER
  LC_ALL=C.UTF-8 COLORTERM=truecolor TERM=xterm-256color \
    xterm -fa monospace -fd IPAGothic -fs 11 -geometry ${cols}x${rows}+0+0 -b 0 +sb -u8 \
    -bg "$key" -fg "$key" -xrm "XTerm*cursorColor: $key" -xrm 'XTerm*directColor: true' \
    -e bash show.sh &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 200); do
    [ -e done ] && break
    kill -0 "$pid" 2>/dev/null || { echo "xterm ended before the art was shown"; exit 1; }
    sleep 0.1
  done
  [ -e done ] || { echo "the art was not shown within 20 seconds"; exit 1; }
  [ -e failed ] && { echo "convert failed: $(cat errors)"; exit 1; }
  sleep 0.5  # let it paint
  xwd -id "$(cat window)" -nobdrs -silent > "$shot"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
  exit 0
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
