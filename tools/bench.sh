#!/usr/bin/env bash
# Runs the speed benchmarks of both programs (the keyboard on its devices, the slides
# editor's opening, the calculator's redraw on every screen class, both programs on a
# PC screen) and prints their figures as one Markdown table: one row per figure and
# screen size, the measured ratio and the target in its last two cells. Each benchmark's whole report is kept in
# $HH_BUILD_ROOT/bench-all/<name>.txt. Run it on an otherwise idle machine.
#   tools/bench.sh [keyboard|slides|calculator|pc]...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
reports="$root/bench-all"
mkdir -p "$reports"

declare -A scripts=([keyboard]=bench-keyboard.sh [slides]=bench-slides.sh [calculator]=bench-calculator.sh
  [pc]=bench-pc.sh)
chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=(keyboard slides calculator pc)

failed=0
for name in "${chosen[@]}"; do
  script=${scripts[$name]:-}
  if [ -z "$script" ]; then echo "bench: no benchmark $name" >&2; exit 2; fi
  echo "bench: $name ($script)" >&2
  if ! "$top/tools/$script" >"$reports/$name.txt" 2>&1; then
    echo "bench: $name failed; its report: $reports/$name.txt" >&2
    failed=1
  fi
done

echo "| figure | screen | measured | ratio | target |"
echo "|---|---|---|---|---|"
for name in "${chosen[@]}"; do
  grep '^| ' "$reports/$name.txt" | grep -v '^| figure ' || true
done
exit "$failed"
