#!/usr/bin/env bash
# The manual pages as built for installing, English and Japanese: man formats
# them without a warning, lexgrog finds the name line that apropos and whatis
# index, and the example that changes the builder access code changes that
# one setting and keeps every other.
#   package_manual_pages_test.sh BUILT_PAGES_FOLDER
set -u
built=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for tool in man lexgrog; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

pages=("$built"/mozaikan.1.gz "$built"/mozaikan-cli.1.gz "$built"/ja/mozaikan.1.gz
  "$built"/ja/mozaikan-cli.1.gz)
for page in "${pages[@]}"; do
  name=${page#"$built"/}
  [ -s "$page" ] || { fail "$name was not built"; continue; }
  for width in 80 60; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$name at $width columns: $warnings"
  done
  whatis=$(lexgrog "$page" 2>&1) || fail "lexgrog finds no name in $name: $whatis"
  [[ $whatis == *'"mozaikan'*' - '?* ]] || fail "$name: lexgrog reads '$whatis'"
done

# The first example of the window's page, as the reader copies it from the
# formatted page, run on a settings file with other settings, with none, and
# with an access code already set.
for page in "$built"/mozaikan.1.gz "$built"/ja/mozaikan.1.gz; do
  name=${page#"$built"/}
  example=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null |
    awk '/^(EXAMPLES|例)$/ { inside = 1; next }
         inside && /^              / { print substr($0, 15); code = 1; next }
         code { exit }')
  [[ $example == *accessCode* ]] || { fail "$name: no example that sets the access code"; continue; }
  others=$'[General]\nx=1\n\n[convert]\nbyShape=true\ntable=my.dll\n\n[picture]\ncolour=true\n'
  for before in "" "$others" "$others"$'\n[builder]\naccessCode=Old one\n'; do
    home=$scratch/home
    rm -rf "$home"
    mkdir -p "$home/.config/Mozaikan"
    [ -n "$before" ] && printf '%s' "$before" >"$home/.config/Mozaikan/Mozaikan.conf"
    HOME=$home bash -e -c "$example" || fail "$name: the example failed"
    after=$(cat "$home/.config/Mozaikan/Mozaikan.conf")
    [ "$(grep -c '^accessCode=' <<<"$after")" = 1 ] && grep -qx 'accessCode=Open sesame' <<<"$after" ||
      fail "$name: the example left no single new access code: $after"
    [ "$(grep -c '^\[builder\]$' <<<"$after")" = 1 ] || fail "$name: [builder] is not there once: $after"
    while IFS= read -r line; do
      [[ -z $line || $line == accessCode=* || $line == '[builder]' ]] && continue
      grep -qxF -- "$line" <<<"$after" || fail "$name: the example lost '$line'"
    done <<<"$before"
  done
done

[ $failed = 0 ] && echo "manual pages as expected"
exit $failed
