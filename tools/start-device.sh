# Sourced by start-calculator.sh and start-keyboard.sh: their common options, the build of
# the setup program and its silent install into the build's Wine prefix (tools/env.sh).
# The sourcing script sets top, root, name (for messages) and usage().
sizes=(240x320 320x240 240x240 480x640 640x480)
size=240x320
wait=10  # the first start in a new Wine server takes a while
device_args=()

# Reads --size, --xvfb, --wait, --shot and --help into size, wait and device_args.
parse_start_args() {
  while [ $# -gt 0 ]; do
    case $1 in
      --size) [ $# -ge 2 ] || usage 2; size=$2; shift 2 ;;
      --xvfb) device_args+=("$1"); shift ;;
      --wait) [ $# -ge 2 ] || usage 2; wait=$2; shift 2 ;;
      --shot) [ $# -ge 2 ] || usage 2; device_args+=("$1" "$2"); shift 2 ;;
      -h|--help) usage ;;
      *) echo "$name: unknown argument $1" >&2; usage 2 ;;
    esac
  done
  case " ${sizes[*]} " in
    *" $size "*) ;;
    *) echo "$name: size $size is none of ${sizes[*]}" >&2; exit 2 ;;
  esac
}

# Builds the setup program and the other targets named, then installs silently.
build_and_install() {
  "$top/tools/setup.sh"
  (cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
  cmake --build "$root/win" --target HandheldSetup "$@"
  . "$top/tools/env.sh"
  local setup="$root/win/resources/setup/HandheldSetup.exe"
  echo "$name: installing with $setup into the Wine prefix $WINEPREFIX"
  DISPLAY= wine "$setup" /S || { echo "$name: the setup program failed ($?)" >&2; exit 1; }
}
