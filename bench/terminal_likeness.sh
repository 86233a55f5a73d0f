#!/usr/bin/env bash
# How much the art looks like the photo as a real terminal shows it, beside
# chafa and jp2a: each tool draws each picture in an xterm of 80 x 40 cells
# (monospace, full-width characters in IPAGothic, truecolor) under a virtual X server; the window is captured
# (xwd), cut to the art (tests/terminal/screen_rows.py) and compared with
# the photo by mozaikan-cli score --lines, from afar (a blur of half a line)
# and close up (a sixth), as luminance after a linear fit of the tones.
# Writes the table to bench/terminal_likeness.md; with --pictures also the
# side-by-side screenshot docs/terminal-side-by-side.png (on a black ground).
#
#   bash bench/terminal_likeness.sh [--pictures] [CLI]
#
# Needs xterm, Xvfb, x11-apps, chafa, jp2a, imagemagick and python3-skimage
# (the photos).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
pictures=0
[ "${1:-}" = "--pictures" ] && { pictures=1; shift; }
cli=$(readlink -f "${1:-build/cli/mozaikan-cli}")
python=/usr/bin/python3  # the system's, with skimage
skimage=$("$python" -c 'import skimage.data, os; print(os.path.dirname(skimage.data.__file__))')
readonly cols=80 rows=40 key='#ff00ff'

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
cp data/MSG.dll "$work/"
cd "$work"

# The photos this skimage has (older ones have no rocket), all as RGB: jp2a
# leaves a grey picture in the terminal's own ink.
photos=()
for p in astronaut camera chelsea coffee rocket; do
  [ -e "$skimage/$p.png" ] || continue
  convert "$skimage/$p.png" -define png:color-type=2 "$p.png"
  photos+=("$p")
done
# Pictures of our own: a dark one, flat areas and line drawing.
convert coffee.png -evaluate multiply 0.2 dark.png
convert -size 512x384 xc:'#e8e0c8' -fill '#c03020' -draw 'rectangle 40,40 220,200' \
  -fill '#2050a0' -draw 'circle 360,220 360,340' -fill '#208040' \
  -draw 'polygon 60,360 200,240 300,360' flat.png
convert -size 512x384 xc:white -stroke black -strokewidth 3 -fill none \
  -draw 'circle 256,192 256,60' -draw 'line 40,40 470,340' -draw 'rectangle 80,240 200,340' \
  -draw 'line 40,340 470,40' line.png

has_show=0
"$cli" show --help >/dev/null 2>&1 && has_show=1

# shellcheck source=tests/terminal/xterm_shot.sh
source "$root/tests/terminal/xterm_shot.sh"
# shot NAME BACKGROUND COMMAND...: the command's art captured to NAME.xwd.
shot() {
  local name=$1 ground=$2
  shift 2
  xterm_shot "$name.xwd" "$ground" "$cols" "$rows" "$@"
}

ours() {
  if [ "$has_show" = 1 ]; then
    # Fitted to the terminal as a user runs it: the art and the prompt after
    # it on one screen (art of all 40 lines would scroll its first away).
    echo "$cli" show "$1"
  else
    # The block that fits 40 units by 39 lines (the signature takes one more).
    local size w h
    size=$(identify -format '%w %h' "$1")
    w=${size% *} h=${size#* }
    local n=$(((w + 39) / 40))
    (((h + 38) / 39 > n)) && n=$(((h + 38) / 39))
    echo "$cli" convert "$1" -b "$n" --fill cell --encoding utf-8 -o -
  fi
}

table="$root/bench/terminal_likeness.md"
{
  echo "# Likeness in a real terminal (xterm 80 x 40, monospace and IPAGothic, truecolor)"
  echo
  echo "Made by \`bench/terminal_likeness.sh\`: the screenshot of each tool's art against"
  echo "the photo, luminance, SSIM after a linear fit of the tones (\`score --lines\`),"
  echo "blurred by 1/2 of a line (far) and 1/6 (close). Higher is better; 1 is the photo."
  echo "A - where the tool's art did not show (jp2a draws a dark picture as spaces)."
  echo
  echo "| picture | ours far | chafa far | jp2a far | ours close | chafa close | jp2a close | ours size | chafa size |"
  echo "|---|---|---|---|---|---|---|---|---|"
} > "$table"
for p in "${photos[@]}" dark flat line; do
  declare -A far=() close=() size=()
  for tool in ours chafa jp2a; do
    case $tool in
      ours) read -r -a command <<< "$(ours $p.png)" ;;
      chafa) command=(chafa --size ${cols}x${rows} $p.png) ;;
      jp2a) command=(jp2a --colors --width=$cols $p.png) ;;
    esac
    shot "$p-$tool" "$key" "${command[@]}"
    # A tool whose art the window does not show (jp2a draws a dark picture
    # as spaces) is marked so.
    if ! art=$("$python" "$root/tests/terminal/screen_rows.py" "$p-$tool.xwd" $cols $rows any \
      "${key#\#}" "$p-$tool.bmp" 2>/dev/null | sed -n 's/^art: //p') || [ -z "$art" ]; then
      size[$tool]='nothing shown' far[$tool]='-' close[$tool]='-'
      continue
    fi
    lines=${art#* x }
    size[$tool]=$art
    far[$tool]=$("$cli" score $p.png "$p-$tool.bmp" --lines "$lines" --view far | sed 's/.*fit=\([0-9.]*\).*/\1/')
    close[$tool]=$("$cli" score $p.png "$p-$tool.bmp" --lines "$lines" --view close | sed 's/.*fit=\([0-9.]*\).*/\1/')
  done
  echo "| $p | ${far[ours]} | ${far[chafa]} | ${far[jp2a]} | ${close[ours]} | ${close[chafa]} | ${close[jp2a]} | ${size[ours]} | ${size[chafa]} |" | tee -a "$table"
done

if [ "$pictures" = 1 ]; then
  read -r -a command <<< "$(ours astronaut.png)"
  shot side-ours black "${command[@]}"
  shot side-chafa black chafa --size ${cols}x${rows} astronaut.png
  shot side-jp2a black jp2a --colors --width=$cols astronaut.png
  convert side-ours.xwd side-chafa.xwd side-jp2a.xwd -bordercolor '#808080' -border 4 +append \
    -resize 50% +repage +dither -colors 256 "$root/docs/terminal-side-by-side.png"
fi
