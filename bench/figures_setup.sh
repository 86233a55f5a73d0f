# What the figure scripts of bench/ share, sourced by them: the tree's root,
# the build folder (the script's first argument, build/ by default), the tools
# they need checked, a scratch folder (the working folder, removed on exit)
# holding the default table, and the units' shapes cached there: stored by a
# warm-up run, read by the runs measured.
#   source "$(dirname "$0")/figures_setup.sh" "${1:-}" TOOL...
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift
for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "needs $tool (bash tools/setup.sh --bench)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$root/data/MSG.dll" .
export XDG_CACHE_HOME="$work/cache"
cli="$build/cli/mozaikan-cli"
