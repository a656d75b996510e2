#!/usr/bin/env bash
# Start-up time of vorpa-sfx to its first painted frame on a virtual X server:
# the median (and range) of RUNS starts, each timed by first_frame until the
# main dialog's caption shows its colour.
#   sfx_startup.sh VORPA-BUILD VORPA-SFX FIRST-FRAME [RUNS]
set -euo pipefail
build_tool=$1 stub=$2 first_frame=$(realpath "$3") runs=${4:-21}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
"$build_tool" create --stub "$stub" "$work/s.exe" "$here/samples/tree/." >/dev/null
# A point of the caption bar, in window coordinates (the window shows the
# 640 x 480 screen unscaled on a 1024 x 768 host screen).
env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  cd "$1"
  for _ in $(seq "$3"); do "$2" "Vorpa Self Extractor" 200 123 000080 -- ./s.exe; done
' _ "$work" "$first_frame" "$runs" > "$work/times"
sort -n "$work/times" | awk '{ t[NR] = $1 } END {
  printf "first frame after %s runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
         NR, (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1], t[NR] }'
