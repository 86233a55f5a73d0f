#!/usr/bin/env bash
# The catalogs of the help against the sources: po/POTFILES.in lists every
# source that marks texts for translation, every catalog of po/ translates
# every text marked there (none left untranslated or fuzzy), and holds none
# the sources no longer have.
#   help_catalog_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1
for tool in xgettext msgcmp msgfmt; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool (GNU gettext) is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

marking=$(grep -rlE '(^|[^A-Za-z0-9_])(Tr|N_)\("' --include='*.cpp' --include='*.h' \
  --exclude-dir='build*' --exclude-dir=tests --exclude-dir=language . | sed 's|^\./||' | sort)
listed=$(grep -v '^#' po/POTFILES.in | sort)
[ "$marking" = "$listed" ] ||
  fail "po/POTFILES.in lists: $(echo $listed); the sources marking texts are: $(echo $marking)"

xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=N_ -f po/POTFILES.in \
  -o "$scratch/mozaikan.pot" || exit 1
for po in po/*.po; do
  msgfmt --check -o /dev/null "$po" || fail "$po does not compile"
  msgcmp "$po" "$scratch/mozaikan.pot" || fail "$po leaves texts of the help untranslated"
  msgcmp --use-untranslated "$scratch/mozaikan.pot" "$po" ||
    fail "$po translates texts the sources no longer have"
done
[ $failed = 0 ] && echo "catalogs as the sources"
exit $failed
