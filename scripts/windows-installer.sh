#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Glyphnick's per-user Windows installer (packaging/windows/glyphnick.nsi) with NSIS's
# makensis from the folder the zip holds, every file in it: whatever scripts/windows-zip.sh puts
# there ships in both. The uninstaller removes exactly those files.
# Usage: scripts/windows-installer.sh STAGE-FOLDER ICON VERSION INSTALLER
set -euo pipefail

stage="$(cd "$1" && pwd)" icon="$2" version="$3" installer="$4"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lists="$(mktemp -d "${TMPDIR:-/tmp}/glyphnick-nsis.XXXXXX")"
trap 'rm -rf "$lists"' EXIT

# The File lines, folder by folder; the Delete lines, then each folder once empty, deepest first.
(cd "$stage" && find . -type d | sort) | while read -r dir; do
  inside="${dir#.}"
  echo "SetOutPath \"\$INSTDIR${inside//\//\\}\""
  find "$stage/$dir" -maxdepth 1 -type f | sort | sed 's/^/File "/; s/$/"/'
done >"$lists/files.nsh"
echo 'SetOutPath "$INSTDIR"' >>"$lists/files.nsh"
{
  (cd "$stage" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|^|Delete "$INSTDIR\\|; s|$|"|'
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|^|RMDir "$INSTDIR\\|; s|$|"|'
} >"$lists/removals.nsh"

makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$icon" -DFILES="$lists/files.nsh" \
  -DREMOVALS="$lists/removals.nsh" -DOUTFILE="$installer" "$root/packaging/windows/glyphnick.nsi"
