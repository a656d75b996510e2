#!/usr/bin/env bash
# vorpa-sfx ends when it can no longer be shown or is asked to end, wherever
# it waits: in the main dialog or in the Create Directory box over it.
#   server-gone  the X server goes away: the program ends within a few
#                seconds, with a non-zero exit code and a line on stderr
#   sigterm      SIGTERM ends it as the signal's own default does
# In every case nothing is extracted.
#   sfx_server_gone.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
trap 'echo "sfx_server_gone.sh: failed at line $LINENO" >&2' ERR
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/tests/e2e/x_server.sh"
. "$here/scripts/sfx_session.sh"
work=$(mktemp -d /tmp/vgone.XXXX)
pid=
trap x_server_cleanup EXIT
mkdir -p "$work/in"
printf 'alpha\r\n' > "$work/in/a.txt"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

#      how               where          exit code  on stderr
cases='server-gone       main-dialog    1          connection to the X display was lost
       server-gone       create-dir     1          connection to the X display was lost
       sigterm           main-dialog    143        -
       sigterm           create-dir     143        -'
while read -r how where expected message; do
  x_server_start -nolisten tcp -screen 0 1024x768x24
  export DISPLAY=:$X_DISPLAY_NUMBER
  rm -rf "$work/t" && mkdir "$work/t"
  (cd "$work/t" && exec "$work/s.exe" </dev/null 2>"$work/err") & pid=$!
  sfx_wait_title "Vorpa Self Extractor"
  if [ "$where" = create-dir ]; then
    sfx_click "$SFX_CREATE_DIR_AT"
    sfx_wait_title "Create Directory"
  fi
  if [ "$how" = server-gone ]; then x_server_stop; else kill -TERM "$pid"; fi
  sfx_wait_exit "$pid" 5 > "$work/status"
  status=$(cat "$work/status")
  pid=
  x_server_stop
  [ "$status" = "$expected" ] || { echo "$how in $where: vorpa-sfx ended with $status, not $expected" >&2; exit 1; }
  if [ "$message" != - ]; then
    grep -q "$message" "$work/err" || { echo "$how in $where: stderr says: $(cat "$work/err")" >&2; exit 1; }
  fi
  [ -z "$(ls -A "$work/t")" ] || { echo "$how in $where: something was extracted" >&2; exit 1; }
  echo "$how in $where: ended with $status"
done <<< "$cases"
echo "sfx ends with its server and on SIGTERM: ok"
