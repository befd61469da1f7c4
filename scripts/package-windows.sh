#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows release of Glyphnick here, with MinGW-w64 and Qt for Windows (see
# scripts/windows-qt.sh), and writes glyphnick-<version>-windows-x64.zip (scripts/windows-zip.sh
# says what it holds) and the per-user installer glyphnick-<version>-windows-x64-setup.exe with the
# same files (scripts/windows-installer.sh). Prints the zip's path, then the installer's, as its
# last two lines.
# Usage: scripts/package-windows.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows-release}"

# The cross compiler and zlib built for it, Qt's host tools of the Windows Qt's version (lrelease
# for the translations), Qt's own translations, Wine for the tool that draws the pictures, and what
# packs the zip and the installer.
packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 xz-utils qt6-base-dev
  qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n zip nsis)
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

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
zip="$build/glyphnick-$version-windows-x64.zip"
installer="$build/glyphnick-$version-windows-x64-setup.exe"
rm -f "$build"/glyphnick-*windows-x64*
"$root/scripts/windows-zip.sh" "$build" "$qt_prefix" x86_64-w64-mingw32- "$zip" "$qt_prefix/bin" $(windows_runtime_dirs) >&2
"$root/scripts/windows-installer.sh" "$build/zip/glyphnick" "$build/pictures/icon.ico" "$version" "$installer" >&2
echo "$zip"
echo "$installer"
