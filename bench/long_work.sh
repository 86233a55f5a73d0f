#!/usr/bin/env bash
# Work on the largest picture the program accepts (2^27 pixels, a JPEG of
# 16384 x 8192), one character per pixel and in blocks: time and peak memory
# in the window (offscreen) and in mozaikan-cli, side by side in one run.
#   bash bench/long_work.sh [BUILD_DIR]
set -euo pipefail
# shellcheck source=bench/figures_setup.sh
source "$(dirname "$0")/figures_setup.sh" "${1:-}"
"$build/bench/make_bench_picture" 16384 8192 big.jpg
pixels=$((16384 * 8192))

echo "| block | mozaikan-cli time | ns/pixel | peak RSS | window Work time | ns/pixel | peak RSS |"
echo "|---:|---:|---:|---:|---:|---:|---:|"
for block in 1 2 8; do
  /usr/bin/time -f "%e %M" -o cli.time \
    "$build/cli/mozaikan-cli" convert big.jpg --block "$block" --output cli.txt --seed 1
  read -r cli_s cli_kb < cli.time
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %M" -o win.time \
    "$build/bench/work_in_window" big.jpg "$block" > win.out
  read -r _ win_kb < win.time
  win_ms=$(awk '/^work_ms/ {print $2}' win.out)
  awk -v b="$block" -v cs="$cli_s" -v ck="$cli_kb" -v wm="$win_ms" -v wk="$win_kb" -v p="$pixels" \
    'BEGIN { printf "| %d | %.1f s | %.1f | %d MB | %.1f s | %.1f | %d MB |\n",
             b, cs, cs * 1e9 / p, ck / 1024, wm / 1000, wm * 1e6 / p, wk / 1024 }'
done
