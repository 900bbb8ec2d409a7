#!/usr/bin/env bash
# Builds the calculator and the setup program, installs silently into the build's Wine
# prefix (tools/env.sh) and starts the installed Abacine in a handheld device desktop.
#   tools/start-calculator.sh [--size WxH] [--xvfb] [--wait S] [--shot FILE]
# Sizes: 240x320 (default), 320x240, 240x240, 480x640, 640x480. On your display the
# device runs until its desktop closes or Ctrl+C; without a display (or with --xvfb)
# it runs on its own Xvfb, saves a screenshot, says where, and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
name=start-calculator
. "$top/tools/start-device.sh"

usage() { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }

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
