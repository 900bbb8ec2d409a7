#!/usr/bin/env bash
# Configures and builds the build trees named on the command line (native, win, bench,
# fuzz; default: native win) with the presets of CMakePresets.json, under $HH_BUILD_ROOT
# (default build/). Every run configures again, so a tree follows changed preset options.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
trees=("$@"); [ ${#trees[@]} -gt 0 ] || trees=(native win)

for t in "${trees[@]}"; do
  case $t in
    native|win|bench|fuzz) ;;
    *) echo "build: unknown tree $t" >&2; exit 2 ;;
  esac
  (cd "$top" && cmake --preset "$t" -B "$root/$t" >/dev/null)
  cmake --build "$root/$t"
done
