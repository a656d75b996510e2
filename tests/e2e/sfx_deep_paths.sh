#!/usr/bin/env bash
# Long host paths, as a downloads folder has them: the self-extractor lies 150
# characters deep under a name outside code page 1252, the home directory's own
# path is longer than the 79 characters DOS takes, and the target is a folder 60
# characters below the home, made through Create Directory on drive H: one level
# at a time (the entry field holds only what fits its width). The stub finds its
# own file through a drive letter for its folder and extracts through the window.
# Started in its own folder, it begins there, through that drive, and Extract at
# once puts the files beside it.
#   sfx_deep_paths.sh VORPA-BUILD VORPA-SFX
set -euo pipefail
build_tool=$1 stub=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/vdeep.XXXX)
trap 'rm -rf "$work"' EXIT
home="$work/home_directories_of_this_machine/a_user_with_a_rather_long_name_here"
stub_dir="$work/downloads_from_the_internet/software_installers_and_packages/a_vendor_with_a_long_name/version_1.2.3"
target=projects_and_documents/extracted_packages/vendor_software_v1
mkdir -p "$home" "$stub_dir" "$work/in/docs"
[ ${#home} -gt 79 ] || { echo "home path too short: ${#home}" >&2; exit 1; }
[ ${#target} -eq 60 ] || { echo "target is ${#target} characters" >&2; exit 1; }
sfx="$stub_dir/setup_for_the_vendor_software архив b€.exe"
[ ${#sfx} -ge 150 ] || { echo "stub path is only ${#sfx} characters" >&2; exit 1; }
printf 'read me\r\n' > "$work/in/a.txt"
printf 'guide\r\n%.0s' $(seq 100) > "$work/in/docs/g.txt"
"$build_tool" create --stub "$stub" "$sfx" "$work/in/." >/dev/null

# xdotool key names for the characters of a path.
keys_of() {
  local text=$1 i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      /) echo backslash ;;
      _) echo underscore ;;
      .) echo period ;;
      *) echo "$c" ;;
    esac
  done
}

HOME="$home" env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$2"
  sfx_start "$3"
  sfx_wait_title "Vorpa Self Extractor"
  for level in "${@:5}"; do
    sfx_click "$SFX_CREATE_DIR_AT"
    sfx_wait_title "Create Directory"
    # shellcheck disable=SC2086
    sfx_keys $level Return
    sfx_wait_title "Vorpa Self Extractor"
  done
  sfx_shot "$4/main.png"
  sfx_click "$SFX_EXTRACT_AT"
  sfx_wait_exit "$pid" > "$4/status"
' _ "$here" "$home" "$sfx" "$work" "h colon backslash $(keys_of "${target%%/*}" | xargs)" \
  "$(keys_of extracted_packages | xargs)" "$(keys_of vendor_software_v1 | xargs)"

if [ -n "${VORPA_E2E_SHOTS:-}" ]; then cp "$work/main.png" "$VORPA_E2E_SHOTS/deep_paths_main.png"; fi
[ "$(cat "$work/status")" = 0 ] || { echo "vorpa-sfx ended with $(cat "$work/status")" >&2; exit 1; }
diff -r "$work/in" "$home/$target" || { find "$work" -newer "$sfx" >&2; exit 1; }

# Started in its own folder: Extract straight away.
HOME="$home" env -u VORPA_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -eu
  . "$1/scripts/sfx_session.sh"
  cd "$(dirname "$2")"
  sfx_start "$2"
  sfx_wait_title "Vorpa Self Extractor"
  sfx_click "$SFX_EXTRACT_AT"
  sfx_wait_exit "$pid" > "$3/status"
' _ "$here" "$sfx" "$work"
[ "$(cat "$work/status")" = 0 ] || { echo "started in its folder, vorpa-sfx ended with $(cat "$work/status")" >&2; exit 1; }
diff -r "$work/in" "$stub_dir" -x "$(basename "$sfx")" || { find "$stub_dir" >&2; exit 1; }
echo "sfx e2e deep paths: ok"
