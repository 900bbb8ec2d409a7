#!/usr/bin/env bash
# Builds and installs everything, then starts the calculator in a 240 x 320 device.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" native win
echo "The calculator window is not built yet."
