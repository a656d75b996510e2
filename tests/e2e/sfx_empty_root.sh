#!/usr/bin/env bash
# vorpa-sfx where nothing of this machine can be reached: a root directory
# holding only the self-extractor, a target folder and, bound in, the X
# server's socket file. It is entered in a mount and network namespace of its
# own, so the server's abstract socket (which would reach it from any root) is
# out of reach too: the file bound in is the only way to the display, as a run
# without it shows. Through that window a full extraction is clicked through
# and the tree compared byte for byte.
#   sfx_empty_root.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
trap 'echo "sfx_empty_root.sh: failed at line $LINENO" >&2' ERR
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/tests/e2e/x_server.sh"
work=$(mktemp -d /tmp/vroot.XXXX)
pid=
trap x_server_cleanup EXIT

root=$work/root
mkdir -p "$work/in/docs/deep" "$root/t" "$root/tmp/.X11-unix"
printf 'alpha\r\n' > "$work/in/a.txt"
printf 'guide text\r\n%.0s' $(seq 200) > "$work/in/docs/guide.txt"
head -c 3000 /dev/urandom > "$work/in/docs/deep/data.bin"
"$build_tool" create --stub "$stub" "$root/s.exe" "$work/in/." >/dev/null

# New mount and network namespaces: directly where this user may (root), or
# inside a user namespace where this user counts as root (also what a root
# without the capability, as in some containers, may still be given).
enter=
for way in "unshare -m -n" "unshare -r -m -n"; do
  # shellcheck disable=SC2086
  if $way sh -c 'mount --bind "$1" "$1" && chroot / true' _ "$root" 2>"$work/why"; then enter=$way; break; fi
done
if [ -z "$enter" ]; then
  echo "SKIP: this machine allows no mount namespace with chroot here ($(head -n1 "$work/why"))"
  exit 77
fi
read -r -a enter <<< "$enter"

x_server_start -nolisten tcp -screen 0 1024x768x24
export DISPLAY=:$X_DISPLAY_NUMBER
socket=/tmp/.X11-unix/X$X_DISPLAY_NUMBER
: > "$root$socket"

# The self-extractor at /s.exe in the root, started in /t with only DISPLAY in
# its environment; given "bound", the server's socket file is bound in first.
in_root=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DISPLAY="$DISPLAY" "${enter[@]}" sh -c '
  if [ "$1" = bound ]; then mount --bind "$2" "$0$2" || exit 99; fi
  exec unshare --root="$0" --wd=/t /s.exe
' "$root")

# Without the socket file the display cannot be reached: the program says so
# and, with no terminal and no target, writes nothing. (A window there would
# wait for a click until the time runs out.)
status=0
timeout 20 "${in_root[@]}" unbound "$socket" </dev/null >/dev/null 2>"$work/unbound.err" || status=$?
[ "$status" = 2 ] && grep -q "no display" "$work/unbound.err" ||
  { echo "without the socket bound in: exit $status, $(cat "$work/unbound.err")" >&2; exit 1; }
[ -z "$(ls -A "$root/t")" ] || { echo "something was written without a target" >&2; exit 1; }

. "$here/scripts/sfx_session.sh"
"${in_root[@]}" bound "$socket" </dev/null & pid=$!
sfx_wait_title "Vorpa Self Extractor"
sfx_click "$SFX_CREATE_DIR_AT"
sfx_wait_title "Create Directory"
sfx_keys o u t Return
sfx_wait_title "Vorpa Self Extractor"
sfx_click "$SFX_EXTRACT_AT"
sfx_wait_exit "$pid" > "$work/status"
status=$(cat "$work/status")
pid=
[ "$status" = 0 ] || { echo "vorpa-sfx ended with $status in the empty root" >&2; exit 1; }
diff -r "$work/in" "$root/t/out"
[ "$(cd "$root" && find . -not -path './t/out*' | sort | tr '\n' ' ')" = ". ./s.exe ./t ./tmp ./tmp/.X11-unix ./tmp/.X11-unix/X$X_DISPLAY_NUMBER " ] ||
  { echo "the root holds more than it should:" >&2; find "$root" >&2; exit 1; }
echo "sfx in an empty root: ok"
