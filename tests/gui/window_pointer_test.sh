#!/usr/bin/env bash
# Drives the real window program with a real pointer and keyboard under a
# virtual X server (xdotool): on page 漢字分類, with the input line holding the
# keyboard focus, one click on column 6 of the bias legend picks class 6 (the
# focus the legend takes with that click does not move its pointer); 追加 and
# 保存 then file the unit "漢" into class 6 of "MSG.dll", and the table it
# replaced is kept as "MSG.dll.bak".
#
#   window_pointer_test.sh PROGRAM
set -euo pipefail
self="$(readlink -f "$0")"

# Places within the window's client area (pixels, as laid out).
legend_column_6=(146 38)  # the legend at 16,8 on the page; column k is 20k to 20k+19
input_line=(300 212)      # Edit4
add_button=(325 244)      # Button6, 追加
save_button=(421 244)     # Button8, 保存

if [ "${1:-}" = "--inside" ]; then
  program="$2"
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mozaikan$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area
  click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
  sleep 0.5
  click 300 100  # the picture area of page Ascii変換: the window takes the keyboard
  xdotool key --delay 100 ctrl+Next ctrl+Next ctrl+Next
  sleep 0.5
  click "${input_line[@]}"
  click "${legend_column_6[@]}"
  click "${add_button[@]}"
  cp MSG.dll before.dll
  click "${save_button[@]}"
  for _ in $(seq 1 50); do cmp -s MSG.dll before.dll || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; exit 1; }
  exit 0
fi

program="$(readlink -f "$1")"
for tool in xvfb-run xdotool iconv; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup.sh --test installs it)"; exit 1; }
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
# Row r has the density r, so that every measured unit finds its row; class
# k holds the k-th of 一 to 九.
for r in $(seq 0 100); do echo "$r,一,二,三,四,五,六,七,八,九"; done |
  iconv -f UTF-8 -t CP932 | sed 's/$/\r/' > MSG.dll
cp MSG.dll original.dll
export XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$self" --inside "$program"

cmp -s MSG.dll.bak original.dll || { echo "MSG.dll.bak is not the table replaced"; exit 1; }
# The row of 漢's density: "漢" in front of class 6 (field 8), nowhere else.
filed=$(iconv -f CP932 -t UTF-8 MSG.dll | tr -d '\r' | awk -F, '
  { for (f = 2; f <= NF; ++f) if ($f ~ /^漢/) print f - 2 }')
[ "$filed" = "6" ] || { echo "漢 filed into class ${filed:-none}, not 6"; exit 1; }
echo "the first click picked class 6"
