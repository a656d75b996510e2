#!/usr/bin/env bash
# Without any display (and without the headless back end chosen) the program
# must say it needs a display and fail, not run invisibly.
set -uo pipefail
demo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u VORPA_DISPLAY \
  timeout 20 "$demo" "$work/report.txt" 2>"$work/stderr"
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "expected a failure exit, got $status" >&2
  exit 1
fi
grep -q "needs a display" "$work/stderr" || { echo "no message on stderr:" >&2; cat "$work/stderr" >&2; exit 1; }
[ ! -e "$work/report.txt" ] || { echo "the demo ran without a display" >&2; exit 1; }
