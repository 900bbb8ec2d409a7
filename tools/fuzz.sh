#!/usr/bin/env bash
# Builds the fuzz tree and runs every libFuzzer target in turn for the given seconds each
# (default 60), with a memory limit, on a scratch copy of its committed corpus (so the run
# starts from the seeds and the regression cases, and the repository stays as it is).
# A target stops at its first finding. Prints one line per target: executions, coverage
# (edges), corpus size and findings; the log and the input of a finding are kept in
# <build>/fuzz-runs/<target>/ (findings/), to fix and add to the corpus as a regression case.
#   tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
rss_mb=${HH_FUZZ_RSS_MB:-1024}
malloc_mb=${HH_FUZZ_MALLOC_MB:-256}

(cd "$top" && cmake --preset fuzz -B "$root/fuzz" >/dev/null)
list="$root/fuzz/fuzz-targets.txt"
mapfile -t targets < <(cut -d' ' -f1 "$list")
[ $# -gt 0 ] && targets=("$@")
cmake --build "$root/fuzz" --target "${targets[@]}" >/dev/null

runs="$root/fuzz-runs"
printf '%-26s %12s %9s %8s %9s\n' target executions coverage corpus findings
for name in "${targets[@]}"; do
  read -r _ binary corpus dict seeds < <(grep "^$name " "$list")
  work="$runs/$name"
  rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
  cp -r "$corpus"/. "$work/corpus/"
  for seed in ${seeds:-}; do cp "$seed" "$work/corpus/"; done
  options=(-max_total_time="$seconds" -rss_limit_mb="$rss_mb" -malloc_limit_mb="$malloc_mb" -timeout=10
           -print_final_stats=1 -artifact_prefix="$work/findings/")
  [ "$dict" != "-" ] && options+=(-dict="$dict")
  (cd "$work" && "$binary" "${options[@]}" corpus >"$work/log.txt" 2>&1) || true
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | awk '{print $2}')
  coverage=$(grep -o 'cov: [0-9]*' "$work/log.txt" | tail -1 | awk '{print $2}')
  units=$(find "$work/corpus" -type f | wc -l)
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-26s %12s %9s %8s %9s\n' "$name" "${execs:-0}" "${coverage:-?}" "$units" "$findings"
done
