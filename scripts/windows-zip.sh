#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows zip from a Windows build: a folder glyphnick\ with glyphnick.exe (stripped, as
# are the DLLs), tilk.bmp, tilk2.bmp, Qt's translations (translations\qtbase_*.qm), the Qt plugins
# the program uses (the windows platform and the
# windowsvista style; BMP, its only picture format, is built into Qt) and every DLL that these
# import, in turn, from the folders given (Qt's and MinGW's); the system's own DLLs stay out. With
# them README.txt, LICENSE.txt (Glyphnick's GPL) and LICENSE-Qt.txt (Qt's LGPL and its source).
# The folder it packs, BUILD-DIR/zip/glyphnick, is also what the installer installs.
# Used by scripts/package-windows.sh here and by the workflow on a Windows machine.
# Usage: scripts/windows-zip.sh BUILD-DIR QT-PREFIX TOOL-PREFIX ZIP DLL-FOLDER...
#   TOOL-PREFIX: what comes before objdump and strip ("x86_64-w64-mingw32-" when cross-built)
set -euo pipefail

build="$1" qt="$2" tools="$3" zip="$4"
shift 4
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stage="$build/zip/glyphnick"
rm -rf "$build/zip" "$zip"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build/glyphnick/glyphnick.exe" "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$stage/"
"${tools}strip" "$stage/glyphnick.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own translations of its dialogs' texts, for each language Glyphnick ships (its own are
# inside the program): from Qt for Windows when it has them, else the host's Qt of the same version.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$stage/translations"
for ts in "$root"/translations/glyphnick_*.ts; do
  code="${ts##*/glyphnick_}"
  code="${code%.ts}"
  for dir in "$qt/translations" /usr/share/qt6/translations; do
    if [ -f "$dir/qtbase_$code.qm" ]; then
      cp "$dir/qtbase_$code.qm" "$stage/translations/"
      break
    fi
  done
  [ -f "$stage/translations/qtbase_$code.qm" ] || { echo "No qtbase_$code.qm for the zip" >&2; exit 1; }
done

pending=("$stage/glyphnick.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while ((${#pending[@]})); do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  for dll in $("${tools}objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'); do
    [ -e "$stage/$dll" ] && continue
    for dir in "$@"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        # Debian's MinGW runtime comes with its debugging symbols: 23 MB of libstdc++ alone.
        "${tools}strip" --strip-unneeded "$stage/$dll"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done

# The texts, with Windows' line ends so that any editor shows their lines. Files that ship beside
# these (translations and the like) are copied into $stage here, and so reach the installer too.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
homepage="$(sed -n 's/^set(GLYPHNICK_HOMEPAGE \(.*\))$/\1/p' "$root/CMakeLists.txt")"
crlf() { sed 's/\r$//; s/$/\r/'; }
sed "s|@VERSION@|$version|g; s|@HOMEPAGE@|$homepage|g" "$root/packaging/windows/README.txt" | crlf >"$stage/README.txt"
crlf <"$root/LICENSE" >"$stage/LICENSE.txt"
cat "$root/packaging/windows/LICENSE-Qt.txt" "$root/packaging/windows/LGPL-3.txt" | crlf >"$stage/LICENSE-Qt.txt"

zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
if command -v zip >/dev/null; then
  (cd "$build/zip" && zip -q -X -r "$zip" glyphnick)
else
  (cd "$build/zip" && 7z a -tzip -bso0 "$zip" glyphnick)
fi
