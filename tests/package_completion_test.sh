#!/usr/bin/env bash
# The bash completion of mozaikan-cli, driven as bash drives it: for each
# command line (the word under the cursor last), the exact set of words it
# offers, in a folder of pictures, texts and tables.
# Usage: package_completion_test.sh COMPLETION_FILE FOLDER_OF_MOZAIKAN_CLI
set -u
completion=$1
export PATH="$2:$PATH"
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
  "mozaikan-cli print --|--help --yes"
  "mozaikan-cli nosuch |"
)

failed=0
for case in "${cases[@]}"; do
  line=${case%%|*}
  want=${case#*|}
  got=$(bash --norc -c '
    source "$1"
    read -r -a COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _mozaikan_cli
    printf "%s\n" "${COMPREPLY[@]}"
  ' completion "$completion" "$line" 2>/dev/null | LC_ALL=C sort | xargs)
  if [[ $got != "$want" ]]; then
    echo "FAIL: '$line' offers '$got', expected '$want'"
    failed=1
  fi
done
[[ $failed == 0 ]] && echo "all completions as expected"
exit $failed
