#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds Glyphnick, then installs it for the current user into ~/.local (no root):
# the program in ~/.local/bin, its menu entry, icon, AppStream data, manual page, copyright and changelog.
# Usage: scripts/install.sh [prefix]    (default: ~/.local)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
prefix="${1:-$HOME/.local}"
SETUP_TARGETS="glyphnick glyphnick_icons glyphnick_docs" "$root/scripts/setup.sh" "$root/build"
cmake --install "$root/build" --prefix "$prefix" --strip >/dev/null

# Menus that keep a cache of entries see the new one at once.
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$prefix/share/applications" || true
fi

echo "Glyphnick is installed in $prefix; start it from the menu (Games) or as glyphnick."
case ":$PATH:" in
*":$prefix/bin:"*) ;;
*) echo "$prefix/bin is not on PATH yet; it usually is after logging in again, or run $prefix/bin/glyphnick." ;;
esac
