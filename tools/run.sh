#!/usr/bin/env bash
# Sets up, builds and starts Mozaikan in a ready working folder (work/) that
# holds the default glyph table "MSG.dll" and the sample pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Only what this script runs: the window and the command line (whose Qt-free
# front hands what it cannot do itself to mozaikan-cli-full).
MOZAIKAN_TARGETS="mozaikan mozaikan-cli mozaikan-cli-full" bash tools/build.sh build
mkdir -p work
for f in data/MSG.dll data/samples/*; do
  [ -e "$f" ] && [ ! -e "work/$(basename "$f")" ] && cp "$f" work/
done
cd work
if [ -x ../build/app/gui/mozaikan ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec ../build/app/gui/mozaikan
fi
echo "No display is available: converting a sample with the command-line companion instead."
sample=$(ls *.bmp *.jpg 2>/dev/null | head -n 1 || true)
if [ -n "$sample" ] && [ -f MSG.dll ]; then
  ../build/cli/mozaikan-cli convert "$sample" --block 8 --output - --encoding utf-8 --seed 1
else
  ../build/cli/mozaikan-cli --help
fi
