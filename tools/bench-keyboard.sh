#!/usr/bin/env bash
# Builds ZendraBench.exe with the keyboard, the input panel host and the test input
# method, and runs it on a device of each size given (default 480x640, then 240x320),
# each on its own Xvfb and in its own Wine prefix ($WINEPREFIX, default
# $HH_BUILD_ROOT/kbd-bench-wine). Prints the figures: drawing against one blit, start to
# first paint against notepad, pen typing against a direct SendInput.
#   tools/bench-keyboard.sh [--runs N] [SIZE ...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"

(cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
cmake --build "$root/win" --target ZendraBench ZendraServer ZendraClient InputPanelHost Probe TestInputMethod \
  zendra_bitmaps zendra-tool

export HH_BUILD_ROOT="$root" HH_WIN_BUILD="$root/win"
export WINEPREFIX="${WINEPREFIX:-$root/kbd-bench-wine}"
mkdir -p "$WINEPREFIX"
exec python3 "$top/keyboard/client/bench/bench_keyboard.py" "$@"
