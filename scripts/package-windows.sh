#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows release of Glyphnick here, with MinGW-w64 and Qt for Windows (see
# scripts/windows-qt.sh), and writes glyphnick-windows-x64.zip: a folder glyphnick\ with
# glyphnick.exe, tilk.bmp, tilk2.bmp, the Qt and MinGW DLLs the program loads, and the Qt plugins
# it uses (the windows platform and the windowsvista style; BMP, its only picture format, is built
# into Qt). Prints the zip's path as its last line.
# Usage: scripts/package-windows.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows-release}"
mingw=x86_64-w64-mingw32

packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix wine64 xz-utils qt6-base-dev qt6-base-dev-tools zip)
"$root/scripts/install-packages.sh" "${packages[@]}" >&2

source "$root/scripts/windows-qt.sh"
mkdir -p "$build"
qt_prefix="$(unpack_windows_qt "$build")" || {
  echo "The Windows package needs Qt for Windows" >&2
  exit 1
}

# The tool that draws the pictures runs under Wine during the build, in a prefix of its own.
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/glyphnick-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export WINEPATH="$(windows_qt_winepath "$qt_prefix")"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
finish() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap finish EXIT

export CCACHE_BASEDIR="$root"
windows_qt_settings "$qt_prefix"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" "${windows_qt_cmake[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DGLYPHNICK_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >&2
cmake --build "$build" -j"$(nproc)" --target glyphnick >&2

stage="$build/zip/glyphnick"
rm -rf "$build/zip"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build/glyphnick/glyphnick.exe" "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$stage/"
"$mingw-strip" "$stage/glyphnick.exe"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# The DLLs the program and its plugins import, and theirs in turn, from Qt and MinGW; the system's
# own (KERNEL32.dll and the like) are Windows'.
search=("$qt_prefix/bin" $(windows_runtime_dirs))
pending=("$stage/glyphnick.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while ((${#pending[@]})); do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  for dll in $("$mingw-objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    [ -e "$stage/$dll" ] && continue
    for dir in "${search[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done

zip="$build/glyphnick-windows-x64.zip"
rm -f "$zip"
(cd "$build/zip" && zip -q -X -r "$zip" glyphnick)
echo "$zip"
