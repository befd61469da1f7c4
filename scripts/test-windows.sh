#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Glyphnick for 64-bit Windows with MinGW-w64 (the program, the Qt-free core's
# suites and the window suites) and runs the suites under Wine, headless, in a throw-away Wine
# prefix. Ends with ctest's summary.
#
# Qt for Windows comes from qt6.4.2-mingw64.tar.xz, cross-built with the same MinGW-w64: by default
# in shared/toolchains beside the checkout's folder, or wherever GLYPHNICK_WINDOWS_QT_ARCHIVE says.
# Without it only the Qt-free core is built and tested.
# Usage: scripts/test-windows.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows}"
started=$SECONDS

# The cross compiler, Wine to run what it builds, GoogleTest's sources to build for Windows, and
# Qt's host tools (moc, uic, rcc, and lrelease for the translations) of the same version as the
# Windows Qt.
packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix wine64 libgtest-dev xz-utils qt6-base-dev
  qt6-base-dev-tools qt6-l10n-tools libz-mingw-w64-dev fonts-dejavu-core)
"$root/scripts/install-packages.sh" "${packages[@]}"
installed=$SECONDS

source "$root/scripts/windows-qt.sh"
mkdir -p "$build"
qt_prefix="$(unpack_windows_qt "$build")" || true

# A prefix of its own, made afresh and removed at the end; no display, no Wine chatter.
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/glyphnick-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
finish() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap finish EXIT
# One Wine server for the whole run instead of one per test program, and the prefix made once.
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1 || true
prefixed=$SECONDS

export CCACHE_BASEDIR="$root"
settings=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake"
  -DGLYPHNICK_GTEST_SOURCE=/usr/src/googletest/googletest -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ -n "$qt_prefix" ]; then
  windows_qt_settings "$qt_prefix"
  settings+=("${windows_qt_cmake[@]}" -DGLYPHNICK_CORE_ONLY=OFF)
  # The programs find Qt's DLLs and MinGW's runtime through WINEPATH; Qt inside Wine sees no
  # QT_ variable, only WINEQT_ ones (Wine renames them), and logs to the debugger without this.
  export WINEPATH="$(windows_qt_winepath "$qt_prefix")"
  export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
  # Qt's offscreen platform on Windows reads fonts from a folder, and Qt ships none: without
  # them every text is empty and the window tests measure nothing.
  export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
  what="program, core and window suites"
else
  # The core's programs carry MinGW's runtime in themselves and run with no DLL beside them.
  settings+=(-DGLYPHNICK_CORE_ONLY=ON -DCMAKE_EXE_LINKER_FLAGS=-static)
  what="Qt-free core"
fi
# A folder that an older run set up with another generator is set up afresh.
if ! grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" "${settings[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
built=$SECONDS

echo "Windows $what: packages $((installed - started)) s, Wine prefix $((prefixed - installed)) s," \
  "build $((built - prefixed)) s; the tests follow"
cd "$build"
# What does not run under Wine says why.
ctest -L skipped-on-windows --verbose 2>&1 | sed -n 's/^[0-9]*: \(Not run on Windows: .*\)/\1/p'
ctest --output-on-failure -j"$(nproc)" --timeout 300
