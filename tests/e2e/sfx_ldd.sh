#!/usr/bin/env bash
# The stub carries SDL2 and the C++ runtime inside, so a machine without
# them can run it. (Debian's libSDL2.a calls the X11, Wayland and sound
# libraries directly, so those stay on the list, as for SDL's shared library.)
set -euo pipefail
libs=$(ldd "$1" | awk '{print $1}')
carried=$(echo "$libs" | grep -E '^lib(SDL2|stdc\+\+|gcc_s)' || true)
if [ -n "$carried" ]; then
  echo "vorpa-sfx loads what it should carry inside:" >&2
  echo "$carried" >&2
  exit 1
fi
echo "$libs" | grep -q '^libc\.so' || { echo "ldd gave no C library:" >&2; echo "$libs" >&2; exit 1; }
