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
