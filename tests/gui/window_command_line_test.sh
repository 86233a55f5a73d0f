#!/usr/bin/env bash
# The window program on a terminal: --help and --version answer there, and
# without a screen it says so in one line and exits 1 instead of aborting.
#
#   window_command_line_test.sh PROGRAM
set -uo pipefail
program="$1"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "FAIL: $*"; cat "$out" "$err"; exit 1; }

# run EXPECTED_STATUS ENV... -- ARGS...: runs the program with that environment.
run() {
  local want=$1
  shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${envs[@]}" "$program" "$@" \
    >"$out" 2>"$err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "mozaikan $* ${envs[*]}: exit $got, expected $want"
}

# (In English here; help_languages_test.sh has it in Japanese too.)
for flag in --help -h; do
  run 0 LC_ALL=C.UTF-8 LANGUAGE= -- "$flag"
  grep -q '^Usage: mozaikan' "$out" || fail "$flag: no usage line"
  grep -q -- '--version' "$out" || fail "$flag: --version not described"
  [ ! -s "$err" ] || fail "$flag: wrote to standard error"
done
for flag in --version -V; do
  run 0 -- "$flag"
  grep -qE '^mozaikan [0-9]+\.[0-9]+' "$out" || fail "$flag: no version"
done

# No screen: no DISPLAY at all, and a DISPLAY that nothing answers.
for display in "" "DISPLAY=:97"; do
  run 1 ${display:+"$display"} --
  [ ! -s "$out" ] || fail "no screen ($display): wrote to standard output"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "no screen ($display): expected one line"
  grep -q '画面がありません' "$err" || fail "no screen ($display): message"
done
echo "ok"
