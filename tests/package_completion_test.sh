#!/usr/bin/env bash
# The bash completion of mozaikan-cli, driven as bash drives it: for each
# command line (the word under the cursor last), the exact set of words it
# offers, in a folder of pictures, texts and tables.
# The zsh completion, when zsh is installed, is checked for the option forms
# it hands to _arguments. Both are checked with the help in English and in
# Japanese, which they read.
# Usage: package_completion_test.sh COMPLETION_FOLDER FOLDER_OF_MOZAIKAN_CLI LOCALE_FOLDER
set -u
folder=$(cd "$1" && pwd)
completion=$folder/mozaikan-cli.bash
zsh_completion=$folder/_mozaikan-cli
export PATH="$(cd "$2" && pwd):$PATH"
locpath=$(bash "$(dirname "$0")/japanese_locale.sh" "$3") ||
  { echo "SKIP: the locale ja_JP.UTF-8 can be neither found nor made"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
touch sunset.jpg cat.BMP art.txt MSG.dll notes.md
mkdir sub

# line -> offered words, sorted, space-separated ("" for nothing)
cases=(
  "mozaikan-cli con|convert"
  "mozaikan-cli --h|--help"
  "mozaikan-cli convert --ta|--table"
  "mozaikan-cli convert --encoding |cp932 utf-8"
  "mozaikan-cli convert |cat.BMP sub/ sunset.jpg"
  "mozaikan-cli convert --block 4 s|sub/ sunset.jpg"
  "mozaikan-cli convert sunset.jpg --output |MSG.dll art.txt cat.BMP notes.md sub/ sunset.jpg"
  "mozaikan-cli convert --table |MSG.dll sub/"
  "mozaikan-cli convert --block |"
  "mozaikan-cli build-table --k|--kana"
  "mozaikan-cli build-table --text |art.txt sub/"
  "mozaikan-cli render |art.txt sub/"
  "mozaikan-cli measure |"
  "mozaikan-cli print --|--background --help --yes"
  "mozaikan-cli convert --colour |256 full none"
  "mozaikan-cli convert --format |html jpeg png svg text"
  "mozaikan-cli nosuch |"
  "mozaikan-cli convert -o |MSG.dll art.txt cat.BMP notes.md sub/ sunset.jpg"
  "mozaikan-cli convert -b 4 -j 2 |cat.BMP sub/ sunset.jpg"
  "mozaikan-cli -|--help --version -V -h"
)

complete_line() {
  bash --norc -c '
    source "$1"
    read -r -a COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _mozaikan_cli
    printf "%s\n" "${COMPREPLY[@]}"
  ' completion "$completion" "$1" 2>/dev/null | LC_ALL=C sort | paste -sd' '
}

# Every check, in the language the environment chooses.
check() {
  for case in "${cases[@]}"; do
    line=${case%%|*}
    want=${case#*|}
    got=$(complete_line "$line")
    if [[ $got != "$want" ]]; then
      echo "FAIL: '$line' offers '$got', expected '$want'"
      failed=1
    fi
  done

  # Against the program's option table, as its help shows it: every command
  # offers exactly its long options, and each option that allows only some
  # values offers exactly those, by its long and its short form.
  sorted() { tr ' ' '\n' | LC_ALL=C sort | paste -sd' '; }
  commands=$(mozaikan-cli --help | sed -n 's/^  mozaikan-cli \([a-z-]*\).*/\1/p')
  [[ -n $commands ]] || { echo "FAIL: mozaikan-cli --help lists no command"; failed=1; }
  for command in $commands; do
    help=$(mozaikan-cli "$command" --help)
    want=$(grep -oE '^ +(-[A-Za-z], )?--[a-z0-9-]+' <<<"$help" | grep -oE -- '--[a-z0-9-]+' | sorted)
    got=$(complete_line "mozaikan-cli $command --")
    [[ $got == "$want" ]] || { echo "FAIL: $command offers '$got', its help names '$want'"; failed=1; }
    while read -r line; do
      [[ $line =~ ^(-([A-Za-z]),\ )?(--[a-z0-9-]+)\ ([a-z0-9-]+(\|[a-z0-9-]+)+)\  ]] || continue
      want=$(tr '|' ' ' <<<"${BASH_REMATCH[4]}" | sorted)
      for form in "${BASH_REMATCH[3]}" ${BASH_REMATCH[2]:+"-${BASH_REMATCH[2]}"}; do
        got=$(complete_line "mozaikan-cli $command $form ")
        [[ $got == "$want" ]] || { echo "FAIL: $command $form offers '$got', not '$want'"; failed=1; }
      done
    done <<<"$help"
  done
  # zsh: command line -> forms that must be among those handed to _arguments.
  zsh_cases=(
    "mozaikan-cli |1:command:(convert "
    "mozaikan-cli |-V["
    "mozaikan-cli convert |]:cp932|utf-8:(cp932 utf-8)"
    "mozaikan-cli convert |--table["
    "mozaikan-cli convert |]:FILE:_files -g \"*.(#i)dll(-.)\""
    "mozaikan-cli convert |-o["
    "mozaikan-cli measure |*:TEXT: "
    "mozaikan-cli build-table --abcd |]:FILE:_files -g \"*.(#i)txt(-.)\""
    "mozaikan-cli build-table --abcd |--kana["
  )
  if command -v zsh >/dev/null; then
    for case in "${zsh_cases[@]}"; do
      line=${case%%|*}
      want=${case#*|}
      got=$(zsh -f -c '
        _arguments() { print -rl -- "$@" }
        words=(${=2} "")
        CURRENT=$#words
        source "$1"
      ' completion "$zsh_completion" "$line" 2>&1)
      if ! grep -qF -- "$want" <<<"$got"; then
        echo "FAIL: zsh '$line' offers none of '$want' in:"
        echo "$got"
        failed=1
      fi
    done
  else
    echo "zsh is not installed: its completion is not checked"
  fi
}

failed=0
unset LANGUAGE LC_MESSAGES LANG
[[ -n $locpath ]] && export LOCPATH=$locpath
for language in C.UTF-8 ja_JP.UTF-8; do
  echo "-- help in $language"
  # (bash itself may not find the locale, which only LOCPATH names: quietly.)
  ( { export LC_ALL=$language; } 2>/dev/null; check; exit $failed ) || failed=1
done
[[ $failed == 0 ]] && echo "all completions as expected"
exit $failed
