#!/usr/bin/env bash
# vorpa-sfx as a person uses it, on a virtual X server: a self-extractor built
# by vorpa-build from a tree, a fresh target made through the Create Directory
# dialog, Extract, and the extracted tree compared byte for byte.
#   sfx_extract.sh VORPA-BUILD VORPA-SFX MODE
# MODE: fresh        into a new directory; the screen after Create Directory shows
#                    the drive list and the desktop around the dialog (picture in
#                    the build's gallery/e2e)
#       accented     into a new directory named with an accented letter typed
#                    through the X keyboard mapping: "café"
#       enter-in-list  into a folder opened by Enter in the directory list
#       file-exists  into a directory that holds one of the files; "Yes" to the question
#       cancel       the same, "Cancel" to the question, then the dialog's Cancel button
#       not-a-number string resource 1 patched to no number: Extract ends the program
#                    with the "Application Error" box and exit code 1, nothing extracted
#       colon-name   Create Directory first given "xyz:" and "x:" (no such drive): each
#                    answered by the "Invalid directory" box at once, then "out" as fresh
#       file-in-the-way  a file "docs" where the archive needs a directory: the "Error"
#                    box, the dialog stays and is left by its Cancel button
#       file-size-limit  the stub under "ulimit -f 2": the write that passes 2 KiB fails
#                    with the "Error" box instead of killing the program
#       system-menu  Alt+Space opens the system menu and Escape closes it; then a click
#                    on the system-menu box and on Close ends the program with exit
#                    code 0, nothing extracted
set -euo pipefail
build_tool=$1 stub=$2 mode=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
gallery=$(cd "$(dirname "$stub")/.." && pwd)/gallery/e2e
mkdir -p "$gallery"
# DOS paths end at 79 characters: keep every path short.
work=$(mktemp -d /tmp/vsfx.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in/docs/deep" "$work/t"
printf 'alpha\r\n' > "$work/in/a.txt"
printf 'guide text\r\n%.0s' $(seq 200) > "$work/in/docs/guide.txt"
head -c 3000 /dev/urandom > "$work/in/docs/deep/data.bin"
"$build_tool" create --stub "$stub" "$work/s.exe" "$work/in/." >/dev/null

case $mode in
  fresh | accented | colon-name | file-size-limit | system-menu) ;;
  enter-in-list) mkdir -p "$work/t/out" ;;
  file-exists | cancel)
    mkdir -p "$work/t/out"
    printf 'old contents\n' > "$work/t/out/a.txt" ;;
  file-in-the-way)
    mkdir -p "$work/t/out"
    printf 'a file of mine\n' > "$work/t/out/docs" ;;
  not-a-number)
    # Overwrite the nine digits behind the slot's marker.
    marker='<<VORPA-SFX:STRING-1>>'
    offsets=$(grep -obUa -- "$marker" "$work/s.exe" | cut -d: -f1)
    [ "$(echo "$offsets" | wc -l)" = 1 ] || { echo "marker not found exactly once" >&2; exit 1; }
    printf '00000012X' | dd of="$work/s.exe" bs=1 seek=$((offsets + ${#marker})) conv=notrunc status=none ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$2/t"
  if [ "$3" = file-size-limit ]; then sfx_start bash -c "ulimit -f 2; exec \"\$0\"" "$2/s.exe"; else sfx_start "$2/s.exe"; fi
  sfx_wait_title "Vorpa Self Extractor"
  if [ "$3" = enter-in-list ]; then
    # The focus starts on the drive list: Tab to the directory list, Down from
    # the current folder to its child out, Enter opens it.
    sfx_keys Tab Down Return
    sfx_click "$SFX_EXTRACT_AT"
    sfx_wait_exit "$pid" > "$2/status"
    exit 0
  fi
  if [ "$3" = system-menu ]; then
    sfx_keys alt+space                          # the system menu opens with the bar on its first item
    sfx_wait_pixel "$SFX_MENU_FIRST_ITEM_AT" 0,0,128
    sfx_keys Escape                             # and closes: the dialog shows there again
    sfx_wait_pixel "$SFX_MENU_FIRST_ITEM_AT" 192,192,192
    sfx_click "$SFX_SYSTEM_MENU_BOX_AT"         # the mouse opens it, white under Close
    sfx_wait_pixel "$SFX_MENU_CLOSE_AT" 255,255,255
    sfx_click "$SFX_MENU_CLOSE_AT"
    sfx_wait_exit "$pid" > "$2/status"
    exit 0
  fi
  if [ "$3" = not-a-number ]; then
    sfx_click "$SFX_EXTRACT_AT"
    sfx_wait_title "Application Error"
    sfx_keys Return
    sfx_wait_exit "$pid" > "$2/status"
    exit 0
  fi
  sfx_click "$SFX_CREATE_DIR_AT"               # the mouse opens Create Directory
  sfx_wait_title "Create Directory"
  if [ "$3" = colon-name ]; then
    sfx_keys x y z colon Return
    sfx_wait_title "Invalid directory"; sfx_shot "$4/sfx_colon_name_box.png"; sfx_keys Return
    sfx_wait_title "Create Directory"; sfx_keys BackSpace BackSpace BackSpace BackSpace x colon Return
    sfx_wait_title "Invalid directory"; sfx_keys Return
    sfx_wait_title "Create Directory"; sfx_keys BackSpace BackSpace
  fi
  if [ "$3" = accented ]; then
    sfx_keys c a f eacute Return               # é has no key of its own on the US keyboard
  else
    sfx_keys o u t Return                      # the keyboard names the target
  fi
  sfx_wait_title "Vorpa Self Extractor"
  [ "$3" = fresh ] && sfx_shot "$4/sfx_after_create_directory.png"
  sfx_click "$SFX_EXTRACT_AT"
  case $3 in
    file-exists) sfx_wait_title "File Exists"; sfx_keys y ;;
    cancel)
      sfx_wait_title "File Exists"; sfx_keys Escape
      sfx_wait_title "Vorpa Self Extractor"
      sfx_click "$SFX_CANCEL_AT" ;;
    file-in-the-way | file-size-limit)
      sfx_wait_title "Error"; sfx_shot "$4/sfx_${3//-/_}_box.png"; sfx_keys Return
      sfx_wait_title "Vorpa Self Extractor"
      sfx_click "$SFX_CANCEL_AT" ;;
  esac
  sfx_wait_exit "$pid" > "$2/status"
' _ "$here" "$work" "$mode" "$gallery"

status=$(cat "$work/status")
expected=0
[ "$mode" = not-a-number ] && expected=1
[ "$status" = "$expected" ] || { echo "vorpa-sfx ended with $status, not $expected" >&2; exit 1; }
case $mode in
  fresh)
    diff -r "$work/in" "$work/t/out"
    . "$here/scripts/sfx_session.sh"
    shot="$gallery/sfx_after_create_directory.png"
    # The drive list's field, right of its text: the window colour, not the dialog's face.
    field=$(sfx_pixel "$shot" 300 176)
    [ "$field" = 255,255,255 ] || { echo "no drive list after Create Directory (field $field): $shot" >&2; exit 1; }
    # Above, below, left and right of the dialog: the desktop colour alone.
    desktop=$(sfx_colours "$shot" 640x100+0+0 640x100+0+380 140x480+0+0 140x480+500+0 | tr '\n' ' ')
    [ "$desktop" = "#008080 " ] || { echo "desktop shows $desktop: $shot" >&2; exit 1; } ;;
  enter-in-list | file-exists | colon-name) diff -r "$work/in" "$work/t/out" ;;
  accented) diff -r "$work/in" "$work/t/café" ;;  # ANSI é made a UTF-8 name on the host
  file-in-the-way | file-size-limit)
    # What was finished stays, the entry that failed leaves nothing, nothing follows.
    kept=./a.txt
    if [ "$mode" = file-in-the-way ]; then
      [ "$(cat "$work/t/out/docs")" = "a file of mine" ] || { echo "docs was changed" >&2; exit 1; }
      kept=$'./a.txt\n./docs'
    fi
    cmp "$work/in/a.txt" "$work/t/out/a.txt"
    [ "$(cd "$work/t/out" && find . -type f | sort)" = "$kept" ] ||
      { echo "unexpected files:" >&2; find "$work/t/out" >&2; exit 1; } ;;
  cancel)
    [ "$(cat "$work/t/out/a.txt")" = "old contents" ] || { echo "a.txt was overwritten" >&2; exit 1; }
    [ "$(find "$work/t/out" -type f | wc -l)" = 1 ] || { echo "files were extracted:" >&2; find "$work/t/out" >&2; exit 1; } ;;
  not-a-number | system-menu)
    [ -z "$(ls -A "$work/t")" ] || { echo "something was extracted:" >&2; ls -R "$work/t" >&2; exit 1; } ;;
esac
echo "sfx e2e $mode: ok"
