#!/usr/bin/env bash
# Draws a picture beside its art by the tone method and by the shape method
# (as each runs by default), at about 40 full-width columns, as the picture
# page renders them: docs/methods-side-by-side.jpg (the astronaut) and
# docs/side-by-side-*.jpg (a night scene, a line drawing, small faces); and
# the shape method's art of the camera by default beside `--effort 3`, whole
# and up close: docs/side-by-side-effort.jpg.
#
#   bash bench/side_by_side.sh     # MOZAIKAN_CLI names a built mozaikan-cli
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cli=$(realpath "${MOZAIKAN_CLI:-build/cli/mozaikan-cli}")
data=$(dirname "$(dpkg -L python3-skimage | grep -m1 '/skimage/data/camera.png$')")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/MSG.dll "$work/"
export XDG_CACHE_HOME="$work/cache"
cd "$work"

# side NAME OUT: NAME.bmp beside its two arts, each 400 pixels high.
side() {
  local name=$1 out=$2
  local block=$(( ($(identify -format '%w' "$name.bmp") + 20) / 40 ))
  "$cli" convert "$name.bmp" --block "$block" --seed 1 --output tone.txt
  "$cli" convert "$name.bmp" --block "$block" --method shape --output shape.txt
  for art in tone shape; do
    "$cli" render "$art.txt" --output "$art.png"
    convert "$art.png" -trim +repage -resize x400 "$art-small.png"
  done
  convert "$name.bmp" -resize x400 photo.png
  convert photo.png tone-small.png shape-small.png -bordercolor white -border 5x0 +append \
    -quality 85 "$root/docs/$out"
}

convert "$data/astronaut.png" -type TrueColor BMP3:astronaut.bmp
side astronaut methods-side-by-side.jpg
convert "$data/rocket.jpg" -type TrueColor BMP3:rocket.bmp
side rocket side-by-side-night.jpg
convert -size 480x360 xc:white -fill none -stroke black -strokewidth 1 \
  -draw "line 20,20 460,40" -draw "line 30,340 240,60" -draw "circle 340,220 340,300" \
  -draw "rectangle 60,200 180,320" -draw "line 250,330 470,330" -draw "line 400,30 400,200" \
  -strokewidth 2 -draw "bezier 20,150 120,60 200,250 300,120" \
  -stroke gray40 -strokewidth 1 -draw "line 60,100 200,110" -type TrueColor BMP3:lines.bmp
side lines side-by-side-lines.jpg
convert "$data/camera.png" -type TrueColor BMP3:camera.bmp
side camera side-by-side-camera.jpg

# The camera's art by shape by default and with `--effort 3`, whole (400
# pixels high) and its top left quarter up close, as rendered.
block=$(( ($(identify -format '%w' camera.bmp) + 20) / 40 ))
for effort in 1 3; do
  "$cli" convert camera.bmp --block "$block" --method shape --effort "$effort" --output "e$effort.txt"
  "$cli" render "e$effort.txt" --output "e$effort.png"
  convert "e$effort.png" -trim +repage -resize x400 "e$effort-small.png"
  convert "e$effort.png" -trim +repage -gravity NorthWest -crop 50%x50%+0+0 +repage \
    -resize x400 "e$effort-near.png"
done
convert camera.bmp -resize x400 photo.png
convert photo.png e1-small.png e3-small.png e1-near.png e3-near.png -bordercolor white \
  -border 5x0 +append -quality 85 "$root/docs/side-by-side-effort.jpg"
