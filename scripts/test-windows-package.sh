#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows zip as a player gets it: builds it (scripts/package-windows.sh), unzips it alone
# into a fresh folder and a fresh Wine prefix with no WINEPATH, starts glyphnick.exe under Xvfb with
# Qt's windows platform, and, typing as a person would (xdotool), checks that the window shows and
# that "Hi" saved with Ctrl+S as w.cfg lands as `name "Hi"` CR LF in the game folder's id1 (on Z:).
# Usage: scripts/test-windows-package.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-packages.sh" xvfb xdotool unzip imagemagick
zip="$("$root/scripts/package-windows.sh" "$@" | tail -n 1)"

work="$(mktemp -d "${TMPDIR:-/tmp}/glyphnick-zip.XXXXXX")"
unset WINEPATH WINEQT_QPA_PLATFORM QT_QPA_PLATFORM
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
xvfb=
finish() {
  "$wineserver" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "windows-package: $*" >&2
  import -window root "$(dirname "$zip")/windows-package-failed.png" 2>/dev/null || true
  echo "windows-package: 0 passed, 1 failed"
  exit 1
}

# A display of its own: Xvfb picks a free number and writes it once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 30); do
  [ -s "$work/display" ] && break
  sleep 1
done
display="$(cat "$work/display")"
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"

# The zip alone, and a game folder with an id1 that the settings file beside the program names as
# Windows writes it (drive Z: is Linux's /).
mkdir -p "$work/unzipped" "$work/game/id1"
unzip -q "$zip" -d "$work/unzipped"
program="$work/unzipped/glyphnick"
game_on_z="Z:${work//\//\\}\\game"
printf '%s\r\n' "$game_on_z" >"$program/tilk.set"
"$wine" wineboot --init >/dev/null 2>&1 || true

# A program with a window and no console still answers --version to whoever reads its output.
version="$("$wine" "$program/glyphnick.exe" --version 2>/dev/null | tr -d '\r' | head -n 1)"
[[ "$version" == Glyphnick* ]] || fail "--version printed '$version'"

(cd "$program" && exec "$wine" glyphnick.exe >"$work/glyphnick.log" 2>&1) &
disown

# Waits up to $1 seconds for a top-level window titled $2 and prints its id.
window() {
  local deadline=$((SECONDS + $1)) id
  while ((SECONDS < deadline)); do
    id="$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)" || true
    [ -z "$id" ] || {
      echo "$id"
      return
    }
    sleep 1
  done
  return 1
}
main="$(window 120 Glyphnick)" || fail "no window titled Glyphnick: $(cat "$work/glyphnick.log")"
xdotool windowfocus --sync "$main"
sleep 1
xdotool type --delay 100 Hi
xdotool key --delay 100 ctrl+s
save="$(window 30 Save)" || fail "Ctrl+S showed no Save window"
xdotool windowfocus --sync "$save"
xdotool type --delay 100 w.cfg
xdotool key Return

saved="$work/game/id1/w.cfg"
for _ in $(seq 30); do
  [ -s "$saved" ] && break
  sleep 1
done
[ -f "$saved" ] || fail "nothing saved in $work/game/id1: $(ls -A "$work/game/id1")"
expected="$(printf 'name "Hi"\r\n' | od -An -c)"
actual="$(od -An -c "$saved")"
[ "$actual" = "$expected" ] || fail "w.cfg holds$actual, not$expected"
import -window root "$(dirname "$zip")/windows-package.png" 2>/dev/null || true
echo "windows-package: glyphnick.exe from $(basename "$zip") showed its window and saved w.cfg as name \"Hi\" CR LF"
echo "windows-package: 1 passed, 0 failed"
