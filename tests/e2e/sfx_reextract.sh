#!/usr/bin/env bash
# Extracting twice into the same folder, as a person does after changing some
# of the files: the archive holds a dotfile and names outside code page 437.
# The first run writes every name as it is; the second asks "File Exists" for
# each file, the dotfile first, and each answer is kept.
#   sfx_reextract.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in/docs" "$work/t"
printf 'build/\n' > "$work/in/.gitignore"
printf 'rye bread\r\n' > "$work/in/smørrebrød.txt"
printf 'summer\r\n' > "$work/in/docs/Été €.txt"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

run_session() {  # $1: the folder the program starts in; $2...: answers to "File Exists"
  local start=$1
  shift
  env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    set -eu
    . "$1/scripts/sfx_session.sh"
    cd "$3"
    sfx_start "$2/s.exe"
    sfx_wait_title "Vorpa Self Extractor"
    if [ "$#" -eq 3 ]; then
      sfx_click "$SFX_CREATE_DIR_AT"
      sfx_wait_title "Create Directory"
      sfx_keys o u t Return
      sfx_wait_title "Vorpa Self Extractor"
    fi
    sfx_click "$SFX_EXTRACT_AT"
    # One box after another, each with the same title: the next is there when
    # the picture of the window has changed since the last answer.
    sfx_pixels() { [ -s "$1" ] && /usr/bin/convert "$1" rgb:- | md5sum; }
    : > "$2/box.png"
    for answer in "${@:4}"; do
      for _ in $(seq 100); do
        sfx_wait_title "File Exists"
        sfx_shot "$2/next.png"
        [ "$(sfx_pixels "$2/box.png")" = "$(sfx_pixels "$2/next.png")" ] || break
        sleep 0.1
      done
      mv "$2/next.png" "$2/box.png"
      sfx_keys "$answer"
    done
    sfx_wait_exit "$pid" > "$2/status"
  ' _ "$here" "$work" "$start" "$@"
  [ "$(cat "$work/status")" = 0 ] || { echo "vorpa-sfx ended with $(cat "$work/status")" >&2; exit 1; }
}

# First run: every name reaches the host as it is.
run_session "$work/t"
diff -r "$work/in" "$work/t/out"

# Second run, after local changes: No keeps the dotfile, Yes restores the
# document, No keeps the other file. Entries come in name order: .gitignore,
# docs\Été €.txt, smørrebrød.txt.
printf 'mine\n' > "$work/t/out/.gitignore"
printf 'changed\r\n' > "$work/t/out/docs/Été €.txt"
printf 'mine too\n' > "$work/t/out/smørrebrød.txt"
run_session "$work/t/out" n y n
[ "$(cat "$work/t/out/.gitignore")" = mine ] || { echo ".gitignore was replaced" >&2; exit 1; }
cmp "$work/in/docs/Été €.txt" "$work/t/out/docs/Été €.txt"
[ "$(cat "$work/t/out/smørrebrød.txt")" = "mine too" ] || { echo "smørrebrød.txt was replaced" >&2; exit 1; }
[ "$(find "$work/t/out" -type f | wc -l)" = 3 ] || { echo "files were added:" >&2; find "$work/t/out" >&2; exit 1; }
echo "sfx e2e re-extraction: ok"
