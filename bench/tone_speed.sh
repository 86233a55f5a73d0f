#!/usr/bin/env bash
# The tone method's speed against djpeg's decoding alone, side by side in one
# hyperfine run on make_bench_picture's 4000 x 3000 colour JPEG: one
# character a pixel (block 1) and 500 columns (block 8), converted by the
# program the user starts to /dev/null. Prints each command's wall median and
# CPU mean and their ratios to djpeg's (targets: block 1 within 3 x, block 8
# within 1.2 x).
#   bash bench/tone_speed.sh [BUILD_DIR]      # RUNS=10 by default
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
for tool in hyperfine djpeg; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$root/data/MSG.dll" .
"$build/bench/make_bench_picture" 4000 3000 large.jpg
cli="$build/cli/mozaikan-cli"
out="--seed 1 --output /dev/null"
hyperfine -N --warmup 2 --runs "${RUNS:-10}" --export-json times.json \
  "djpeg -dct int -outfile /dev/null large.jpg" \
  "$cli convert large.jpg --block 1 $out" \
  "$cli convert large.jpg --block 8 $out" >/dev/null
python3 - "$build" <<'PY'
import json, sys
build = sys.argv[1]
results = json.load(open("times.json"))["results"]
def cpu(r):  # hyperfine gives the mean of user and system time
    return r["user"] + r["system"]
floor = results[0]
print("| command | wall median | CPU mean | × djpeg wall | × djpeg CPU |")
print("|---|---:|---:|---:|---:|")
for r in results:
    shown = r["command"].replace(build + "/cli/", "")
    print(f'| `{shown}` | {r["median"] * 1000:.0f} ms | {cpu(r) * 1000:.0f} ms | '
          f'{r["median"] / floor["median"]:.2f} | {cpu(r) / cpu(floor):.2f} |')
PY
