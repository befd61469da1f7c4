#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Glyphnick's Qt-free core and its tests for 64-bit Windows with MinGW-w64 and runs
# them under Wine, headless, in a throw-away Wine prefix. Ends with ctest's summary.
# Usage: scripts/test-windows.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows}"
started=$SECONDS

# The cross compiler, Wine to run what it builds, and GoogleTest's sources to build for Windows.
packages=(cmake make ccache g++-mingw-w64-x86-64-posix wine64 libgtest-dev libz-mingw-w64-dev)
"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" "${packages[@]}"
installed=$SECONDS

# The program must stay buildable for Windows: POSIX headers and the choice of system stay in the
# file layer (platform/), the only room that has a posix/ and a win32/ side.
cd "$root"
rooms=(app charset data engine exporting fontfind gamefind gamefont gameview nick nicktext options picker platform preview script
  settings widgets)
posix_only=$(grep -rlE '#[[:space:]]*include[[:space:]]*<(unistd|fcntl|pwd|grp|dirent|poll|signal|termios|spawn|sys/[a-z_]+)\.h>' \
  --include='*.cpp' --include='*.h' "${rooms[@]}" | grep -v '^platform/posix/' || true)
system_choice=$(grep -rlE '_WIN32|Q_OS_WIN|__linux__|__unix__' --include='*.cpp' --include='*.h' "${rooms[@]}" |
  grep -v '^platform/' || true)
if [ -n "$posix_only$system_choice" ]; then
  echo "Not portable:" $posix_only $system_choice >&2
  exit 1
fi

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
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" -DGLYPHNICK_CORE_ONLY=ON \
  -DGLYPHNICK_GTEST_SOURCE=/usr/src/googletest/googletest -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j"$(nproc)"
built=$SECONDS

echo "Windows core: packages $((installed - started)) s, Wine prefix $((prefixed - installed)) s," \
  "build $((built - prefixed)) s; the tests follow"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
