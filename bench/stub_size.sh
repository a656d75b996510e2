#!/usr/bin/env bash
# What each part of the stub costs: links vorpa-sfx once more exactly as the
# build does, with a link map, and adds up the bytes of the sections kept in
# the file by where they came from.
#   stub_size.sh [BUILD-DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
link=$(cd "$build" && ninja -t commands sfx/vorpa-sfx | tail -n1)
link=${link#: && }
link=${link% && :}
(cd "$build" && eval "${link/-o sfx\/vorpa-sfx/-o $work/vorpa-sfx} -Wl,-Map,$work/map")
echo "vorpa-sfx: $(stat -c %s "$build/sfx/vorpa-sfx") bytes (this link: $(stat -c %s "$work/vorpa-sfx"))"
# Input sections of the memory map: name (alone on its line when long), address,
# size, file. Sections at address 0 were dropped; .bss takes no room in the file.
awk '
  function hex(text,   i, value) {
    value = 0
    for (i = 3; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return value
  }
  /^Linker script and memory map/ { mapped = 1; next }
  !mapped { next }
  /^ [._a-zA-Z][^ ]*$/ { pending = $1; next }
  /^ ([._a-zA-Z][^ ]*)? +0x[0-9a-f]+ +0x[0-9a-f]+ / {
    n = split($0, f, " +")
    name = (f[2] ~ /^0x/) ? pending : f[2]
    pending = ""
    file = f[n]
    address = hex(f[n - 2]); size = hex(f[n - 1])
    if (address == 0 || name ~ /^\.(bss|tbss|debug|comment|note\.gnu\.build-id)/) next
    if (file ~ /embedded_fonts/) part = "fonts"
    else if (file ~ /libvorpa_|main\.cpp/) part = "our code"
    else if (file ~ /lib(c|m)(-[0-9.]+)?\.a/) part = "C library"
    else if (file ~ /lib(stdc\+\+|supc\+\+|gcc|gcc_eh)\.a/) part = "C++ runtime"
    else if (file ~ /lib(xcb|xcb-shm|Xau|Xdmcp)\.a/) part = "libxcb"
    else part = "start-up files"
    bytes[part] += size; total += size
  }
  END {
    for (p in bytes) printf "  %-15s:%8d bytes  %5.1f%%\n", p, bytes[p], 100 * bytes[p] / total
    printf "  %-15s:%8d bytes\n", "all sections", total
  }' "$work/map" | sort -t: -k2 -n -r
