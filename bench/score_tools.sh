#!/usr/bin/env bash
# Scores Mozaikan's art (the tone and shape methods, each with both tone
# mappings, and the shape method's pass over the whole art) beside other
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
}
photos="astronaut camera chelsea coffee"
stress="rocket hubble_deep_field lowkey_coffee highkey_astronaut highkey_coffee moon
  lowcon_chelsea lowcon_motorcycle lines_drawing lines_horse horse text page small_faces coins
  retina brick grass"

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
  echo "grey ground)."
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
  echo "## All figures"
  echo
  echo "| picture | art | far ssim | far fit | corr | rank | near ssim | near fit |"
  echo "|---|---|---:|---:|---:|---:|---:|---:|"
  awk -F, '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }' \
    "$results"
} > "$out"
cat "$out"
