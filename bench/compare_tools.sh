#!/usr/bin/env bash
# Times mozaikan-cli convert beside other character-art tools on the same
# pictures, with djpeg's decoding alone as the floor, and writes the table to
# bench/comparison.md.
#
#   bash bench/compare_tools.sh            # as root on Debian 12
#
# Peers (installed with apt when missing): jp2a, chafa, img2txt (caca-utils),
# djpeg (libjpeg-turbo-progs); hyperfine does the timing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

need=()
for p in jp2a chafa caca-utils libjpeg-turbo-progs hyperfine; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
bash tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOZAIKAN_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target mozaikan-cli make_bench_picture

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$root/build-release/cli/mozaikan-cli"
cp data/MSG.dll "$work/MSG.dll"
"$root/build-release/bench/make_bench_picture" 640 480 "$work/small.jpg"
"$root/build-release/bench/make_bench_picture" 4000 3000 "$work/large.jpg"
cd "$work"

runs="${RUNS:-10}"
results=results.csv
: > "$results"
# time NAME PICTURE COLUMNS COMMAND: one hyperfine measurement, one CSV row.
time_it() {
  local name=$1 picture=$2 columns=$3 command=$4
  hyperfine --style none --warmup 1 --runs "$runs" --export-csv one.csv "$command" >/dev/null
  # command,mean,stddev,median,user,system,min,max
  local median
  median=$(awk -F, 'NR == 2 { print $4 }' one.csv)
  echo "$picture,$columns,$name,$median" >> "$results"
}

for picture in small large; do
  file=$picture.jpg
  if [ $picture = small ]; then width=640; else width=4000; fi
  time_it "djpeg (decode only)" $picture - "djpeg -dct int -outfile /dev/null $file"
  for columns in 80 320 2000; do
    block=$((width / columns))
    [ $block -lt 1 ] && continue
    cells=$((width / block))
    time_it "mozaikan-cli convert --block $block" $picture $cells \
      "$cli convert $file --block $block --seed 1 --output /dev/null"
    time_it "jp2a --width=$columns" $picture $columns "jp2a --width=$columns --output=/dev/null $file"
    time_it "chafa -f symbols --size=${columns}x" $picture $columns \
      "chafa -f symbols --animate=off --size=${columns}x$((columns * 10)) $file > /dev/null"
    time_it "img2txt -W $columns" $picture $columns "img2txt -W $columns -f utf8 $file > /dev/null"
  done
  if [ $picture = large ]; then
    time_it "mozaikan-cli convert --block 8" $picture $((width / 8)) \
      "$cli convert $file --block 8 --seed 1 --output /dev/null"
    # The same conversion by the full program, which loads Qt at start-up.
    time_it "mozaikan-cli-full convert --block 8 (loads Qt)" $picture $((width / 8)) \
      "$cli-full convert $file --block 8 --seed 1 --output /dev/null"
  fi
  time_it "mozaikan-cli convert --block 1 (per pixel)" $picture $width \
    "$cli convert $file --block 1 --seed 1 --output /dev/null"
done

# Forty small photos: one process for all, two workers, against jp2a once per photo.
mkdir -p many art
for i in $(seq -w 1 40); do cp small.jpg "many/p$i.jpg"; done
time_it "mozaikan-cli convert 40 pictures --block 8 --jobs 2" forty 80 \
  "$cli convert many/*.jpg --block 8 --seed 1 --jobs 2 --output-dir art"
time_it "jp2a --width=80, once per picture" forty 80 \
  "for f in many/*.jpg; do jp2a --width=80 --output=/dev/null \$f; done"

out="$root/bench/comparison.md"
{
  echo "# Mozaikan beside other character-art tools"
  echo
  echo "Medians of $runs runs (hyperfine, one warm-up) on $(nproc) cores, $(date -u +%Y-%m-%d)."
  echo "Pictures: generated colour JPEGs of 640 × 480 (small) and 4000 × 3000 (large)."
  echo "Columns: characters per output line (Mozaikan's are full-width, one cell per block)."
  echo "Reproduce with \`bash bench/compare_tools.sh\`. Why the figures are what they are:"
  echo "[docs/performance.md](../docs/performance.md)."
  echo
  echo "| picture | columns | tool | median (ms) | × djpeg | × mozaikan at these columns |"
  echo "|---|---|---|---:|---:|---:|"
  awk -F, '
    { key = $1 "," $2; t[NR] = $4; p[NR] = $1; c[NR] = $2; n[NR] = $3
      if ($3 ~ /^djpeg/) floor[$1] = $4
      if ($3 ~ /^mozaikan-cli convert/) moz[$1 "," $2] = $4 }
    END {
      for (i = 1; i <= NR; ++i) {
        ratio = (p[i] in floor) ? sprintf("%.2f", t[i] / floor[p[i]]) : "-"
        k = p[i] "," c[i]
        vs = (k in moz && moz[k] > 0) ? sprintf("%.2f", t[i] / moz[k]) : "-"
        printf "| %s | %s | %s | %.1f | %s | %s |\n", p[i], c[i], n[i], t[i] * 1000, ratio, vs
      }
    }' "$results"
} > "$out"
cat "$out"
