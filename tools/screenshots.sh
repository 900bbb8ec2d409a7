#!/usr/bin/env bash
# Makes the contact sheets in docs/: for each screen class, the installed calculator in
# each skin (start face, a result, the function list, units mode, the settings dialog)
# and the keyboard in front of an edit program (the keyboard up, a typed word, its menu,
# the slides editor), each on its own Xvfb.
#   tools/screenshots.sh [--only calculator|keyboard] [SIZE]... | --pc
# Sizes: 240x320, 320x240, 240x240, 480x640, 640x480 (default: all). For every size the
# setup program installs into a fresh Wine prefix ($HH_BUILD_ROOT/screenshots-wine),
# where only the keyboard's start-up choice is stored besides (as start-keyboard.sh
# does), so the sheets show what a new user sees. The sheets are docs/abacine-<size>.png
# and docs/zendra-<size>.png; the screenshots stay in $HH_BUILD_ROOT/screenshots.
# --pc makes docs/pc-1024x768.png instead: a 1024x768 screen without a device desktop,
# the calculator and the keyboard (from its Start-menu shortcut) typing into notepad,
# in a fresh prefix where only the setup program ran.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
name=screenshots
. "$top/tools/lib/device.sh"

pc_screen=1024x768
only=()
chosen=()
pc=0
while [ $# -gt 0 ]; do
  case $1 in
    --pc) pc=1; shift ;;
    --only)
      case ${2:-} in calculator|keyboard) ;; *) usage 2 ;; esac
      only=(--only "$2"); shift 2 ;;
    -h|--help) usage ;;
    -*) echo "$name: unknown argument $1" >&2; usage 2 ;;
    *)
      case " ${sizes[*]} " in
        *" $1 "*) chosen+=("$1"); shift ;;
        *) echo "$name: size $1 is none of ${sizes[*]}" >&2; exit 2 ;;
      esac ;;
  esac
done
if [ $pc -eq 1 ]; then
  if [ ${#chosen[@]} -gt 0 ] || [ ${#only[@]} -gt 0 ]; then usage 2; fi
  chosen=("$pc_screen")
fi
[ ${#chosen[@]} -gt 0 ] || chosen=("${sizes[@]}")

rm -rf "$root/screenshots"
build_setup InputPanelHost DeviceStartup Probe EditTarget abacine-tables zendra-tool
export WINEPREFIX="$root/screenshots-wine"

export HH_SOURCE="$top" HH_BUILD_ROOT="$root" HH_WIN_BUILD="$root/win"
# Ends the Wine server of the script's own prefix and every program it still runs.
end_prefix() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }

for size in "${chosen[@]}"; do
  # A new prefix with only the setup program run in it.
  end_prefix
  rm -rf "$WINEPREFIX"
  "$top/tools/setup.sh"
  install_silently
  [ "$size" = "$pc_screen" ] || store_keyboard_choice
  # The devices start a server of their own, which they end with their programs.
  end_prefix
  python3 "$top/tools/screenshots.py" --size "$size" --installed "$(installed_folder)" --out "$top/docs" \
    --work "$root/screenshots" "${only[@]}"
done
end_prefix
