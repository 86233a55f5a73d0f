#!/usr/bin/env bash
# Sets up, builds and runs every test of Mozaikan:
#   1. the release build's unit, command-line and window tests (CTest);
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. each fuzz target for a short while (FUZZ_SECONDS, default 10).
# MOZAIKAN_QUICK=1 runs only the first part.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --test || exit 1

passed=0
failed=0
# Runs CTest in a build folder and adds its counts to the totals.
run_suite() {
  local dir=$1
  shift
  local log
  log=$(mktemp)
  (cd "$dir" && env "$@" ctest --output-on-failure -j"$(nproc)" --timeout 900) 2>&1 | tee "$log"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  rm -f "$log"
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  local bad total
  bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
  total=$(echo "$line" | sed -E 's/.* tests failed out of ([0-9]+).*/\1/')
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

echo "== release build"
bash tools/build.sh build || exit 1
run_suite build

if [ "${MOZAIKAN_QUICK:-0}" != 1 ]; then
  echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
  if bash tools/build.sh build-asan -DMOZAIKAN_SANITIZE=ON -DMOZAIKAN_BENCH=OFF; then
    run_suite build-asan ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 MOZAIKAN_SANITIZED=1
  else
    failed=$((failed + 1))
  fi

  echo "== fuzzing"
  if bash tools/fuzz.sh "${FUZZ_SECONDS:-10}"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
fi

echo
echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
