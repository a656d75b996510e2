#!/usr/bin/env bash
# A self-extractor whose string resource 1 is no number: pressing Extract ends
# the program with the "Application Error" box and exit code 1, nothing extracted.
#   sfx_not_a_number.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/t"
printf 'alpha\r\n' > "$work/in/a.txt"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

# Overwrite the nine digits behind the slot's marker.
marker='<<VORPA-SFX:STRING-1>>'
offsets=$(grep -obUa -- "$marker" "$work/s.exe" | cut -d: -f1)
[ "$(echo "$offsets" | wc -l)" = 1 ] || { echo "marker not found exactly once" >&2; exit 1; }
printf '00000012X' | dd of="$work/s.exe" bs=1 seek=$((offsets + ${#marker})) conv=notrunc status=none

env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$2/t"
  "$2/s.exe" & pid=$!
  sfx_wait_title "Vorpa Self Extractor"
  sfx_click "$SFX_EXTRACT_AT"
  sfx_wait_title "Application Error"
  sfx_keys Return
  status=0
  wait "$pid" || status=$?
  echo "$status" > "$2/status"
' _ "$here" "$work"

status=$(cat "$work/status")
[ "$status" = 1 ] || { echo "vorpa-sfx ended with $status, not 1" >&2; exit 1; }
[ -z "$(ls -A "$work/t")" ] || { echo "something was extracted:" >&2; ls -R "$work/t" >&2; exit 1; }
echo "sfx e2e not-a-number: ok"
