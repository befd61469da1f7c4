#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows release of Glyphnick here, with MinGW-w64 and Qt for Windows (see
# scripts/windows-qt.sh), and writes glyphnick-windows-x64.zip (scripts/windows-zip.sh says what
# it holds). Prints the zip's path as its last line.
# Usage: scripts/package-windows.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows-release}"

packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix wine64 xz-utils qt6-base-dev qt6-base-dev-tools qt6-l10n-tools
  qt6-translations-l10n zip)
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

zip="$build/glyphnick-windows-x64.zip"
"$root/scripts/windows-zip.sh" "$build" "$qt_prefix" x86_64-w64-mingw32- "$zip" "$qt_prefix/bin" $(windows_runtime_dirs) >&2
echo "$zip"
