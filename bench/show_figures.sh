#!/usr/bin/env bash
# The figures of mozaikan-cli show in docs/performance.md, side by side in one
# run: show of make_bench_picture's 4000 x 3000 JPEG into 80 x 40 beside
# chafa --size 80x40 on the same file (hyperfine, whole processes, both in
# full colour to /dev/null), then a 100-frame GIF (320 x 240, 40 ms a frame)
# played on a pseudo-terminal at its own frame rate, the times between frames
# as the terminal receives them.
#   bash bench/show_figures.sh [BUILD_DIR]      # RUNS=10 by default
set -euo pipefail
# shellcheck source=bench/figures_setup.sh
source "$(dirname "$0")/figures_setup.sh" "${1:-}" hyperfine chafa python3
"$build/bench/make_bench_picture" 4000 3000 large.jpg
python3 "$root/bench/make_bench_animation.py" 320 240 100 4 anim.gif
hyperfine -N --warmup 1 --runs "${RUNS:-10}" --export-markdown show.md \
  "$cli show large.jpg --size 80x40 --colour full" \
  "chafa --size 80x40 --colors full --format symbols large.jpg" \
  "$cli show anim.gif --size 80x40 --colour full" >/dev/null
cat show.md
echo
echo "| frames | asked | achieved mean | median | 95th percentile | longest | CPU of wall |"
echo "|---|---|---|---|---|---|---|"
python3 "$root/bench/show_frame_times.py" "$cli" anim.gif 40 --size 80x40
