#!/usr/bin/env bash
# The start scripts answer --help with their whole header comment and nothing after it,
# and an unknown argument with status 2 and the same text, before building anything.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
failed=0
fail() { echo "$1: $2" >&2; failed=1; }

# script, the header's first line, its last line
cases=(
  "start-calculator|Builds the calculator and the setup program, installs silently into the build's Wine|it as on a PC instead: \`wine Abacine.exe\` in a window on your own display."
  "start-keyboard|Builds the setup program, installs silently into the build's Wine prefix (tools/env.sh)|where, and stops."
  "screenshots|Makes the contact sheets in docs/: for each screen class, the installed calculator in|in a fresh prefix where only the setup program ran."
)
for entry in "${cases[@]}"; do
  IFS='|' read -r script first last <<<"$entry"
  out=$("$top/tools/$script.sh" --help)
  [ $? -eq 0 ] || fail "$script" "--help did not exit with 0"
  [ "$(head -n 1 <<<"$out")" = "$first" ] || fail "$script" "--help begins with: $(head -n 1 <<<"$out")"
  [ "$(tail -n 1 <<<"$out")" = "$last" ] || fail "$script" "--help ends with: $(tail -n 1 <<<"$out")"
  grep -q "tools/$script.sh" <<<"$out" || fail "$script" "--help shows no command line"
  bad=$("$top/tools/$script.sh" --no-such-option 2>/dev/null)
  [ $? -eq 2 ] || fail "$script" "an unknown option did not exit with 2"
  [ "$bad" = "$out" ] || fail "$script" "an unknown option printed another text than --help"
done
exit $failed
