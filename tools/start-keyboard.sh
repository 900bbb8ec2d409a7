#!/usr/bin/env bash
# Builds the setup program, installs silently into the build's Wine prefix (tools/env.sh)
# and starts a device with the input panel host, the Zendra keyboard current and raised,
# and a program to type into (tests/e2e/EditTarget.exe).
#   tools/start-keyboard.sh [--size WxH] [--xvfb] [--wait S] [--shot FILE]
# Sizes: 240x320 (default), 320x240, 240x240, 480x640, 640x480. Zendra becomes current
# through the device's start-up entry (ZendraStartup); a "Startup Input Method" stored
# before is kept. The keyboard itself shows a stored size the screen cannot hold as the
# largest that fits. On your display the device runs until its desktop closes or Ctrl+C;
# without a display (or with --xvfb) it runs on its own Xvfb, saves a screenshot, says
# where, and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
name=start-keyboard
. "$top/tools/lib/device.sh"

parse_start_args "$@"

build_and_install InputPanelHost DeviceStartup Probe EditTarget
folder=$(installed_folder)
for file in ZendraServer.dll ZendraClient.exe; do
  [ -f "$folder/$file" ] || { echo "start-keyboard: $folder/$file was not installed" >&2; exit 1; }
done

store_keyboard_choice

echo "start-keyboard: Zendra on a $size screen"
exec "$top/tools/device.sh" --size "$size" --wait "$wait" --host "${device_args[@]}" tests/e2e/EditTarget.exe
