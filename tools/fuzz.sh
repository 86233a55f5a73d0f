#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each one for the given
# number of seconds (default 30) on a copy of its committed seed corpus.
# A crash stops the run with the crashing input saved under build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMOZAIKAN_FUZZ=ON -DMOZAIKAN_GUI=OFF \
  -DBUILD_TESTING=OFF -DMOZAIKAN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p build-fuzz/crashes
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  work=build-fuzz/corpus/$name
  rm -rf "$work" && mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -max_len=65536 \
    -artifact_prefix="build-fuzz/crashes/${name}-" -print_final_stats=1 "$work" 2>&1 |
    grep -E '^(stat::number_of_executed_units|==|SUMMARY|Done)' || true
  if ls build-fuzz/crashes/"${name}"-* >/dev/null 2>&1; then
    echo "fuzz target $name found a crash: see build-fuzz/crashes/" >&2
    exit 1
  fi
done
echo "fuzzing: all targets ran without a crash"
