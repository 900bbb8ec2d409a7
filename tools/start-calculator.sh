#!/usr/bin/env bash
# Builds everything, then shows the calculator at work. Until the calculator's window
# exists, this runs the engine's command-line driver on an example, natively and as the
# Windows program under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
"$top/tools/setup.sh"
"$top/tools/build.sh" native win
keys=(--precision 10 '(' 1 + 2 ')' '*' 4 = clear ans / 7 =)
echo "abacine-keys ${keys[*]}"
echo "--- native"
"$root/native/tools/abacine-keys/abacine-keys" "${keys[@]}"
echo "--- Windows (Wine)"
"$top/tools/wine-run" "$root/win/tools/abacine-keys/abacine-keys.exe" "${keys[@]}"
