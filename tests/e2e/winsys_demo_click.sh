#!/usr/bin/env bash
# Runs the demo in a real X window on a virtual X server, clicks its push
# area with xdotool as a person would, and checks what the demo wrote.
set -euo pipefail
demo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The 640 x 480 screen is shown unscaled on a 1024 x 768 host screen, so
# window-relative coordinates are virtual-screen coordinates. The push area's
# centre: the demo window is centred, its client starts 6 + 25 pixels in.
x=$(( (640 - 312) / 2 + 6 + 150 ))
y=$(( (480 - 200) / 2 + 25 + 80 ))

env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  "$1" "$2/report.txt" & pid=$!
  trap "kill -9 $pid 2>/dev/null || true" EXIT
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^Vorpa Demo$" | head -n1)
  for _ in $(seq 50); do
    [ -s "$2/report.txt" ] && break
    xdotool mousemove --window "$wid" "$3" "$4" click 1 || true
    sleep 0.2
  done
  wait "$pid"
' _ "$demo" "$work" "$x" "$y"

expected="clicked at $x,$y"
actual=$(cat "$work/report.txt")
if [ "$actual" != "$expected" ]; then
  echo "expected '$expected', the demo wrote '$actual'" >&2
  exit 1
fi
