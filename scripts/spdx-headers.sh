#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every source file of Glyphnick's that lacks it: C++
# sources and headers, CMake files and shell scripts (below the #! line). Running it again
# changes nothing. With --check it changes nothing and lists the files that lack the line.
# Usage: scripts/spdx-headers.sh [--check]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
identifier="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
[ "${1:-}" = "--check" ] && check=true

# The files the repository holds (build folders and other untracked files are not ours to mark).
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' '*.cmake' '*.sh' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/*'
  else
    find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' \
      -o -name '*.sh' -o -name CMakeLists.txt -o -path './.ci/*' \) -printf '%P\0'
  fi
}

missing=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  case "$file" in
  *.cpp | *.h) line="// $identifier" ;;
  *) line="# $identifier" ;;
  esac
  first="$(head -n 1 "$file")"
  # A script's #! line stays first; the SPDX line goes right below it.
  if [[ "$first" == "#!"* ]]; then
    at=2
  else
    at=1
  fi
  if [ "$(sed -n "${at}p" "$file")" = "$line" ]; then
    continue
  fi
  if $check; then
    echo "$file: no '$line' on line $at"
    missing=$((missing + 1))
    continue
  fi
  mode="$(stat -c %a "$file")"
  tmp="$(mktemp "$file.XXXXXX")"
  if [ "$at" = 2 ]; then
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$tmp"
  fi
  chmod "$mode" "$tmp"
  mv "$tmp" "$file"
done < <(sources)

if $check && ((missing)); then
  echo "$missing files lack the SPDX line; scripts/spdx-headers.sh adds it"
  exit 1
fi
