# Sourced by start-calculator.sh, start-keyboard.sh and screenshots.sh: their usage,
# their common options, the build of the setup program, its silent install into the
# build's Wine prefix (tools/env.sh) and the keyboard's start-up choice.
# The sourcing script sets top, root and name (for messages) before.
sizes=(240x320 320x240 240x240 480x640 640x480)
size=240x320
wait=10  # the first start in a new Wine server takes a while
device_args=()

# Prints the sourcing script's header comment, the lines after "#!" up to the first that
# is not a comment, without their "# "; exits with status $1 (default 0).
usage() {
  awk 'NR == 1 { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$0"
  exit "${1:-0}"
}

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
  build_setup "$@"
  install_silently
}

# Prepares the machine and the Wine prefix (tools/setup.sh), then builds the setup
# program and the other targets named.
build_setup() {
  "$top/tools/setup.sh"
  (cd "$top" && cmake --preset win -B "$root/win" >/dev/null)
  cmake --build "$root/win" --target HandheldSetup "$@"
  . "$top/tools/env.sh"
}

# Where the setup program installs by default.
installed_folder() { echo "$WINEPREFIX/drive_c/Program Files/Handheld"; }

# Runs the built setup program silently into $WINEPREFIX (default folder).
install_silently() {
  local setup="$root/win/resources/setup/HandheldSetup.exe"
  echo "$name: installing with $setup into the Wine prefix $WINEPREFIX"
  DISPLAY= wine "$setup" /S /NOSTARTUP || { echo "$name: the setup program failed ($?)" >&2; exit 1; }
}

# The input method's class id, from the header the server is built with.
zendra_class_id() {
  local id
  id=$(sed -n 's/^inline constexpr char16_t kZendraClassId\[\] = u"\(.*\)";$/\1/p' "$top/keyboard/server/ZendraClassId.h")
  [ -n "$id" ] || { echo "$name: no class id in keyboard/server/ZendraClassId.h" >&2; exit 1; }
  echo "$id"
}

# Stores Zendra as the input method the device's start-up makes current (what is stored
# already is kept). The keyboard chooses a size the screen holds by itself.
store_keyboard_choice() {
  local zendra_im
  zendra_im=$(zendra_class_id)
  local product_key='HKCU\Software\Durnwell Solutions\Zendra'
  if ! DISPLAY= wine reg query "$product_key" /v "Startup Input Method" >/dev/null 2>&1; then
    DISPLAY= wine reg add "$product_key" /v "Startup Input Method" /t REG_SZ /d "$zendra_im" /f >/dev/null
  fi
  # Without the start-up tool, the host's remembered input method.
  if [ ! -f "$(installed_folder)/ZendraStartup.exe" ]; then
    DISPLAY= wine reg add 'HKCU\ControlPanel\Sip' /v DefaultIm /t REG_SZ /d "$zendra_im" /f >/dev/null
  fi
}
