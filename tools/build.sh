#!/usr/bin/env bash
# Configures and builds the build trees named on the command line
# (native, win, bench, fuzz; default: native win) under $HH_BUILD_ROOT (default build/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
trees=("$@"); [ ${#trees[@]} -gt 0 ] || trees=(native win)

configure() {  # <dir> <cmake args...>
  local dir=$1; shift
  [ -f "$dir/build.ninja" ] || cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
}

for t in "${trees[@]}"; do
  case $t in
    native) configure "$root/native" -DCMAKE_BUILD_TYPE=Debug -DHH_SANITIZE=ON ;;
    win)    configure "$root/win" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" ;;
    bench)  configure "$root/bench" -DCMAKE_BUILD_TYPE=Release -DHH_TESTS=OFF -DHH_BENCHMARKS=ON ;;
    fuzz)   configure "$root/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHH_TESTS=OFF -DHH_FUZZ=ON \
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ ;;
    *) echo "build: unknown tree $t" >&2; exit 2 ;;
  esac
  cmake --build "$root/$t"
done
