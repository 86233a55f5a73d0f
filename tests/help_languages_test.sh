#!/usr/bin/env bash
# The help in the user's language: mozaikan-cli --help, each command's help
# and mozaikan --help, under a Japanese locale and under C.UTF-8, line by line
# against each other; how the environment chooses the language; and the
# messages, Japanese under every locale.
#   help_languages_test.sh MOZAIKAN_CLI LOCALE_FOLDER [MOZAIKAN]
set -u
cli=$1
window=${3:-}
locpath=$(bash "$(dirname "$0")/japanese_locale.sh" "$2")
[ $? = 0 ] || { echo "SKIP: the locale ja_JP.UTF-8 can be neither found nor made"; exit 77; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run_in LOCALE_SETTINGS... -- PROGRAM ARGS...: the program's standard output in
# a clean environment of just those settings.
run_in() {
  local settings=()
  while [ "$1" != "--" ]; do settings+=("$1"); shift; done
  shift
  env -i PATH="$PATH" ${locpath:+LOCPATH="$locpath"} "${settings[@]}" "$@" 2>&1
}

# An option line: its form ("  -o, --output FILE"), then two spaces or more.
option_form='^( +(-[A-Za-z], )?--[a-z0-9-]+( [^ ]+)?)  +'

# Every help, English and Japanese, line by line: lines of commands and of
# forms are the same in both, every other line that says something is
# translated.
helps=("$cli --help")
for command in $(run_in LC_ALL=C.UTF-8 -- "$cli" --help | sed -n 's/^  mozaikan-cli \([a-z-]*\).*/\1/p'); do
  helps+=("$cli $command --help")
done
[ ${#helps[@]} -gt 3 ] || fail "mozaikan-cli --help lists no commands"
[ -n "$window" ] && helps+=("$window --help")
for help in "${helps[@]}"; do
  english=$(run_in LC_ALL=C.UTF-8 -- $help)
  japanese=$(run_in LANG=ja_JP.UTF-8 -- $help)
  name=${help##*/}
  [[ $english == "Usage: "* ]] || fail "$name in C.UTF-8 is not English: ${english%%$'\n'*}"
  [[ $japanese == "使い方: "* ]] || fail "$name in ja_JP.UTF-8 is not Japanese: ${japanese%%$'\n'*}"
  mapfile -t en <<<"$english"
  mapfile -t ja <<<"$japanese"
  [ ${#en[@]} = ${#ja[@]} ] || { fail "$name: ${#en[@]} lines in English, ${#ja[@]} in Japanese"; continue; }
  for i in "${!en[@]}"; do
    e=${en[i]} j=${ja[i]}
    if [[ -z $e || $e == "  mozaikan-cli "* ]]; then
      [[ $j == "$e" ]] || fail "$name: '$j' is not '$e'"
    elif [[ $e =~ $option_form ]]; then
      form=${BASH_REMATCH[0]}
      [[ $j == "$form"* && $j != "$e" ]] || fail "$name: '$e' became '$j'"
    else
      [[ $j != "$e" ]] || fail "$name: '$e' is not translated"
    fi
  done
done

# What chooses the language: the locale of messages (LC_ALL over LC_MESSAGES
# over LANG) and LANGUAGE's list, as GNU gettext goes by them; a locale that
# is not installed is the C locale.
cases=(
  "LANG=ja_JP.UTF-8|使い方"
  "LC_ALL=ja_JP.UTF-8|使い方"
  "LANG=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8|使い方"
  "LC_ALL=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8|Usage"
  "LANG=ja_JP.UTF-8 LANGUAGE=en|Usage"
  "LANG=ja_JP.UTF-8 LANGUAGE=fr:ja|使い方"
  "LANG=C.UTF-8 LANGUAGE=ja|使い方"
  "LANG=C LANGUAGE=ja|Usage"
  "LANG=xx_XX.UTF-8|Usage"
  "|Usage"
)
for case in "${cases[@]}"; do
  settings=${case%%|*}
  want=${case#*|}
  got=$(run_in $settings -- "$cli" --help | head -n 1)
  [[ $got == "$want: "* ]] || fail "$settings: '$got', expected $want"
done

# Messages are the program's own Japanese in every language of the help.
for settings in LC_ALL=C.UTF-8 LANG=ja_JP.UTF-8 LC_ALL=C; do
  got=$(run_in $settings -- "$cli" nosuch)
  [[ $got == "mozaikan-cli: コマンド nosuch はありません"$'\n'"使い方: mozaikan-cli COMMAND"* ]] ||
    fail "$settings: the message of an unknown command is '$got'"
done

[ $failed = 0 ] && echo "help in both languages as expected"
exit $failed
