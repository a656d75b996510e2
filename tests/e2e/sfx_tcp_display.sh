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
. "$here/tests/e2e/x_server.sh"
work=$(mktemp -d /tmp/vsfx.XXXX)
pid=
trap x_server_cleanup EXIT
mkdir -p "$work/in/docs" "$work/t"
printf 'alpha\r\n' > "$work/in/a.txt"
head -c 5000 /dev/urandom > "$work/in/docs/data.bin"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

# The cookie is filed for the display number before the server reads the file.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
x_server_prepare() { xauth -f "$work/cookies" add "$(uname -n)/unix:$1" MIT-MAGIC-COOKIE-1 "$cookie"; }
XAUTHORITY="$work/cookies" x_server_start -listen tcp -auth "$work/cookies" -extension BIG-REQUESTS \
  -screen 0 1024x768x24
n=$X_DISPLAY_NUMBER

cd "$work/t"
: > "$work/no-cookies"
status=0
DISPLAY=localhost:$n XAUTHORITY="$work/no-cookies" timeout 20 "$work/s.exe" </dev/null 2>"$work/refused" || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] && grep -q "refused the connection" "$work/refused" ||
  { echo "without the cookie: exit $status, $(cat "$work/refused")" >&2; exit 1; }

export XAUTHORITY="$work/cookies"
. "$here/scripts/sfx_session.sh"
shot_of() {  # the main dialog as shown on DISPLAY $1, then the program is closed
  DISPLAY=$1 "$work/s.exe" & pid=$!
  DISPLAY=:$n sfx_wait_title "Vorpa Self Extractor"
  DISPLAY=:$n sfx_shot "$2"
  DISPLAY=:$n sfx_keys Escape
  sfx_wait_exit "$pid" > "$work/status"
  pid=
  [ "$(cat "$work/status")" = 0 ]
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
sfx_wait_exit "$pid" > "$work/status"
pid=
status=$(cat "$work/status")
[ "$status" = 0 ] || { echo "vorpa-sfx ended with $status over TCP" >&2; exit 1; }
diff -r "$work/in" "$work/t/out"
echo "sfx over TCP: ok"
