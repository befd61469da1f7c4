# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6 for Windows, cross-built with Debian's MinGW-w64 (shared/toolchains/README.md says how),
# for the scripts that build Glyphnick for Windows. Sourced, not run.

# The archive: GLYPHNICK_WINDOWS_QT_ARCHIVE, or shared/toolchains beside the checkout's folder.
windows_qt_archive() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  echo "${GLYPHNICK_WINDOWS_QT_ARCHIVE:-$root/../shared/toolchains/qt6.4.2-mingw64.tar.xz}"
}

# Unpacks the archive into the build folder $1 (again only when the archive changed) and prints
# the Qt prefix; says so on standard error and fails when there is no archive.
unpack_windows_qt() {
  local build="$1" archive stamp
  archive="$(windows_qt_archive)"
  if [ ! -f "$archive" ]; then
    echo "No Qt for Windows at $archive (GLYPHNICK_WINDOWS_QT_ARCHIVE names another):" \
      "only the Qt-free core is built for Windows" >&2
    return 1
  fi
  stamp="$(stat -c '%s %Y' "$archive") $archive"
  if [ "$(cat "$build/qt-for-windows.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$build/qt6.4.2-mingw64"
    tar -xJf "$archive" -C "$build"
    echo "$stamp" >"$build/qt-for-windows.stamp"
  fi
  echo "$build/qt6.4.2-mingw64"
}

# Sets the array windows_qt_cmake to CMake's settings for building against the Qt in prefix $1:
# Qt's host tools come from Debian's Qt of the same version. Linked with MinGW's runtime DLLs,
# which Qt's DLLs need anyway, instead of the core's static runtime.
windows_qt_settings() {
  windows_qt_cmake=(-DCMAKE_PREFIX_PATH="$1" -DCMAKE_FIND_ROOT_PATH="$1" -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_EXE_LINKER_FLAGS=)
}

# MinGW's runtime DLLs, for a program that links them.
windows_runtime_dirs() {
  echo /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
}

# Where Wine finds the DLLs of programs built against the Qt in prefix $1 (drive Z: is /).
windows_qt_winepath() {
  local dir path="Z:$1/bin"
  for dir in $(windows_runtime_dirs); do
    path+=";Z:$dir"
  done
  echo "${path//\//\\}"
}
