#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each one for the given
# number of seconds (default 30) on a copy of its committed seed corpus and
# of the hostile files of tests/data/bad/ that it reads (the tests replay the
# same files). A crash stops the run with the crashing input saved under
# build-fuzz/crashes/. With --check-seeds it only checks that every hostile
# file seeds some target (the test command runs that).
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
seconds="${1:-30}"

# The hostile files a fuzz target reads, by the target's name.
bad_inputs() {
  case "$1" in
    bmp) echo tests/data/bad/*.bmp ;;
    jpeg | decode_ahead | jpeg_streamed) echo tests/data/bad/*.jpg ;;
    picture) echo tests/data/bad/*.png tests/data/bad/*.gif tests/data/bad/*.tif \
      tests/data/bad/*.webp ;;
    glyph_table | text_pane) echo tests/data/bad/*.dll ;;
    show_input) echo tests/data/bad/*.gif tests/data/bad/*.png ;;
  esac
}

# Every hostile file seeds some target: a new kind of file needs a line above.
seeded=" $(for t in fuzz/*_fuzz.cpp; do bad_inputs "$(basename "$t" _fuzz.cpp)"; done | tr '\n' ' ') "
for file in tests/data/bad/*; do
  if [[ "$seeded" != *" $file "* ]]; then
    echo "no fuzz target is seeded with $file: add it to bad_inputs in tools/fuzz.sh" >&2
    exit 1
  fi
done
if [ "$seconds" = --check-seeds ]; then
  echo "every file of tests/data/bad/ seeds a fuzz target"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMOZAIKAN_FUZZ=ON -DMOZAIKAN_GUI=OFF \
  -DBUILD_TESTING=OFF -DMOZAIKAN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p build-fuzz/crashes
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  work=build-fuzz/corpus/$name
  rm -rf "$work" && mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  for file in $(bad_inputs "$name"); do cp "$file" "$work/bad-$(basename "$file")"; done
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -max_len=65536 \
    -artifact_prefix="build-fuzz/crashes/${name}-" -print_final_stats=1 "$work" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==|SUMMARY|Done)' || true
  crashes=(build-fuzz/crashes/"${name}"-*)  # none at all under nullglob
  if [ ${#crashes[@]} -gt 0 ]; then
    echo "fuzz target $name found a crash: see build-fuzz/crashes/" >&2
    exit 1
  fi
done
echo "fuzzing: all targets ran without a crash"
