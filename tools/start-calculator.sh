#!/usr/bin/env bash
# Builds the calculator and the setup program, installs silently into the build's Wine
# prefix (tools/env.sh) and starts the installed Abacine in a handheld device desktop.
#   tools/start-calculator.sh [--size WxH] [--xvfb] [--wait S] [--shot FILE] | --desktop
# Sizes: 240x320 (default), 320x240, 240x240, 480x640, 640x480. On your display the
# device runs until its desktop closes or Ctrl+C; without a display (or with --xvfb)
# it runs on its own Xvfb, saves a screenshot, says where, and stops. --desktop starts
# it as on a PC instead: `wine Abacine.exe` in a window on your own display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
name=start-calculator
. "$top/tools/lib/device.sh"

# As a PC user runs it: no device desktop, the window on the user's own screen.
start_on_desktop() {
  [ -n "${DISPLAY:-}" ] || { echo "start-calculator: --desktop needs a display (DISPLAY)" >&2; exit 2; }
  build_and_install
  # Wine's default desktop lives on the display of the session that started it: wait
  # for the setup program's session to end, and leave any other one alone.
  timeout 30 wineserver -w 2>/dev/null || {
    echo "start-calculator: a Wine session of $WINEPREFIX still runs; end it (wineserver -k) and try again" >&2
    exit 1
  }
  echo "start-calculator: Abacine in a window on $DISPLAY"
  exec wine "$(installed_folder)/Abacine.exe"
}

if [ "${1:-}" = --desktop ]; then
  [ $# -eq 1 ] || usage 2
  start_on_desktop
fi
parse_start_args "$@"

build_and_install Probe
installed="$(installed_folder)/Abacine.exe"
[ -f "$installed" ] || { echo "start-calculator: $installed was not installed" >&2; exit 1; }

# The device runner takes program paths without blanks: reach the installed
# program through a link.
link="$root/devices/Abacine.exe"
mkdir -p "$(dirname "$link")"
ln -sfn "$installed" "$link"
echo "start-calculator: Abacine on a $size screen"
exec "$top/tools/device.sh" --size "$size" --wait "$wait" "${device_args[@]}" "$link"
