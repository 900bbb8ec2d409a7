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
sizes=(240x320 320x240 240x240 480x640 640x480)

usage() { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }

size=240x320
wait=10  # the first start in a new Wine server takes a while
device_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --size) [ $# -ge 2 ] || usage 2; size=$2; shift 2 ;;
    --xvfb) device_args+=("$1"); shift ;;
    --wait) [ $# -ge 2 ] || usage 2; wait=$2; shift 2 ;;
    --shot) [ $# -ge 2 ] || usage 2; device_args+=("$1" "$2"); shift 2 ;;
    -h|--help) usage ;;
    *) echo "start-calculator: unknown argument $1" >&2; usage 2 ;;
  esac
done
case " ${sizes[*]} " in
  *" $size "*) ;;
  *) echo "start-calculator: size $size is none of ${sizes[*]}" >&2; exit 2 ;;
esac

"$top/tools/setup.sh"
(cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
cmake --build "$root/win" --target HandheldSetup Probe

. "$top/tools/env.sh"
setup="$root/win/resources/setup/HandheldSetup.exe"
echo "start-calculator: installing with $setup into the Wine prefix $WINEPREFIX"
DISPLAY= wine "$setup" /S || { echo "start-calculator: the setup program failed ($?)" >&2; exit 1; }
installed="$WINEPREFIX/drive_c/Program Files/Handheld/Abacine.exe"
[ -f "$installed" ] || { echo "start-calculator: $installed was not installed" >&2; exit 1; }

# The device runner takes program paths without blanks: reach the installed
# program through a link.
link="$root/devices/Abacine.exe"
mkdir -p "$(dirname "$link")"
ln -sfn "$installed" "$link"
echo "start-calculator: Abacine on a $size screen"
exec "$top/tools/device.sh" --size "$size" --wait "$wait" "${device_args[@]}" "$link"
