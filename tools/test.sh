#!/usr/bin/env bash
# Runs every check: the format of the C++ files, then the native tree's tests (with ASan
# and UBSan), then the Windows tree's under Wine on its own virtual X display.
# Extra arguments go to ctest (e.g. -R name).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
"$top/tools/setup.sh"
"$top/tools/format.sh" --check
. "$top/tools/env.sh"
"$top/tools/build.sh" native win

status=0
ctest --test-dir "$root/native" --output-on-failure -j2 "$@" || status=1

# One persistent wineserver for the whole run, so each test process starts quickly;
# everything started here is ended before the script exits.
cleanup() { wineserver -k 2>/dev/null || true; }
trap cleanup EXIT
wineserver -p || true  # one may be running already
# The session's services and its desktop come up once (a probe asks for a window),
# before tests start side by side. The device tests come last: a device's desktop
# leaves its screen size to the session's later programs, which the window tests would
# take for the screen.
for tests in "-LE e2e" "-L e2e"; do
  # shellcheck disable=SC2086
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'wine "$1" count none >/dev/null 2>&1; shift; exec ctest "$@"' \
    warm-up "$root/win/tests/e2e/Probe.exe" --test-dir "$root/win" --output-on-failure -j2 $tests "$@" || status=1
done
# The device tests' Wine prefixes take about 8 GB; they are kept only when a test failed,
# to look into (or when HH_KEEP_PREFIXES is set).
if [ $status -eq 0 ] && [ -z "${HH_KEEP_PREFIXES:-}" ]; then
  rm -rf "$root/e2e-wine"
fi
exit $status
