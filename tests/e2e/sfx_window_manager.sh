#!/usr/bin/env bash
# vorpa-sfx under what a window manager and other programs do to its window:
#   - another window covers it and goes away: the dialog shows again as it was;
#   - the close box (WM_DELETE_WINDOW) ends the program as Cancel does, exit
#     code 0, nothing extracted.
#   sfx_window_manager.sh VORPA-BUILD VORPA-SFX X-TEST-CLIENT
set -euo pipefail
build_tool=$1 stub=$2 client=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/t"
printf 'alpha\r\n' > "$work/in/a.txt"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$2/t"
  sfx_start "$2/s.exe"
  sfx_wait_title "Vorpa Self Extractor"
  sfx_shot "$2/before.png"
  "$3" cover "$SFX_WINDOW"
  sfx_shot "$2/after.png"
  "$3" close "$SFX_WINDOW"
  sfx_wait_exit "$pid" > "$2/status"
' _ "$here" "$work" "$client"

differ=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$differ" = 0 ] || { echo "after being covered $differ pixels differ" >&2; exit 1; }
status=$(cat "$work/status")
[ "$status" = 0 ] || { echo "the close request ended vorpa-sfx with $status" >&2; exit 1; }
[ -z "$(ls -A "$work/t")" ] || { echo "something was extracted:" >&2; ls -R "$work/t" >&2; exit 1; }
echo "sfx under a window manager: ok"
