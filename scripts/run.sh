#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds the program alone (no tests, no benchmarks), then starts it in its folder
# (build/glyphnick), where its pictures lie beside it. That folder can be copied anywhere and run
# from there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SETUP_TARGETS=glyphnick "$root/scripts/setup.sh" "$root/build"

folder="$root/build/glyphnick"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Glyphnick is built in $folder, but there is no display to show it on (DISPLAY is not set)."
  exit 1
fi
cd "$folder"
exec ./glyphnick
