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

# Starts the program given (command and arguments) in the background, sets
# pid, and has it killed when the session's shell exits, however that ends.
sfx_start() {
  "$@" & pid=$!
  trap "kill -9 $pid 2>/dev/null || true" EXIT
}

# Waits until the host window's title, which follows the active window of the
# program, is $1; sets SFX_WINDOW.
sfx_wait_title() {
  SFX_WINDOW=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1)
  [ -n "$SFX_WINDOW" ] || { echo "no window titled '$1'" >&2; return 1; }
}

# Prints how the program with process id $1 ended: its exit status, or
# "still running" (and it is killed) when it has not ended within $2 seconds
# (30 if not given), so that a program waiting in a box it should not show
# fails the test at once. Call it in the shell that started the program, not
# in $(...): a subshell cannot learn how its parent's child ended.
sfx_wait_exit() {
  local status=0
  for _ in $(seq $((${2:-30} * 10))); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" || status=$?
      echo "$status"
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  echo "still running"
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

# Saves the host window as $1, cut out of captures of the whole display (a
# capture of the window alone can come back black right after a repaint),
# once two captures in a row agree.
sfx_shot() {
  local geometry previous current
  eval "$(xdotool getwindowgeometry --shell "$SFX_WINDOW")"
  geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
  previous=$(mktemp) current=$(mktemp)
  for _ in $(seq 50); do
    import -window root -crop "$geometry" +repage -depth 8 "rgb:$current" 2>/dev/null
    cmp -s "$previous" "$current" && break
    cp "$current" "$previous"
    sleep 0.1
  done
  /usr/bin/convert -size "${WIDTH}x${HEIGHT}" -depth 8 "rgb:$current" "$1"
  rm -f "$previous" "$current"
}

# The colour of pixel X Y of picture $1 as "r,g,b".
sfx_pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]\n" info:
}

# The colours (#rrggbb, one a line, sorted) within the rectangles
# WIDTHxHEIGHT+X+Y given after picture $1.
sfx_colours() {
  local picture=$1 area
  shift
  for area in "$@"; do
    /usr/bin/convert "$picture" -crop "$area" +repage -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }'
  done | sort -u
}

# Waits until pixel "X Y" of the program's screen has the colour $2 ("r,g,b").
sfx_wait_pixel() {
  local shot seen=""
  shot=$(mktemp --suffix=.png)
  for _ in $(seq 30); do
    sfx_shot "$shot"
    # shellcheck disable=SC2086
    seen=$(sfx_pixel "$shot" $1)
    [ "$seen" = "$2" ] && break
    sleep 0.1
  done
  rm -f "$shot"
  [ "$seen" = "$2" ] || { echo "pixel $1 is $seen, not $2" >&2; return 1; }
}
