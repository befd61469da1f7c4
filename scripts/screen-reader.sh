#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Glyphnick's main window as a screen reader does, through AT-SPI, under an Xvfb display of
# its own: prints every accessible object (role and name) and fails when one is an unnamed,
# empty filler, picture or panel, which a screen reader's flat review would stop on for nothing.
# Usage: scripts/screen-reader.sh [build-dir]    (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/glyphnick/glyphnick"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
"$root/scripts/install-packages.sh" xvfb dbus at-spi2-core python3-pyatspi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"
cp "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$work/"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The program and the reader share one session bus, with the accessibility bus on it.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 1
  (cd "$0" && exec "$1") &
  app=$!
  sleep 3
  status=0
  /usr/bin/python3 - <<"PY" || status=$?
import sys
import pyatspi

desktop = pyatspi.Registry.getDesktop(0)
apps = [a for a in desktop if a is not None and "glyphnick" in (a.name or "").lower()]
if not apps:
    print("Glyphnick is not on the accessibility bus")
    sys.exit(1)
empty = []

def walk(node, depth):
    for child in node:
        if child is None:
            continue
        role = child.getRoleName()
        print("  " * depth + role + ": " + repr(child.name))
        if not child.name and child.childCount == 0 and role in ("filler", "image", "panel", "unknown"):
            empty.append(role)
        walk(child, depth + 1)

walk(apps[0], 0)
print("unnamed empty objects: %d" % len(empty))
sys.exit(1 if empty else 0)
PY
  kill "$app" "$bus" 2>/dev/null || true
  exit "$status"
' "$work" "$program"
