#!/usr/bin/env bash
# vorpa-sfx off the dialog: without a display and without a terminal it writes
# nothing and says what to pass (exit code 2); with a display but given
# arguments it works on the terminal and opens no window.
#   sfx_console.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
build_tool=$1 stub=$2
work=$(mktemp -d /tmp/vsfxc.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in/docs" "$work/run"
printf 'alpha\r\n' > "$work/in/a.txt"
head -c 5000 /dev/urandom > "$work/in/docs/data.bin"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

# No display, no terminal, no -d.
status=0
(cd "$work/run" && env -u DISPLAY -u VORPA_DISPLAY \
  timeout 20 "$work/s.exe" </dev/null >"$work/out" 2>"$work/err") || status=$?
[ "$status" = 2 ] || { echo "no display, no terminal: exit code $status, not 2" >&2; cat "$work/err" >&2; exit 1; }
grep -q "no display" "$work/err" && grep -q "give it with -d DIR" "$work/err" ||
  { echo "no message on stderr:" >&2; cat "$work/err" >&2; exit 1; }
[ -z "$(ls -A "$work/run")" ] || { echo "something was written:" >&2; ls -R "$work/run" >&2; exit 1; }

# A display, and arguments: the terminal, no window (a window would wait for
# a click until the timeout).
env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  cd "$1/run"
  timeout 20 "$1/s.exe" -d out </dev/null
  timeout 20 "$1/s.exe" --list </dev/null | grep -q "2 files"
' _ "$work"
diff -r "$work/in" "$work/run/out"
