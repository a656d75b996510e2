# A virtual X server of a test's own, on a free display number, for tests that
# need more than xvfb-run offers (TCP, no abstract socket, a server to kill).
# Source this file; the caller's EXIT trap must run x_server_stop (or
# x_server_cleanup).

# Starts Xvfb with the arguments given on the first free display from 160 on
# and waits until it answers; sets X_SERVER (its process id) and
# X_DISPLAY_NUMBER. A server tells on -displayfd when it listens, so a display
# taken by a test running beside this one is never mistaken for ours. Where the
# function x_server_prepare is defined it is called with the number first (to
# file a cookie the server reads as it starts).
x_server_start() {
  local n log ready
  log=$(mktemp) ready=$(mktemp)
  X_SERVER=
  for n in $(seq 160 220); do
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    if declare -F x_server_prepare >/dev/null; then x_server_prepare "$n"; fi
    Xvfb ":$n" -displayfd 3 "$@" 3>"$ready" >"$log" 2>&1 &
    X_SERVER=$!
    for _ in $(seq 100); do
      [ -s "$ready" ] && break
      kill -0 "$X_SERVER" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$ready" ]; then
      X_DISPLAY_NUMBER=$n
      rm -f "$log" "$ready"
      return 0
    fi
    x_server_stop
  done
  echo "no X server could be started:" >&2
  cat "$log" >&2
  rm -f "$log" "$ready"
  return 1
}

# Ends the server started by x_server_start (it removes its lock and socket).
x_server_stop() {
  [ -n "${X_SERVER:-}" ] || return 0
  kill "$X_SERVER" 2>/dev/null || true
  wait "$X_SERVER" 2>/dev/null || true
  X_SERVER=
}

# The EXIT trap of such a test: ends the program it drives (process id in
# $pid, where set), the server, and removes the scratch directory $work.
x_server_cleanup() {
  if [ -n "${pid:-}" ]; then kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  x_server_stop
  [ -z "${work:-}" ] || rm -rf "$work"
}
