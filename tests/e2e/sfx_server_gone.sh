#!/usr/bin/env bash
# vorpa-sfx ends when it can no longer be shown or is asked to end, wherever
# it waits: in the main dialog, in the Create Directory box over it, in the
# middle of an entry being extracted, or in the "File Exists" box of a run.
#   server-gone  the X server goes away: the program ends within a few
#                seconds, with a non-zero exit code and a line on stderr
#   sigterm, sighup, sigint  the signal ends it as the signal's own default does
# Before a run nothing is extracted. During a run the entry finished stays
# and the one under way is never left cut short: it is gone (or, where the
# signal came too late to catch it, whole).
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
# Long enough in the decoding to be caught in the middle: 600 MB from a
# stream of about 12 MB.
truncate -s 600000000 "$work/in/big.bin"  # zeros, taking no room on the disk
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

# Waits until big.bin has its first bytes in the target: the run is in it.
wait_for_big_file() {
  for _ in $(seq 3000); do
    [ -s "$work/t/big.bin" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "vorpa-sfx ended before big.bin was under way" >&2; return 1; }
    sleep 0.005
  done
  echo "big.bin never came" >&2
  return 1
}

# The entry finished stays; big.bin is gone or whole.
check_run_files() {
  cmp "$work/in/a.txt" "$work/t/a.txt"
  if [ -e "$work/t/big.bin" ]; then
    cmp "$work/in/big.bin" "$work/t/big.bin" || { echo "$1: big.bin left cut short" >&2; return 1; }
    echo "$1: the signal came after big.bin was whole"
  fi
  [ "$(cd "$work/t" && find . -type f | sort | tr '\n' ' ')" = "./a.txt " ] ||
    [ -e "$work/t/big.bin" ] || { echo "$1: unexpected files:" >&2; find "$work/t" >&2; return 1; }
}

#      how               where          exit code  on stderr
cases='server-gone       main-dialog    1          connection to the X display was lost
       server-gone       create-dir     1          connection to the X display was lost
       sigterm           main-dialog    143        -
       sigterm           create-dir     143        -
       server-gone       extracting     1          connection to the X display was lost
       sigterm           extracting     143        -
       sighup            extracting     129        -
       sigint            extracting     130        -
       server-gone       file-exists    1          connection to the X display was lost
       sigterm           file-exists    143        -'
while read -r how where expected message; do
  x_server_start -nolisten tcp -screen 0 1024x768x24
  export DISPLAY=:$X_DISPLAY_NUMBER
  rm -rf "$work/t" && mkdir "$work/t"
  [ "$where" = file-exists ] && printf 'old contents\n' > "$work/t/a.txt"
  # A script's background job starts with Ctrl-C ignored; a person's terminal
  # gives the program the signal's default, as here.
  (cd "$work/t" && exec env --default-signal=INT "$work/s.exe" </dev/null 2>"$work/err") & pid=$!
  sfx_wait_title "Vorpa Self Extractor"
  case $where in
    create-dir)
      sfx_click "$SFX_CREATE_DIR_AT"
      sfx_wait_title "Create Directory" ;;
    extracting)
      sfx_click "$SFX_EXTRACT_AT"
      wait_for_big_file ;;
    file-exists)
      sfx_click "$SFX_EXTRACT_AT"
      sfx_wait_title "File Exists" ;;
  esac
  case $how in
    server-gone) x_server_stop ;;
    sigterm) kill -TERM "$pid" ;;
    sighup) kill -HUP "$pid" ;;
    sigint) kill -INT "$pid" ;;
  esac
  sfx_wait_exit "$pid" 5 > "$work/status"
  status=$(cat "$work/status")
  pid=
  x_server_stop
  [ "$status" = "$expected" ] || { echo "$how in $where: vorpa-sfx ended with $status, not $expected" >&2; exit 1; }
  if [ "$message" != - ]; then
    grep -q "$message" "$work/err" || { echo "$how in $where: stderr says: $(cat "$work/err")" >&2; exit 1; }
  fi
  case $where in
    extracting) check_run_files "$how in $where" ;;
    file-exists)
      [ "$(cat "$work/t/a.txt")" = "old contents" ] || { echo "$how in $where: a.txt was changed" >&2; exit 1; }
      [ "$(ls -A "$work/t")" = a.txt ] || { echo "$how in $where: something was extracted" >&2; exit 1; } ;;
    *) [ -z "$(ls -A "$work/t")" ] || { echo "$how in $where: something was extracted" >&2; exit 1; } ;;
  esac
  echo "$how in $where: ended with $status"
done <<< "$cases"
echo "sfx ends with its server and on signals, leaving no file cut short: ok"
