#!/usr/bin/env bash
# Scores Mozaikan's art (the tone and shape methods, each with both tone
# mappings, and the shape method's pass over the whole art, with and without
# the structure up close) beside other
# character-art tools with `mozaikan-cli score`, at the same screen width:
# Mozaikan's block is chosen for about 40 full-width columns, the others make
# 80 half-width ones. On the four photos of python3-skimage and on pictures
# that stress the weak spots: night and low-key scenes, high-key ones, low
# contrast, line drawings, text, small faces and fine textures (some of
# skimage's other pictures, some made from them here with ImageMagick).
# Writes bench/score.md.
#
#   bash bench/score_tools.sh            # as root on Debian 12
#
# MOZAIKAN_CLI names a built mozaikan-cli to use; otherwise build-release/ is
# built. Peers and photos are installed with apt when missing. The figures
# go to bench/score.csv as well; PAGE_ONLY=1 makes the page again from them
# (after editing bench/score_notes.md) without scoring anything.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ -n "${PAGE_ONLY:-}" ]; then
  skip=1
else
  skip=
fi
need=()
for p in jp2a chafa caca-utils imagemagick python3-skimage; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ -z "$skip" ] && [ ${#need[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
cli="${MOZAIKAN_CLI:-}"
if [ -z "$skip" ] && [ -z "$cli" ]; then
  bash tools/setup.sh
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOZAIKAN_GUI=OFF \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-release -j2 --target mozaikan-cli
  cli="$root/build-release/cli/mozaikan-cli"
fi
[ -n "$skip" ] || cli=$(realpath "$cli")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/MSG.dll "$work/MSG.dll"
export XDG_CACHE_HOME="$work/cache"
cd "$work"

# The pictures, each a PNG for the peers and a BMP for Mozaikan and score.
picture() {  # NAME SOURCE [IMAGEMAGICK OPTIONS...]
  local name=$1 source=$2
  shift 2
  convert "$source" -background white -flatten "$@" -type TrueColor "$name.png"
  convert "$name.png" -type TrueColor "BMP3:$name.bmp"
}
make_pictures() {
  for p in astronaut camera chelsea coffee moon text page horse coins brick grass; do
    picture "$p" "$data/$p.png"
  done
  for p in rocket hubble_deep_field retina; do picture "$p" "$data/$p.jpg"; done
  picture lowkey_coffee "$data/coffee.png" -evaluate pow 2.6
  picture highkey_astronaut "$data/astronaut.png" -evaluate pow 0.35
  picture highkey_coffee "$data/coffee.png" -evaluate pow 0.3
  picture lowcon_chelsea "$data/chelsea.png" +level 38%,62%
  picture lowcon_motorcycle "$data/motorcycle_left.png" +level 40%,60%
  picture lines_horse "$data/horse.png" -colorspace gray -edge 1 -negate
  convert -size 480x360 xc:white -fill none -stroke black -strokewidth 1 \
    -draw "line 20,20 460,40" -draw "line 30,340 240,60" -draw "circle 340,220 340,300" \
    -draw "rectangle 60,200 180,320" -draw "line 250,330 470,330" -draw "line 400,30 400,200" \
    -strokewidth 2 -draw "bezier 20,150 120,60 200,250 300,120" \
    -stroke gray40 -strokewidth 1 -draw "line 60,100 200,110" drawing.png
  picture lines_drawing drawing.png
  convert "$data/astronaut.png" -crop 200x200+130+20 +repage -resize 60x60 face.png
  convert "$data/chelsea.png" -crop 200x200+120+30 +repage -resize 60x60 cat.png
  convert -size 480x300 xc:'#8a8a80' \( face.png -repage +20+30 \) \
    \( cat.png -repage +140+30 \) \( face.png -repage +260+130 \) \( cat.png -repage +380+200 \) \
    \( face.png -resize 40x40 -repage +60+200 \) \( face.png -resize 90x90 -repage +350+20 \) \
    -flatten faces.png
  picture small_faces faces.png
  made_pictures
}
# Pictures made here for the weak spots of the art up close: a printed sudoku
# lit unevenly (lines a sixth and a third of a cell wide at 40 columns), bright
# tripod legs a quarter of a cell wide on grass, a smooth sky over a hill, a
# night street, flat-colour graphics (a city in three tones, bold letters;
# a poster kept aside) and both graphics as JPEG, whose compression blurs
# their tones.
made_pictures() {
  local font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  local grid=() digits=() k=0 p w
  for i in $(seq 0 9); do
    p=$((24 + i * 48)); w=2; [ $((i % 3)) -eq 0 ] && w=4
    grid+=(-strokewidth $w -draw "line $p,24 $p,456" -draw "line 24,$p 456,$p")
  done
  for d in 5 3 0 0 7 0 0 0 0 6 0 0 1 9 5 0 0 0 0 9 8 0 0 0 0 6 0 8 0 0 0 6 0 0 0 3 4 0 0 8 0 3 \
    0 0 1 7 0 0 0 2 0 0 0 6 0 6 0 0 0 0 2 8 0 0 0 0 4 1 9 0 0 5 0 0 0 0 8 0 0 7 9; do
    [ "$d" = 0 ] || digits+=(-annotate "+$((36 + k % 9 * 48))+$((62 + k / 9 * 48))" "$d")
    k=$((k + 1))
  done
  convert -size 480x480 xc:'#f4f2ea' -stroke black -fill none "${grid[@]}" -stroke none \
    -font "$font" -pointsize 34 -fill '#202020' "${digits[@]}" \
    \( -size 480x480 -define gradient:direction=SouthEast gradient:white-'#606060' \
       \( -size 480x480 xc:white -fill '#a0a0a0' -draw "ellipse 380,150 60,200 0,360" -blur 0x40 \) \
       -compose multiply -composite \) -compose multiply -composite -blur 0x0.8 \
    -attenuate 0.3 +noise Gaussian sudoku.png
  picture sudoku sudoku.png
  convert "$data/grass.png" -resize 480x480! -evaluate multiply 0.55 \
    -stroke '#e8e8e8' -strokewidth 3 -draw "line 240,120 120,470" -draw "line 240,120 360,470" \
    -draw "line 240,120 250,475" -stroke '#101010' -draw "line 60,40 60,300" \
    -fill '#202020' -stroke none -draw "rectangle 215,90 265,125" tripod.png
  picture tripod tripod.png
  convert -size 480x360 gradient:'#9fb8d8'-'#f0f4f8' \( -size 480x360 xc:none -fill '#2a3020' \
    -draw "path 'M 0,300 C 80,240 160,280 240,250 C 320,220 400,270 480,240 L 480,360 L 0,360 Z'" \) \
    -composite sky.png
  picture sky sky.png
  convert -size 480x360 gradient:'#0a0c18'-'#202438' -fill '#30303a' \
    -draw "rectangle 40,200 120,360" -draw "rectangle 150,150 230,360" \
    -draw "rectangle 300,180 420,360" -fill '#f0d890' -draw "rectangle 60,220 70,232" \
    -draw "rectangle 90,250 100,262" -draw "rectangle 170,170 182,182" \
    -draw "rectangle 200,210 212,222" -draw "rectangle 170,260 182,272" \
    -draw "rectangle 320,200 332,212" -draw "rectangle 360,240 372,252" \
    -draw "rectangle 390,200 402,212" -fill '#e8e8f0' -draw "circle 400,70 400,95" night.png
  picture night night.png
  convert -size 480x360 xc:'#e8d8b0' -fill '#303848' -draw "rectangle 20,160 100,360" \
    -draw "rectangle 110,100 170,360" -draw "rectangle 180,200 260,360" \
    -draw "rectangle 270,60 330,360" -draw "rectangle 340,180 460,360" -fill '#a07050' \
    -draw "rectangle 0,320 480,360" -draw "circle 400,80 400,110" city.png
  picture city city.png
  convert -size 480x300 xc:'#8898a8' -font "$font" -pointsize 150 -stroke black -strokewidth 8 \
    -fill '#f0c020' -annotate +20+200 'ART' -fill '#d02040' -draw "circle 420,230 420,280" \
    -fill '#40b060' -draw "rectangle 0,260 480,300" graffiti.png
  picture graffiti graffiti.png
  convert -size 360x480 xc:'#f0e8d8' -fill '#c03030' -draw "circle 180,180 180,300" \
    -fill '#203040' -draw "rectangle 0,360 360,480" -fill '#f0e8d8' -font "$font" -pointsize 60 \
    -annotate +60+440 'SALE' poster.png
  picture poster poster.png
  for p in city poster; do
    convert "$p.png" -quality 70 "$p.jpg"
    picture "${p}_jpeg" "$p.jpg"
  done
}
photos="astronaut camera chelsea coffee"
stress="rocket hubble_deep_field lowkey_coffee highkey_astronaut highkey_coffee moon
  lowcon_chelsea lowcon_motorcycle lines_drawing lines_horse horse text page small_faces coins
  retina brick grass sudoku tripod sky night city graffiti city_jpeg poster poster_jpeg"

if [ -z "$skip" ]; then
  data=$(dirname "$(dpkg -L python3-skimage | grep -m1 '/skimage/data/camera.png$')")
  make_pictures
fi
results="$root/bench/score.csv"
[ -n "$skip" ] || : > "$results"
# score PHOTO TOOL ART [ARGS]: the far and near figures, one CSV row.
score() {
  local photo=$1 tool=$2 art=$3
  shift 3
  local far near
  far=$("$cli" score "$photo.bmp" "$art" "$@" --view far --rank)
  near=$("$cli" score "$photo.bmp" "$art" "$@" --view near)
  echo "$photo,$tool,$far,$near" | sed 's/ssim=//g; s/ fit=/,/g; s/ corr=/,/g; s/ rank=/,/g' \
    >> "$results"
}

for photo in $photos $stress; do
  [ -z "$skip" ] || break
  width=$(identify -format '%w' "$photo.bmp")
  block=$(( (width + 20) / 40 ))
  mozaikan() {  # NAME ARGS...
    local name=$1
    shift
    "$cli" convert "$photo.bmp" --block "$block" --seed 1 "$@" --output "$photo-art.txt"
    score "$photo" "$name" "$photo-art.txt" --block "$block"
  }
  mozaikan "Mozaikan tone" --method tone
  mozaikan "Mozaikan tone --tone auto" --method tone --tone auto
  mozaikan "Mozaikan shape --tone linear" --method shape --tone linear
  mozaikan "Mozaikan shape" --method shape
  mozaikan "Mozaikan shape --effort 2" --method shape --effort 2
  mozaikan "Mozaikan shape --effort 3" --method shape --effort 3
  jp2a --width=80 --background=light --output="$photo-jp2a.txt" "$photo.png"
  score "$photo" "jp2a" "$photo-jp2a.txt" --encoding utf-8
  chafa -f symbols -c none --invert --animate=off --size 80x200 "$photo.png" > "$photo-chafa.txt"
  score "$photo" "chafa (block symbols)" "$photo-chafa.txt" --encoding utf-8
  chafa -f symbols -c none --invert --animate=off --size 80x200 --symbols ascii "$photo.png" \
    > "$photo-chafa-ascii.txt"
  score "$photo" "chafa --symbols ascii" "$photo-chafa-ascii.txt" --encoding utf-8
  img2txt -W 80 -f utf8 "$photo.png" > "$photo-img2txt.txt"
  score "$photo" "img2txt" "$photo-img2txt.txt" --encoding utf-8
done

# targets NAME: one row a picture, how the art NAME meets the targets.
targets() {
  awk -F, -v art="$1" '
    function mark(ok) { return ok ? "yes" : "**no**" }
    $2 == art { far[$1] = $4; nearFit[$1] = $8; corr[$1] = $5; rank[$1] = $6
                order[++n] = $1 }
    $2 == "jp2a" { jp2a[$1] = $8 }
    $2 == "chafa --symbols ascii" { ascii[$1] = $8 }
    $2 !~ /^Mozaikan/ { if ($4 > best[$1]) best[$1] = $4 }
    END {
      for (i = 1; i <= n; ++i) {
        p = order[i]
        printf "| %s | %s | %s | %s (%s) | %s | %s |\n", p, mark(nearFit[p] > jp2a[p]),
          mark(nearFit[p] > ascii[p]), mark(far[p] > best[p]), best[p], mark(corr[p] >= 0.9),
          mark(rank[p] >= 0.95)
        met += (nearFit[p] > jp2a[p]) + (nearFit[p] > ascii[p]) + (far[p] > best[p]) \
          + (corr[p] >= 0.9) + (rank[p] >= 0.95)
      }
      printf "\n%d of %d marks met.\n", met, 5 * n
    }' "$results"
}

out="$root/bench/score.md"
{
  echo "# How much the art looks like the picture"
  echo
  echo "\`mozaikan-cli score\` on the four photos of Debian's python3-skimage and on $(echo $stress | wc -w)"
  echo "pictures that stress the weak spots, $(date -u +%Y-%m-%d) (\`bash bench/score_tools.sh\`"
  echo "makes them all and this page). Same screen width for all: Mozaikan's block gives about"
  echo "40 full-width columns, the others make 80 half-width ones (\`jp2a --width=80"
  echo "--background=light\`, \`chafa -f symbols -c none --invert --size 80x200\` with and without"
  echo "\`--symbols ascii\`, \`img2txt -W 80\`, its colours left out). Mozaikan's tone art with"
  echo "\`--seed 1\`. Far: blur of half a line's height; near: a quarter. ssim as drawn, fit after a"
  echo "linear fit of the art's tones; corr and rank, the linear and the rank correlation of the"
  echo "half-width cells' mean tones (the same at both distances)."
  echo
  echo "Pictures made here: \`lowkey_coffee\` (coffee, each tone raised to the power 2.6),"
  echo "\`highkey_*\` (power 0.35 and 0.3), \`lowcon_*\` (squeezed into the middle fifth and"
  echo "quarter of the range), \`lines_horse\` (the horse's outline), \`lines_drawing\` (lines,"
  echo "a circle and a curve of one and two pixels), \`small_faces\` (faces of 40 to 90 pixels on a"
  echo "grey ground), \`sudoku\` (a printed grid, lines a sixth and a third of a cell wide, lit"
  echo "unevenly), \`tripod\` (bright legs a quarter of a cell wide on grass), \`sky\` (a smooth sky"
  echo "over a hill), \`night\` (a night street), \`city\`, \`graffiti\` and \`poster\` (flat"
  echo "colours), \`*_jpeg\` (the same compressed as JPEG)."
  cat "$root/bench/score_notes.md"
  echo
  echo "## Targets of the shape method as it runs by default, picture by picture"
  echo
  echo "| picture | near fit above jp2a | near fit above chafa ASCII | far fit above every other tool (best other) | corr ≥ 0.90 | rank ≥ 0.95 |"
  echo "|---|---|---|---|---|---|"
  targets "Mozaikan shape"
  echo
  echo "## The same for \`--effort 2\`"
  echo
  echo "| picture | near fit above jp2a | near fit above chafa ASCII | far fit above every other tool (best other) | corr ≥ 0.90 | rank ≥ 0.95 |"
  echo "|---|---|---|---|---|---|"
  targets "Mozaikan shape --effort 2"
  echo
  echo "## The same for \`--effort 3\`"
  echo
  echo "| picture | near fit above jp2a | near fit above chafa ASCII | far fit above every other tool (best other) | corr ≥ 0.90 | rank ≥ 0.95 |"
  echo "|---|---|---|---|---|---|"
  targets "Mozaikan shape --effort 3"
  echo
  echo "## All figures"
  echo
  echo "| picture | art | far ssim | far fit | corr | rank | near ssim | near fit |"
  echo "|---|---|---:|---:|---:|---:|---:|---:|"
  awk -F, '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }' \
    "$results"
} > "$out"
cat "$out"
