#!/usr/bin/env bash
# Scores Mozaikan's art (tone and shape methods) beside other character-art
# tools with `mozaikan-cli score`, on the four photos of python3-skimage, at
# the same screen width: Mozaikan's block is chosen for about 40 full-width
# columns, the others make 80 half-width ones. Writes bench/score.md.
#
#   bash bench/score_tools.sh            # as root on Debian 12
#
# MOZAIKAN_CLI names a built mozaikan-cli to use; otherwise build-release/ is
# built. Peers and photos are installed with apt when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

need=()
for p in jp2a chafa caca-utils imagemagick python3-skimage; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
cli="${MOZAIKAN_CLI:-}"
if [ -z "$cli" ]; then
  bash tools/setup.sh
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOZAIKAN_GUI=OFF \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-release -j2 --target mozaikan-cli
  cli="$root/build-release/cli/mozaikan-cli"
fi
cli=$(realpath "$cli")
photos=$(dirname "$(dpkg -L python3-skimage | grep -m1 '/skimage/data/camera.png$')")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/MSG.dll "$work/MSG.dll"
cd "$work"

results=results.csv
: > "$results"
# score PHOTO TOOL ART [ARGS]: the far and near figures, one CSV row.
score() {
  local photo=$1 tool=$2 art=$3
  shift 3
  local far near
  far=$("$cli" score "$photo.bmp" "$art" "$@" --view far)
  near=$("$cli" score "$photo.bmp" "$art" "$@" --view near)
  echo "$photo,$tool,$far,$near" | sed 's/ssim=//g; s/ fit=/,/g; s/ corr=/,/g' >> "$results"
}

for photo in astronaut camera chelsea coffee; do
  png="$photos/$photo.png"
  convert "$png" -type TrueColor "BMP3:$photo.bmp"
  width=$(identify -format '%w' "$photo.bmp")
  block=$(( (width + 20) / 40 ))
  for method in tone shape; do
    "$cli" convert "$photo.bmp" --block "$block" --seed 1 --method "$method" --output "$photo-$method.txt"
    score "$photo" "Mozaikan $method (block $block)" "$photo-$method.txt" --block "$block"
  done
  jp2a --width=80 --background=light --output="$photo-jp2a.txt" "$png"
  score "$photo" "jp2a" "$photo-jp2a.txt" --encoding utf-8
  chafa -f symbols -c none --invert --animate=off --size 80x200 "$png" > "$photo-chafa.txt"
  score "$photo" "chafa (block symbols)" "$photo-chafa.txt" --encoding utf-8
  chafa -f symbols -c none --invert --animate=off --size 80x200 --symbols ascii "$png" \
    > "$photo-chafa-ascii.txt"
  score "$photo" "chafa --symbols ascii" "$photo-chafa-ascii.txt" --encoding utf-8
  img2txt -W 80 -f utf8 "$png" > "$photo-img2txt.txt"
  score "$photo" "img2txt" "$photo-img2txt.txt" --encoding utf-8
done

out="$root/bench/score.md"
{
  echo "# How much the art looks like the photo"
  echo
  echo "\`mozaikan-cli score\` on the four photos of Debian's python3-skimage, $(date -u +%Y-%m-%d)."
  echo "Same screen width for all: Mozaikan's block gives about 40 full-width columns, the"
  echo "others make 80 half-width ones (\`jp2a --width=80 --background=light\`,"
  echo "\`chafa -f symbols -c none --invert --size 80x200\` with and without \`--symbols ascii\`,"
  echo "\`img2txt -W 80\`, its colours left out). Mozaikan's tone art with \`--seed 1\`."
  echo "Far: blur of half a line's height; near: a quarter. ssim as drawn, fit after a linear"
  echo "fit of the art's tones, corr of the half-width cells' mean tones (the same at both"
  echo "distances). Reproduce with \`bash bench/score_tools.sh\`."
  echo
  echo "| photo | art | far ssim | far fit | corr | near ssim | near fit |"
  echo "|---|---|---:|---:|---:|---:|---:|"
  awk -F, '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7 }' "$results"
  echo
  echo "## Targets of the shape method, photo by photo"
  echo
  echo "| photo | near fit above jp2a | near fit above chafa ASCII | far fit above every other tool | corr ≥ 0.95 |"
  echo "|---|---|---|---|---|"
  awk -F, '
    function mark(ok) { return ok ? "yes" : "**no**" }
    $2 ~ /^Mozaikan shape/ { shapeFar[$1] = $4; shapeNear[$1] = $7; corr[$1] = $5; order[++n] = $1 }
    $2 == "jp2a" { jp2a[$1] = $7 }
    $2 == "chafa --symbols ascii" { ascii[$1] = $7 }
    $2 !~ /^Mozaikan/ { if ($4 > best[$1]) best[$1] = $4 }
    END {
      for (i = 1; i <= n; ++i) {
        p = order[i]
        printf "| %s | %s | %s | %s (best other %s) | %s |\n", p, mark(shapeNear[p] > jp2a[p]),
          mark(shapeNear[p] > ascii[p]), mark(shapeFar[p] > best[p]), best[p], mark(corr[p] >= 0.95)
      }
    }' "$results"
  echo
  echo "Where a target is missed: camera's sky and chelsea's fur are flat or finely"
  echo "textured areas that the table's units can only approximate by mixing a few"
  echo "calm glyphs of neighbouring tones, which leaves a faint texture the SSIM sees;"
  echo "chafa draws them with blanks and block elements of exact fractions. Tried and"
  echo "measured on these photos: the tone method's straight line from brightness to"
  echo "row bent to a curve of power 1.25 (kept: far fits up to 0.12 higher), a"
  echo "linear-light mapping (better far on camera, worse elsewhere), blurs of 0.7 to"
  echo "2 lattice points (1 is best), 160 to 1000 units per cell (400 kept: +0.01 to"
  echo "+0.03 near over 160, in the time 160 took before units were passed over by"
  echo "lower bounds of their cost),"
  echo "less or no error diffusion (within 0.01)."
  echo
  echo "Measured again beside three pictures of our own (the camera darkened to a"
  echo "third, the astronaut at low contrast, a radial gradient), far fit / near fit:"
  echo "a darker curve (power 1.35 to 1.5, or a blend of the straight line and its"
  echo "square) lifts camera's far fit from 0.67 to 0.72-0.83 and the gradient's"
  echo "from 0.51 to 0.59-0.69, drawing the sky's fall of light with calm glyphs"
  echo "of a few tones, but lowers the other near fits by 0.01-0.06 and lets the dark"
  echo "picture saturate (corr 0.56 to 0.05-0.40); the straight line (power 1)"
  echo "keeps the dark picture (corr 0.85) but loses up to 0.12 far. The curve of"
  echo "1.25 stays as the balance. Spreading the curve over the rows whose units"
  echo "grow darker only (the default table's darkest rows draw no more ink than"
  echo "its row 43): dark corr 0.80, but 0.01-0.11 less far fit elsewhere. Linear"
  echo "light: 0.13-0.18 lower near, up to 0.11 lower far. A tone weight of 0.5 or"
  echo "2, half the error diffusion, or a tighter bound on the carried tone: all"
  echo "within 0.01. 220 units a cell: near +0.005-0.013, far unchanged; 400 (kept,"
  echo "on the four photos): near +0.01-0.03, far within 0.006."
  echo "A very dark photo stays very dark art by design (no stretching), where the"
  echo "table has little room between its darkest rows."
} > "$out"
cat "$out"
