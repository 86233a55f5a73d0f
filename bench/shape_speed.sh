#!/usr/bin/env bash
# Times the shape method beside the tone method on the same 4000 x 3000 JPEG,
# in one run: 80 columns (--block 50) and 500 columns (--block 8), and the
# lattices alone (a 100 x 100 picture, two cells). Prints medians and the
# CPU time (user + system) of each.
#
#   bash bench/shape_speed.sh     # MOZAIKAN_CLI and MAKE_BENCH_PICTURE name built programs
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cli=$(realpath "${MOZAIKAN_CLI:-build/cli/mozaikan-cli}")
maker=$(realpath "${MAKE_BENCH_PICTURE:-build/bench/make_bench_picture}")
command -v hyperfine >/dev/null || { apt-get update && apt-get install -y --no-install-recommends hyperfine; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/MSG.dll "$work/"
# The units' shapes are stored there, not in the user's cache folder.
export XDG_CACHE_HOME="$work/cache"
cd "$work"
"$maker" 4000 3000 large.jpg
"$maker" 100 100 small.jpg
runs="${RUNS:-10}"
hyperfine -N --warmup 1 --runs "$runs" --export-json times.json \
  "$cli convert large.jpg --block 50 --seed 1 --output /dev/null" \
  "$cli convert large.jpg --block 50 --method shape --output /dev/null" \
  "$cli convert large.jpg --block 8 --seed 1 --output /dev/null" \
  "$cli convert large.jpg --block 8 --method shape --output /dev/null" \
  "$cli convert small.jpg --block 50 --seed 1 --output /dev/null" \
  "$cli convert small.jpg --block 50 --method shape --output /dev/null" >/dev/null
python3 - <<'PY'
import json
for r in json.load(open("times.json"))["results"]:
    cmd = r["command"].split("mozaikan-cli ")[1].replace(" --output /dev/null", "")
    print(f'{cmd:55s} median {r["median"]*1000:7.1f} ms   cpu {(r["user"]+r["system"])*1000:7.1f} ms')
PY
