#!/usr/bin/env bash
# Builds the slides editor's load benchmark (the bench tree: g++, Release) and runs it:
# opening a CustomSlides.txt of 100 000 slides with the busiest letter's list, against
# reading the same file line by line. Prints the report and then the figure as a table
# row. Options given are passed to the benchmark instead of the default ones.
#   tools/bench-slides.sh [--benchmark_repetitions=N ...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"

(cd "$top" && cmake --preset bench -B "$root/bench" >/dev/null)
cmake --build "$root/bench" --target zendra_slides_bench
options=("$@")
# Repeated and interleaved, so that a busy moment weighs on both figures alike.
[ ${#options[@]} -gt 0 ] ||
  options=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
"$root/bench/keyboard/slides/bench/zendra_slides_bench" "${options[@]}"
