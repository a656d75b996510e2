#!/usr/bin/env bash
# Builds everything, makes a sample self-extractor from samples/tree and starts
# it. With a display it opens in a window for you to use. Without one it runs
# on a virtual X server and is driven through its dialog: a fresh target
# directory made through Create Directory, then Extract; screenshots go to
# $BUILD_DIR/demo/ and the extracted files are listed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=$(cd "${VORPA_BUILD_DIR:-build}" && pwd)
here=$(pwd)
out="$BUILD_DIR/demo"
rm -rf "$out"
mkdir -p "$out"
# The stub sees the file system as DOS does, with 79-character paths: work in a short directory.
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
"$BUILD_DIR/tools/vorpa-build" create --stub "$BUILD_DIR/sfx/vorpa-sfx" "$work/sample.exe" samples/tree/.
cp "$work/sample.exe" "$out/sample.exe"
"$BUILD_DIR/tools/vorpa-build" list "$work/sample.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "demo: starting $out/sample.exe in a window; pick a directory and press Extract"
  (cd "$out" && ./sample.exe)
  exit 0
fi

echo "demo: no display; driving the self-extractor on a virtual X server"
env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$2"
  sfx_start ./sample.exe
  sfx_wait_title "Vorpa Self Extractor"
  sfx_shot "$3/1-main-dialog.png"
  sfx_click "$SFX_CREATE_DIR_AT"
  sfx_wait_title "Create Directory"
  sfx_keys u n p a c k e d
  sfx_shot "$3/2-create-directory.png"
  sfx_keys Return
  sfx_wait_title "Vorpa Self Extractor"
  sfx_shot "$3/3-fresh-target.png"
  sfx_click "$SFX_EXTRACT_AT"
  wait "$pid"
' _ "$here" "$work" "$out"
echo "demo: the self-extractor ended normally; screenshots in $out:"
ls "$out"/*.png
echo "demo: extracted into unpacked/:"
(cd "$work/unpacked" && find . -type f | sort | while read -r f; do printf '  %-28s %6d bytes\n' "$f" "$(stat -c %s "$f")"; done)
diff -r samples/tree "$work/unpacked" && echo "demo: identical to samples/tree"
