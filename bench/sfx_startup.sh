#!/usr/bin/env bash
# Start-up time of vorpa-sfx to its first painted frame on a virtual X server:
# the median (and range) of RUNS starts, each timed by first_frame until the
# main dialog's caption shows its colour.
#   sfx_startup.sh VORPA-BUILD VORPA-SFX FIRST-FRAME [RUNS]
set -euo pipefail
build_tool=$1 stub=$2 first_frame=$(realpath "$3") runs=${4:-21}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
"$build_tool" create --stub "$stub" "$work/s.exe" "$here/samples/tree/." >/dev/null
# A server of its own on a number it picks itself, so that no other server
# starting at the same time can take it over.
Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
cd "$work"
# A point of the caption bar, in window coordinates (the window shows the
# 640 x 480 screen unscaled on a 1024 x 768 host screen).
for _ in $(seq "$runs"); do
  env -u VORPA_DISPLAY "$first_frame" "Vorpa Self Extractor" 200 123 000080 -- ./s.exe
done > "$work/times"
sort -n "$work/times" | awk '{ t[NR] = $1 } END {
  printf "first frame after %s runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
         NR, (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1], t[NR] }'
