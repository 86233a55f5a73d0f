#!/usr/bin/env bash
# The tone method's speed against djpeg's decoding alone, side by side in one
# hyperfine run on make_bench_picture's 4000 x 3000 colour JPEG: one
# character a pixel (block 1) and 500 columns (block 8), converted by the
# program the user starts to /dev/null. Prints each command's wall median and
# CPU mean and their ratios to djpeg's (targets: block 1 within 3 x, block 8
# within 1.2 x).
#   bash bench/tone_speed.sh [BUILD_DIR]      # RUNS=10 by default
set -euo pipefail
# shellcheck source=bench/figures_setup.sh
source "$(dirname "$0")/figures_setup.sh" "${1:-}" hyperfine djpeg
"$build/bench/make_bench_picture" 4000 3000 large.jpg
out="--seed 1 --output /dev/null"
hyperfine -N --warmup 2 --runs "${RUNS:-10}" --export-csv times.csv \
  "djpeg -dct int -outfile /dev/null large.jpg" \
  "$cli convert large.jpg --block 1 $out" \
  "$cli convert large.jpg --block 8 $out" >/dev/null
# times.csv: command,mean,stddev,median,user,system,min,max (seconds); the
# CPU time is the mean of user and system time; djpeg's row comes first.
echo "| command | wall median | CPU mean | × djpeg wall | × djpeg CPU |"
echo "|---|---:|---:|---:|---:|"
awk -F, -v build="$build/cli/" 'NR == 1 { next }
  { cpu = $5 + $6; if (NR == 2) { wall0 = $4; cpu0 = cpu }
    command = $1; at = index(command, build)
    if (at) command = substr(command, 1, at - 1) substr(command, at + length(build))
    printf "| `%s` | %.0f ms | %.0f ms | %.2f | %.2f |\n", command, $4 * 1000, cpu * 1000,
      $4 / wall0, cpu / cpu0 }' times.csv
