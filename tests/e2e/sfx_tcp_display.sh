#!/usr/bin/env bash
# vorpa-sfx on an X server reached over TCP as ssh -X offers one
# (DISPLAY=localhost:N, the cookie filed under this machine's name), which a
# static program must reach without any name lookup. The server refuses
# requests over 256 KiB (no BIG-REQUESTS), so the screen goes in strips.
#   - without the cookie the server refuses the program, which says so;
#   - with it, the main dialog looks exactly as over the local socket (where
#     shared memory carries the picture);
#   - a full extraction over TCP gives the tree byte for byte.
#   sfx_tcp_display.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
trap 'echo "sfx_tcp_display.sh: failed at line $LINENO" >&2' ERR
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/in/docs" "$work/t"
printf 'alpha\r\n' > "$work/in/a.txt"
head -c 5000 /dev/urandom > "$work/in/docs/data.bin"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

# A free display number: no lock file, no socket and the port unused.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
for n in $(seq 160 220); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  xauth -f "$work/cookies" add "$(uname -n)/unix:$n" MIT-MAGIC-COOKIE-1 "$cookie"
  Xvfb ":$n" -listen tcp -auth "$work/cookies" -extension BIG-REQUESTS -screen 0 1024x768x24 \
    >"$work/xvfb.log" 2>&1 &
  server=$!
  ready=
  for _ in $(seq 100); do
    if XAUTHORITY="$work/cookies" xdpyinfo -display ":$n" >/dev/null 2>&1; then ready=1; break; fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$ready" ] && break
  kill "$server" 2>/dev/null || true
  server=
done
[ -n "$server" ] || { echo "no X server could be started" >&2; cat "$work/xvfb.log" >&2; exit 1; }

cd "$work/t"
: > "$work/no-cookies"
status=0
DISPLAY=localhost:$n XAUTHORITY="$work/no-cookies" timeout 20 "$work/s.exe" </dev/null 2>"$work/refused" || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] && grep -q "refused the connection" "$work/refused" ||
  { echo "without the cookie: exit $status, $(cat "$work/refused")" >&2; exit 1; }

export XAUTHORITY="$work/cookies"
. "$here/scripts/sfx_session.sh"
shot_of() {  # the main dialog as shown on DISPLAY $1, then the program is closed
  DISPLAY=$1 "$work/s.exe" & local pid=$!
  DISPLAY=:$n sfx_wait_title "Vorpa Self Extractor"
  DISPLAY=:$n sfx_shot "$2"
  DISPLAY=:$n sfx_keys Escape
  [ "$(sfx_wait_exit "$pid")" = 0 ]
}
shot_of ":$n" "$work/local.png"
shot_of "localhost:$n.0" "$work/tcp.png"
differ=$(compare -metric AE "$work/local.png" "$work/tcp.png" null: 2>&1 || true)
[ "$differ" = 0 ] || { echo "over TCP $differ pixels differ from the local picture" >&2; exit 1; }

export DISPLAY=localhost:$n
"$work/s.exe" & pid=$!
sfx_wait_title "Vorpa Self Extractor"
sfx_click "$SFX_CREATE_DIR_AT"
sfx_wait_title "Create Directory"
sfx_keys o u t Return
sfx_wait_title "Vorpa Self Extractor"
sfx_click "$SFX_EXTRACT_AT"
status=$(sfx_wait_exit "$pid")
[ "$status" = 0 ] || { echo "vorpa-sfx ended with $status over TCP" >&2; exit 1; }
diff -r "$work/in" "$work/t/out"
echo "sfx over TCP: ok"
