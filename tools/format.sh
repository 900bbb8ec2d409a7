#!/usr/bin/env bash
# Formats the project's tracked C++ files in the house style (.clang-format).
#   tools/format.sh              formats every tracked C++ file in place
#   tools/format.sh FILE...      formats the files named
#   tools/format.sh --check      lists the tracked files that are not formatted and fails
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
command -v clang-format >/dev/null || { echo "format: clang-format is missing (tools/setup.sh installs it)" >&2; exit 2; }

# Tracked files that are still there (a file deleted but not yet committed is skipped).
tracked() { git ls-files -z -- '*.cpp' '*.cc' '*.h' '*.hpp' | while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done; }

if [ "${1:-}" = "--check" ]; then
  # One clang-format run over all files; it names every file that would change.
  report=$(tracked | xargs -0 -r clang-format --style=file --dry-run --Werror 2>&1) && exit 0
  mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ ${#unformatted[@]} -eq 0 ]; then
    echo "$report" >&2
    exit 2
  fi
  echo "format: not in the house style:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  { printf 'Fix them with: tools/format.sh'; printf ' %q' "${unformatted[@]}"; echo; } >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  clang-format --style=file -i "$@"
else
  tracked | xargs -0 -r clang-format --style=file -i
fi
