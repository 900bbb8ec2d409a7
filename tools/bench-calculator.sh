#!/usr/bin/env bash
# Builds AbacineBench.exe and the setup program, installs the calculator into a Wine
# prefix of its own ($HH_BUILD_ROOT/bench-wine) and runs the benchmark on a device desktop
# of every screen class (or the sizes given), each on its own Xvfb. Prints the reports (also
# saved as $HH_BUILD_ROOT/bench-wine/abacine-bench-<size>.txt); the redraw figures end in
# Markdown table rows ("| figure | screen | measured | ratio | target |").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"

(cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
cmake --build "$root/win" --target HandheldSetup AbacineBench

export WINEPREFIX="$root/bench-wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A fresh prefix each run: the skin switches measured below are stored in its settings file.
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
DISPLAY= wine "$root/win/resources/setup/HandheldSetup.exe" /S /NOSTARTUP /D='C:\AbacineBench'
bench=$(winepath -w "$root/win/calc/shell/bench/AbacineBench.exe")
export bench
sizes=("$@"); [ ${#sizes[@]} -gt 0 ] || sizes=(240x320 240x240 320x240 480x640 640x480)
for size in "${sizes[@]}"; do
  report="$WINEPREFIX/abacine-bench-$size.txt"
  rm -f "$report"
  export report size
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    wine explorer /desktop=abacinebench,$size "$bench" "C:\\AbacineBench\\Abacine.exe" "$(winepath -w "$report")" &
    # The report is complete when its last line is there.
    for _ in $(seq 600); do
      grep -qs "^skin switch to the next skin again" "$report" && break
      sleep 0.5
    done
    wineserver -k || true
    wait'
  cat "$report"
done
