#!/usr/bin/env bash
# The README's commands work as written: every line of its sh blocks that runs
# build/tools/vorpa-build or ./setup (and has no [placeholders]) is run in order
# in a scratch directory holding what the lines name (build/ is the build
# directory, myapp/ and extra/notes.txt some files, path/to/vorpa-sfx a stub),
# without a display and without a terminal. Each must succeed; then the files
# must have come back.
#   readme_commands.sh BUILD_DIR README
set -euo pipefail
build_dir=$(cd "$1" && pwd) readme=$(realpath "$2")
work=$(mktemp -d /tmp/vreadme.XXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
ln -s "$build_dir" build
mkdir -p myapp/docs extra path/to
printf 'Read me first.\n' > myapp/readme.txt
printf 'caf\xc3\xa9 au lait\n' > "myapp/docs/caf$(printf '\xc3\xa9').txt"
printf 'notes\n' > extra/notes.txt
cp "$build_dir/sfx/vorpa-sfx" path/to/vorpa-sfx

commands=$(awk '/^```sh$/ {inside=1; next} /^```/ {inside=0} inside' "$readme" |
  sed 's/[[:space:]]\+#.*$//' | grep -E '^(build/tools/vorpa-build|\./setup) ' | grep -v '\[' || true)
[ "$(echo "$commands" | grep -c .)" -ge 10 ] || { echo "too few commands found in $readme:" >&2; echo "$commands" >&2; exit 1; }
while IFS= read -r line; do
  echo "\$ $line"
  status=0
  env -u DISPLAY -u VORPA_DISPLAY bash -c "$line" </dev/null >out.txt 2>err.txt || status=$?
  cat out.txt err.txt
  [ "$status" = 0 ] || { echo "exit code $status" >&2; exit 1; }
done <<< "$commands"

# The last setup holds myapp and notes.txt; both unpackings put them back.
for dir in target; do
  cmp myapp/readme.txt "$dir/myapp/readme.txt"
  cmp "myapp/docs/caf$(printf '\xc3\xa9').txt" "$dir/myapp/docs/caf$(printf '\xc3\xa9').txt"
  cmp extra/notes.txt "$dir/notes.txt"
done
echo "all README commands ran"
