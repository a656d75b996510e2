# Driving a running vorpa-sfx on an X display the way a person does, for the
# demo and the end-to-end tests. Source this file inside the X session.
#
# The program's 640 x 480 screen is shown unscaled at the top left of its host
# window, so window-relative coordinates are virtual-screen coordinates.
# Centres of the main dialog's controls there (the dialog is centred; client
# origin plus the templates' dialog units at 1.5 x 1.625 pixels each), as the
# gallery pictures of the main dialog show them:
SFX_EXTRACT_AT="420 157"
SFX_CANCEL_AT="420 187"
SFX_CREATE_DIR_AT="420 342"
# The system-menu box at the left of the caption, and in the system menu that
# opens under it: a point of the first item (Restore) and of Close, both left
# of the item's text.
SFX_SYSTEM_MENU_BOX_AT="165 125"
SFX_MENU_FIRST_ITEM_AT="160 146"
SFX_MENU_CLOSE_AT="160 254"

# Waits until the host window's title, which follows the active window of the
# program, is $1; sets SFX_WINDOW.
sfx_wait_title() {
  SFX_WINDOW=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1)
  [ -n "$SFX_WINDOW" ] || { echo "no window titled '$1'" >&2; return 1; }
}

# Clicks at "X Y" in the program's screen.
sfx_click() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$SFX_WINDOW" $1 click 1
}

# Types keys (xdotool key names) into the window under the pointer.
sfx_keys() {
  xdotool mousemove --window "$SFX_WINDOW" 2 2
  xdotool key --delay 40 "$@"
}

# Saves the host window as $1.
sfx_shot() {
  import -window "$SFX_WINDOW" "$1" 2>/dev/null || xwd -id "$SFX_WINDOW" | /usr/bin/convert xwd:- "$1"
}

# Prints the colour at "X Y" of the program's screen as six hex digits, taken
# from the root window (a capture of the window itself can come back black).
sfx_pixel() {
  local geometry left top
  geometry=$(xdotool getwindowgeometry --shell "$SFX_WINDOW")
  left=$(echo "$geometry" | sed -n 's/^X=//p')
  top=$(echo "$geometry" | sed -n 's/^Y=//p')
  # shellcheck disable=SC2086
  set -- $1
  import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# Waits until the pixel at "X Y" has the colour $2 (six hex digits).
sfx_wait_pixel() {
  local seen=""
  for _ in $(seq 50); do
    seen=$(sfx_pixel "$1")
    [ "$seen" = "$2" ] && return 0
    sleep 0.1
  done
  echo "pixel $1 is '$seen', not $2" >&2
  return 1
}
