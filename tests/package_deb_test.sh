#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from the build, unpacked
# into a scratch root (the machine's own installation is never touched), its
# files, dependencies and metadata checked, its mozaikan-cli run on a sample
# picture, and lintian run on it.
# Usage: package_deb_test.sh BUILD_DIR BUILT_MOZAIKAN_CLI
# Exit status 77 (skipped) when the Debian tools are missing.
set -u
build=$1
built_cli=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$scratch"/out/mozaikan_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root" || exit 1

# What it holds.
for f in bin/mozaikan bin/mozaikan-cli bin/mozaikan-start libexec/mozaikan/mozaikan-cli-full \
  share/mozaikan/MSG.dll share/mozaikan/samples/sunset.jpg \
  share/applications/mozaikan.desktop share/icons/hicolor/scalable/apps/mozaikan.svg \
  share/icons/hicolor/48x48/apps/mozaikan.png share/icons/hicolor/128x128/apps/mozaikan.png \
  share/man/man1/mozaikan.1.gz share/man/man1/mozaikan-cli.1.gz share/man/man1/mozaikan-start.1.gz \
  share/man/ja/man1/mozaikan.1.gz share/man/ja/man1/mozaikan-cli.1.gz \
  share/man/ja/man1/mozaikan-start.1.gz share/locale/ja/LC_MESSAGES/mozaikan.mo \
  share/bash-completion/completions/mozaikan-cli share/zsh/vendor-completions/_mozaikan-cli \
  share/metainfo/io.github.mozaikan.Mozaikan.metainfo.xml \
  share/doc/mozaikan/copyright share/doc/mozaikan/changelog.gz; do
  [ -e "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done

# What it needs: the shared libraries the programs link, found by
# dpkg-shlibdeps, and the packages named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6gui6 libqt6widgets6 libqt6printsupport6 libjpeg62-turbo libfreetype6 \
  libfontconfig1 libc6 libstdc++6 fonts-ipafont-gothic qt6-image-formats-plugins; do
  [[ $depends =~ (^|, )"$p"( |,|$) ]] || fail "Depends lacks $p: $depends"
done
for program in bin/mozaikan bin/mozaikan-cli libexec/mozaikan/mozaikan-cli-full; do
  readelf -d "$root/usr/$program" | grep -q -E 'RPATH|RUNPATH' &&
    fail "$program keeps a library search path of the build"
done

# The installed command line converts a sample picture, to the same bytes as
# the program of the build.
mkdir "$scratch/work" "$scratch/expected"
cp "$root/usr/share/mozaikan/MSG.dll" "$root/usr/share/mozaikan/samples/sunset.jpg" "$scratch/work/"
cp "$scratch/work/"* "$scratch/expected/"
(cd "$scratch/work" && "$root/usr/bin/mozaikan-cli" convert sunset.jpg --block 8 --seed 7) ||
  fail "the installed mozaikan-cli convert failed"
(cd "$scratch/expected" && "$built_cli" convert sunset.jpg --block 8 --seed 7)
[ -s "$scratch/work/sunset.txt" ] && cmp -s "$scratch/work/sunset.txt" "$scratch/expected/sunset.txt" ||
  fail "the installed mozaikan-cli wrote other art than the built one"
# In a folder without "MSG.dll", and with data folders holding none, both
# programs find the table installed beside them.
mkdir "$scratch/elsewhere" "$scratch/nodata"
installed_table=$(realpath "$root/usr/share/mozaikan/MSG.dll")
cp "$root/usr/share/mozaikan/samples/sunset.jpg" "$root/usr/share/mozaikan/samples/cat.bmp" \
  "$scratch/elsewhere/"
for picture in sunset.jpg cat.bmp; do
  (cd "$scratch/elsewhere" && XDG_DATA_HOME="$scratch/nodata" XDG_DATA_DIRS="$scratch/nodata" \
    "$root/usr/bin/mozaikan-cli" convert "$picture" -b 8 --seed 7 --verbose 2>"$scratch/verbose") ||
    fail "the installed mozaikan-cli found no table for $picture: $(cat "$scratch/verbose")"
  grep -qxF "グリフ表 $installed_table を使います" "$scratch/verbose" ||
    fail "the installed table was not used for $picture: $(cat "$scratch/verbose")"
done
cmp -s "$scratch/elsewhere/sunset.txt" "$scratch/expected/sunset.txt" ||
  fail "the installed table gave other art than MSG.dll beside the picture"
# What it does not convert itself it hands to the full program in its
# private folder: a bitmap, and the list of commands.
(cd "$scratch/work" && cp "$root/usr/share/mozaikan/samples/cat.bmp" . &&
  "$root/usr/bin/mozaikan-cli" convert cat.bmp --block 4 --seed 7 && [ -s cat.txt ]) ||
  fail "the installed mozaikan-cli did not hand a bitmap to the full program"
"$root/usr/bin/mozaikan-cli" --help | grep -q '^  mozaikan-cli render' ||
  fail "the installed mozaikan-cli --help lacks the full program's commands"
# Both installed programs find the installed catalogs: their help in Japanese
# under a Japanese locale.
locpath=$(bash "$(dirname "$0")/japanese_locale.sh" "$build/tests/locales") &&
  for program in bin/mozaikan-cli bin/mozaikan; do
    first=$(env -u LANGUAGE -u LC_ALL ${locpath:+LOCPATH="$locpath"} LANG=ja_JP.UTF-8 \
      "$root/usr/$program" --help | head -n 1)
    [[ $first == "使い方: "* ]] || fail "the installed $program --help is not in Japanese: $first"
  done

# The installed window starts and keeps running (offscreen, settings in the
# scratch folder) until it is stopped.
(cd "$scratch/work" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" \
  timeout 5 "$root/usr/bin/mozaikan" >/dev/null 2>&1)
status=$?
[ $status = 124 ] || fail "the installed mozaikan ended with status $status before it was stopped"

# Desktop entry, metadata, completion and manuals.
desktop-file-validate "$root/usr/share/applications/mozaikan.desktop" || fail "desktop entry"
# validate-tree checks the metadata together with the desktop entry it names.
appstreamcli validate-tree --no-net "$root" || fail "AppStream metadata"
bash --norc -c 'source "$1" && complete -p mozaikan-cli' _ \
  "$root/usr/share/bash-completion/completions/mozaikan-cli" >/dev/null || fail "bash completion"
for page in "$root"/usr/share/man/man1/mozaikan*.1.gz "$root"/usr/share/man/ja/man1/mozaikan*.1.gz; do
  [ -L "$page" ] && continue
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$out" ] || fail "$(basename "$page"): $out"
done

# apt would find everything the package depends on (a simulation: nothing
# on the machine changes).
if command -v apt-get >/dev/null; then
  apt-get install --simulate "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt-get cannot install the package"; }
fi

# lintian: no errors. Without DEBEMAIL the package names the account and
# machine that built it, which lintian holds against a package for the
# archive (root, a host without a domain); those tags are about who built
# this one, not about what it holds.
lintian --fail-on error --tag-display-limit 0 \
  --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact "$deb" ||
  fail "lintian reports errors"

[ $failed = 0 ] && echo "package $(basename "$deb") as expected"
exit $failed
