#!/usr/bin/env bash
# Builds the fuzz tree and runs every libFuzzer target in turn for the given CPU seconds each
# (default 60), with a memory limit, on a scratch copy of its committed corpus (so the run
# starts from the seeds and the regression cases, and the repository stays as it is).
# A target stops at its first finding, at its CPU budget, or, with HH_FUZZ_PLATEAU=S, once
# its coverage has not grown for S CPU seconds. Prints one line per target: CPU seconds,
# executions, coverage (edges), corpus size, findings and why it stopped; the log and the
# input of a finding are kept in <build>/fuzz-runs/<target>/ (findings/), to fix and add to
# the corpus as a regression case. HH_FUZZ_TIMEOUT sets the wall seconds one input may take
# (default 10; a paused or starved run needs more). The long run: HH_FUZZ_PLATEAU=1200 tools/fuzz.sh 3600
#   tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root="${HH_BUILD_ROOT:-$top/build}"
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
rss_mb=${HH_FUZZ_RSS_MB:-1024}
malloc_mb=${HH_FUZZ_MALLOC_MB:-256}
plateau=${HH_FUZZ_PLATEAU:-0}
timeout=${HH_FUZZ_TIMEOUT:-10}  # wall seconds for one input: a machine this busy needs more
poll=${HH_FUZZ_POLL:-10}

(cd "$top" && cmake --preset fuzz -B "$root/fuzz" >/dev/null)
list="$root/fuzz/fuzz-targets.txt"
mapfile -t targets < <(cut -d' ' -f1 "$list")
[ $# -gt 0 ] && targets=("$@")
cmake --build "$root/fuzz" --target "${targets[@]}" >/dev/null

ticks=$(getconf CLK_TCK)
cpu_seconds() { # user + system time of a running process
  local fields
  read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || { echo -1; return; }
  echo $(( (fields[11] + fields[12]) / ticks ))
}
coverage_of() { grep -o 'cov: [0-9]*' "$1" | tail -1 | awk '{print $2}'; }

# Runs one target in the background and watches its CPU time and coverage.
# Sets: stopped_by, cpu_used.
watch_target() {
  local log=$1; shift
  "$@" >"$log" 2>&1 &
  local pid=$! grown_at=0 last_cov="" cov now
  stopped_by=exit cpu_used=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep "$poll"
    now=$(cpu_seconds "$pid"); [ "$now" -lt 0 ] && break
    cpu_used=$now
    cov=$(coverage_of "$log" || true)
    if [ "${cov:-0}" != "${last_cov:-0}" ]; then last_cov=$cov grown_at=$now; fi
    if [ "$now" -ge "$seconds" ]; then stopped_by=time; kill -INT "$pid"; break; fi
    if [ "$plateau" -gt 0 ] && [ $(( now - grown_at )) -ge "$plateau" ]; then
      stopped_by=plateau; kill -INT "$pid"; break
    fi
  done
  wait "$pid" 2>/dev/null || true
}

runs="$root/fuzz-runs"
printf '%-26s %7s %12s %9s %8s %9s  %s\n' target cpu-s executions coverage corpus findings stop
for name in "${targets[@]}"; do
  read -r _ binary corpus dict seeds < <(grep "^$name " "$list")
  work="$runs/$name"
  rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
  cp -r "$corpus"/. "$work/corpus/"
  for seed in ${seeds:-}; do cp "$seed" "$work/corpus/"; done
  # The wall-clock limit is only a backstop for a starved run; the CPU budget rules.
  options=(-max_total_time=$(( seconds * 4 + 60 )) -rss_limit_mb="$rss_mb" -malloc_limit_mb="$malloc_mb"
           -timeout="$timeout" -print_final_stats=1 -artifact_prefix="$work/findings/")
  [ "$dict" != "-" ] && options+=(-dict="$dict")
  cd "$work" && watch_target "$work/log.txt" "$binary" "${options[@]}" corpus && cd "$top"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | awk '{print $2}')
  coverage=$(coverage_of "$work/log.txt")
  units=$(find "$work/corpus" -type f | wc -l)
  # Slow inputs are reported beside the findings but do not stop a run.
  findings=$(find "$work/findings" -type f ! -name 'slow-unit-*' | wc -l)
  [ "$findings" -gt 0 ] && stopped_by=finding
  printf '%-26s %7s %12s %9s %8s %9s  %s\n' "$name" "$cpu_used" "${execs:-0}" "${coverage:-?}" "$units" \
    "$findings" "$stopped_by"
done
