#!/usr/bin/env bash
# The stub travels to other machines and needs nothing of theirs: one
# statically linked file with no program interpreter, no shared libraries and
# no versioned C library symbols, for any kernel from 3.2 on. Every archive
# carries it, so the stub as shipped stays within 1.5 MiB (bench/stub_size.sh
# tells what costs what); an unoptimised build is checked without that limit.
#   sfx_static.sh VORPA-SFX [MAX-BYTES]
set -euo pipefail
stub=$1 max_bytes=${2:-}
fail() { echo "vorpa-sfx: $1" >&2; exit 1; }

kind=$(file -b "$stub")
case $kind in *"statically linked"*) ;; *) fail "file says: $kind" ;; esac
case $kind in *"for GNU/Linux 3.2.0"*) ;; *) fail "not for kernels from 3.2 on: $kind" ;; esac
libs=$(ldd "$stub" 2>&1 || true)
case $libs in *"not a dynamic executable"*) ;; *) fail "ldd lists: $libs" ;; esac
if readelf -lW "$stub" | grep -q INTERP; then fail "it names a program interpreter"; fi
versions=$(objdump -T "$stub" 2>&1 | grep -o 'GLIBC_[0-9.]*' | sort -u || true)
[ -z "$versions" ] || fail "it asks for C library versions: $versions"
size=$(stat -c %s "$stub")
[ -z "$max_bytes" ] || [ "$size" -le "$max_bytes" ] || fail "$size bytes, more than $max_bytes"
echo "vorpa-sfx is static, $size bytes: $kind"
