#!/usr/bin/env bash
# Starts a device: a Wine virtual desktop of a handheld screen size, optionally with
# the input panel host, running programs of the Windows build. On the user's display
# it runs until the desktop closes or Ctrl+C; without a display (or with --xvfb) it
# runs on its own Xvfb, saves a screenshot, says where, and stops.
#   tools/device.sh [--size 240x320] [--host] [--xvfb] [--wait S] [--shot FILE] [program.exe ...]
# Programs are paths relative to the Windows build tree ($HH_BUILD_ROOT/win).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/env.sh"
export HH_SOURCE="$top"
exec python3 "$top/tests/e2e/harness.py" device "$@"
