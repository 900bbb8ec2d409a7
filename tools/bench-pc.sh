#!/usr/bin/env bash
# Builds the setup program and both bench programs, installs into a new Wine prefix
# ($HH_BUILD_ROOT/bench-pc-wine) with the setup program alone and runs the programs as on
# a PC: plain Wine on a 1024x768 Xvfb, no device desktop. Prints the calculator's start
# (its window shown and drawn) beside notepad's, and the keyboard, started by its
# "Zendra keyboard" shortcut, typing into notepad against the same floor as on a device.
#   tools/bench-pc.sh [--start-runs N] [--runs N]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"

(cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
cmake --build "$root/win" --target HandheldSetup AbacineBench ZendraBench Probe

export HH_SOURCE="$top" HH_BUILD_ROOT="$root" HH_WIN_BUILD="$root/win"
exec python3 "$top/tools/bench_pc.py" --prefix "$root/bench-pc-wine" "$@"
