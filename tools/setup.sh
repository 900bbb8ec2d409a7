#!/usr/bin/env bash
# Prepares this machine for building and testing: Debian packages, libpng for
# Windows (built from Debian's source package) and the build's own Wine prefix.
# Re-running it is quick and changes nothing that is already in place.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/.deps"
. "$top/tools/env.sh"

packages=(mingw-w64 wine64 wine xvfb xdotool imagemagick libpng-dev zlib1g-dev
          libz-mingw-w64-dev googletest libgtest-dev libbenchmark-dev libmuparser-dev
          cmake ninja-build dpkg-dev clang libclang-rt-14-dev python3
          librsvg2-bin fonts-dejavu-core fonts-wine nsis wmdocker)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  local sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Every deb source this machine's apt is configured with, again as deb-src: one-line
# entries (sources.list and *.list) and deb822 stanzas (*.sources), enabled ones only.
write_source_entries() {  # <folder>
  local list="" parts=""
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  local f
  for f in "$list" "$parts"*.list; do
    if [ -f "$f" ]; then sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"; fi
  done > "$1/configured.list"
  for f in "$parts"*.sources; do
    [ -f "$f" ] || continue
    awk -v RS= '
      {
        n = split($0, line, "\n"); types = 0; enabled = 1
        for (i = 1; i <= n; i++) {
          l = tolower(line[i])
          if (l ~ /^types:/ && (" " substr(l, 7) " ") ~ /[[:space:]]deb[[:space:]]/) types = i
          if (l ~ /^enabled:[[:space:]]*no/) enabled = 0
        }
        if (!types || !enabled) next
        for (i = 1; i <= n; i++) print (i == types ? "Types: deb-src" : line[i])
        print ""
      }' "$f"
  done > "$1/configured.sources"
  if [ ! -s "$1/configured.list" ] && [ ! -s "$1/configured.sources" ]; then
    echo "setup: no deb entries in this machine's apt sources" >&2
    return 1
  fi
}

# libpng 1.6 for Windows, from Debian's source package, with a private apt
# configuration so the machine's own sources stay untouched.
build_libpng_win() {
  [ -f "$deps/win/lib/libpng16.a" ] && return 0
  local work="$deps/libpng-src"
  rm -rf "$work"; mkdir -p "$work/etc/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial"
  write_source_entries "$work/etc/sources.list.d"
  local opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/etc/sources.list.d"
              -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" update -qq
  # The newest version first; an older one only when the archive cannot deliver it.
  local version fetched=""
  for version in $(apt-cache "${opts[@]}" showsrc libpng1.6 | sed -n 's/^Version: //p' | sort -Vru); do
    if (cd "$work" && apt-get "${opts[@]}" source -qq "libpng1.6=$version" >/dev/null); then
      fetched=$version; break
    fi
    echo "setup: libpng1.6 $version could not be fetched; trying an older version" >&2
  done
  [ -n "$fetched" ] || { echo "setup: no source of libpng1.6 could be fetched" >&2; return 1; }
  local src; src=$(find "$work" -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$deps/win" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >/dev/null
  cmake --build "$work/build" >/dev/null
  cmake --install "$work/build" >/dev/null
  rm -rf "$work"
  echo "setup: libpng for Windows is in $deps/win"
}

# The build's own Wine prefix, initialised without Mono or Gecko prompts.
init_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$WINEPREFIX"
  echo "setup: initialising the Wine prefix $WINEPREFIX"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
}

# Windows of their own on a display without a window manager (the window tests on
# Xvfb): Wine does not wait two seconds for a manager to withdraw each closed window.
configure_wine_prefix() {
  grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
}

install_packages
build_libpng_win
init_wine_prefix
configure_wine_prefix
