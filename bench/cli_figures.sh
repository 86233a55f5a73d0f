#!/usr/bin/env bash
# The command line's figures of docs/performance.md, side by side in one
# hyperfine run on the pictures of make_bench_picture (4000 x 3000, and forty
# of 640 x 480), with djpeg and jp2a beside them; then the peak memory of a
# few of the same commands, one run each. Prints a Markdown table.
#   bash bench/cli_figures.sh [BUILD_DIR]      # RUNS=10 by default
set -euo pipefail
# shellcheck source=bench/figures_setup.sh
source "$(dirname "$0")/figures_setup.sh" "${1:-}" hyperfine djpeg jp2a
"$build/bench/make_bench_picture" 4000 3000 large.jpg
"$build/bench/make_bench_picture" 640 480 small.jpg
mkdir many art
for i in $(seq -w 1 40); do cp small.jpg "many/p$i.jpg"; done
out="--seed 1 --output /dev/null"
commands=(
  "djpeg -dct int -outfile /dev/null large.jpg"
  "$cli convert missing.jpg"
  "$cli-full convert missing.jpg"
  "$cli convert large.jpg --block 8 $out"
  "$cli-full convert large.jpg --block 8 $out"
  "$cli convert large.jpg --block 1 $out"
  "$cli convert large.jpg --block 50 $out"
  "jp2a --width=80 --output=/dev/null large.jpg"
  "$cli convert large.jpg --block 8 --method shape $out"
  "$cli convert large.jpg --block 50 --method shape $out"
  "$cli convert large.jpg --block 8 --method shape --effort 2 $out"
  "$cli convert large.jpg --block 50 --method shape --effort 2 $out"
  "$cli convert large.jpg --block 8 --tone auto $out"
  "$cli convert $(echo many/*.jpg) --block 8 --seed 1 --jobs 2 --output-dir art"
  "bash -c 'for f in many/*.jpg; do jp2a --width=80 --output=/dev/null \$f; done'"
)
hyperfine -N -i --warmup 1 --runs "${RUNS:-10}" --export-json times.json "${commands[@]}" >/dev/null
for command in "${commands[3]}" "${commands[5]}" "${commands[8]}" "${commands[9]}" \
  "${commands[10]}"; do
  # shellcheck disable=SC2086
  /usr/bin/time -f "%M" -o rss.kb $command
  echo "$command	$(cat rss.kb)" >> rss.txt
done
python3 - "$build" <<'PY'
import json, sys
build = sys.argv[1]
rss = dict(line.rstrip("\n").split("\t") for line in open("rss.txt"))
print("| command | wall median | CPU (user + system) | peak RSS |")
print("|---|---:|---:|---:|")
for r in json.load(open("times.json"))["results"]:
    command = r["command"]
    memory = f'{int(rss[command]) // 1024} MB' if command in rss else ""
    shown = command.replace(build + "/cli/", "").replace("many/p01.jpg many/p02.jpg", "many/*.jpg")
    shown = " ".join(w for w in shown.split() if not w.startswith("many/p"))
    print(f'| `{shown}` | {r["median"] * 1000:.0f} ms | {(r["user"] + r["system"]) * 1000:.0f} ms | {memory} |')
PY
