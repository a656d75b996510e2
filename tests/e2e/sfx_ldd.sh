#!/usr/bin/env bash
# The stub carries the C++ runtime inside, so a machine without it can run it.
set -euo pipefail
libs=$(ldd "$1" | awk '{print $1}')
carried=$(echo "$libs" | grep -E '^lib(stdc\+\+|gcc_s)' || true)
if [ -n "$carried" ]; then
  echo "vorpa-sfx loads what it should carry inside:" >&2
  echo "$carried" >&2
  exit 1
fi
echo "$libs" | grep -q '^libc\.so' || { echo "ldd gave no C library:" >&2; echo "$libs" >&2; exit 1; }
