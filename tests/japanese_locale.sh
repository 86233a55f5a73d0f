#!/usr/bin/env bash
# Makes the locale ja_JP.UTF-8 available to the tests of the help's language,
# without root: prints nothing when the system has it, else the folder to
# name in LOCPATH, where it is made with localedef the first time (from the
# C library's locale sources, Debian's package "locales").
# Exit status 77 when it can be neither found nor made.
#   japanese_locale.sh FOLDER
set -u
folder=$1
if locale -a 2>/dev/null | grep -qixE 'ja_JP\.utf-?8'; then
  exit 0
fi
if [ ! -e "$folder/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$folder" || exit 77
  # Made aside and moved in whole, so that tests running at once never see
  # half a locale.
  scratch=$(mktemp -d "$folder/making.XXXXXX") || exit 77
  trap 'rm -rf "$scratch"' EXIT
  localedef -i ja_JP -f UTF-8 "$scratch/ja_JP.UTF-8" >/dev/null 2>&1
  [ -e "$scratch/ja_JP.UTF-8/LC_CTYPE" ] || exit 77
  mv -T "$scratch/ja_JP.UTF-8" "$folder/ja_JP.UTF-8" 2>/dev/null ||
    [ -e "$folder/ja_JP.UTF-8/LC_CTYPE" ] || exit 77
fi
echo "$folder"
