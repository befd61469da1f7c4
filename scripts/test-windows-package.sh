#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows zip and installer as players get them: builds both (scripts/package-windows.sh),
# starts glyphnick.exe under Xvfb with Qt's windows platform, in fresh Wine prefixes with no
# WINEPATH, and types as a person would (xdotool). Three players:
# - the zip unpacked into a folder of one's own: "Hi" saved with Ctrl+S as w.cfg lands as
#   `name "Hi"` CR LF in the game folder that tilk.set beside the program names;
# - the zip unpacked into C:\Program Files\glyphnick by another user (the Unix user nobody runs
#   Wine in a prefix of its own, and root owns Program Files), with Steam on drive D: known only
#   from the registry: the game is found there, the nick saved into it, and the pictures and
#   settings go to %APPDATA%\Glyphnick, where a second start finds them, the program's folder
#   untouched;
# - the same user with the installer, run silently: Glyphnick starts from the target of its
#   Start-menu shortcut and saves; the installer run again over the running copy stops with exit
#   code 2 and changes nothing, run again afterwards succeeds; the uninstaller removes the program,
#   its shortcut and its Apps entry, and leaves the nicks and settings.
# Usage: scripts/test-windows-package.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-packages.sh" xvfb xdotool unzip imagemagick util-linux
built="$("$root/scripts/package-windows.sh" "$@" | tail -n 2)"
zip="$(sed -n 1p <<<"$built")"
installer="$(sed -n 2p <<<"$built")"
out="$(dirname "$zip")"

work="$(mktemp -d "${TMPDIR:-/tmp}/glyphnick-zip.XXXXXX")"
# The other user reaches the files it is given here.
chmod 755 "$work"
unset WINEPATH WINEQT_QPA_PLATFORM QT_QPA_PLATFORM
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
player=nobody
player_prefix="$work/player/wine"
# Runs a command as the other user, in its own prefix and home.
as_player() {
  setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups \
    env HOME="$work/player" USER="$player" LOGNAME="$player" WINEPREFIX="$player_prefix" "$@"
}
xvfb=
passed=0
finish() {
  WINEPREFIX="$work/wine" "$wineserver" -k 2>/dev/null || true
  [ ! -d "$player_prefix" ] || as_player "$wineserver" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "windows-package: $*" >&2
  import -window root "$out/windows-package-failed.png" 2>/dev/null || true
  echo "windows-package: $passed passed, 1 failed"
  exit 1
}
pass() {
  echo "windows-package: $*"
  passed=$((passed + 1))
}

# What ships: the texts, the version in the names, the icon's sizes, the copyright and manifest.
listing="$(unzip -Z1 "$zip")"
for file in glyphnick.exe tilk.bmp tilk2.bmp README.txt LICENSE.txt LICENSE-Qt.txt Qt6Core.dll platforms/qwindows.dll; do
  grep -qx "glyphnick/$file" <<<"$listing" || fail "the zip holds no $file"
done
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")"
[ "$(basename "$zip")" = "glyphnick-$version-windows-x64.zip" ] || fail "the zip is named $(basename "$zip")"
[ -s "$installer" ] || fail "no installer at $installer"
unzip -p "$zip" glyphnick/LICENSE-Qt.txt | grep -q "6.4.2+dfsg-10" || fail "LICENSE-Qt.txt names no source"
unzip -p "$zip" glyphnick/LICENSE-Qt.txt | grep -q "GNU LESSER GENERAL PUBLIC LICENSE" || fail "LICENSE-Qt.txt has no LGPL"
unzip -p "$zip" glyphnick/README.txt | grep -q "APPDATA" || fail "README.txt says nothing of %APPDATA%"
# ICONDIR: the count, then 16 bytes an image whose first is its width (0 for 256).
sizes="$(od -An -tu1 -j6 -N80 -w16 "$out/pictures/icon.ico" | awk 'NF == 16 { print ($1 ? $1 : 256) }' | tr '\n' ' ')"
[ "$sizes" = "16 24 32 48 256 " ] || fail "the icon's images are $sizes"
exe="$(unzip -p "$zip" glyphnick/glyphnick.exe | strings -a -el)"
grep -q "^Copyright (C) [0-9]* Glyphnick developers" <<<"$exe" || fail "no copyright line in the version resource"
unzip -p "$zip" glyphnick/glyphnick.exe | grep -aq "<dpiAwareness[^>]*>PerMonitorV2<" || fail "no DPI awareness in the manifest"
unzip -p "$zip" glyphnick/glyphnick.exe | grep -aq "<longPathAware[^>]*>true<" || fail "not long-path aware"
pass "the zip and installer are named for $version; the texts, the icon's sizes, copyright and manifest are in"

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
# Waits up to $1 seconds for the file $2 to be there.
appears() {
  for _ in $(seq "$1"); do
    [ -e "$2" ] && return
    sleep 1
  done
  return 1
}
# In the window that has just started: types the nick $1, saves it with Ctrl+S as $2, and checks
# that it lands in the folder $3 as `name "<nick>"` CR LF.
save_nick() {
  local main save
  main="$(window 120 Glyphnick)" || fail "no window titled Glyphnick: $(cat "$work/glyphnick.log")"
  xdotool windowfocus --sync "$main"
  sleep 1
  xdotool type --delay 100 "$1"
  xdotool key --delay 100 ctrl+s
  save="$(window 30 Save)" || fail "Ctrl+S showed no Save window"
  xdotool windowfocus --sync "$save"
  xdotool type --delay 100 "$2"
  xdotool key Return
  appears 30 "$3/$2" || fail "nothing saved in $3: $(ls -A "$3")"
  sleep 1
  [ "$(od -An -c "$3/$2")" = "$(printf 'name "%s"\r\n' "$1" | od -An -c)" ] || fail "$2 holds $(od -An -c "$3/$2")"
}
# Quits the window with Ctrl+Q and waits for the program to end.
quit() {
  local main
  main="$(window 10 Glyphnick)" || fail "no window to quit"
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+q
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^Glyphnick$' >/dev/null 2>&1 || return 0
    sleep 1
  done
  fail "Ctrl+Q left the window open"
}

# 1. The zip alone in a folder of one's own, with a game folder that the settings file beside the
# program names as Windows writes it (drive Z: is Linux's /).
export WINEPREFIX="$work/wine"
mkdir -p "$work/unzipped" "$work/game/id1"
unzip -q "$zip" -d "$work/unzipped"
program="$work/unzipped/glyphnick"
printf '%s\r\n' "Z:${work//\//\\}\\game" >"$program/tilk.set"
"$wine" wineboot --init >/dev/null 2>&1 || true
# A program with a window and no console still answers --version to whoever reads its output.
answer="$("$wine" "$program/glyphnick.exe" --version 2>/dev/null | tr -d '\r' | head -n 1)"
[[ "$answer" == Glyphnick* ]] || fail "--version printed '$answer'"
(cd "$program" && exec "$wine" glyphnick.exe >"$work/glyphnick.log" 2>&1) &
disown
save_nick Hi w.cfg "$work/game/id1"
import -window root "$out/windows-package.png" 2>/dev/null || true
quit
pass "the zip in a folder of one's own saved w.cfg as name \"Hi\" CR LF"
"$wineserver" -k 2>/dev/null || true
unset WINEPREFIX

# 2. Another user's prefix; the zip in Program Files, which root owns; Steam on D: from the registry.
# The recent nicks are kept in glyphnick.ini as hex: "Yo" is 596f.
mkdir -p "$work/player" "$work/drive-d/Steam/steamapps/common/Quake/id1"
# An empty pak: its header, with the directory right after it and no entry in it.
printf 'PACK\014\0\0\0\0\0\0\0' >"$work/drive-d/Steam/steamapps/common/Quake/id1/pak0.pak"
chown -R "$player:" "$work/player" "$work/drive-d"
as_player "$wine" wineboot --init >/dev/null 2>&1 || true
ln -sfn "$work/drive-d" "$player_prefix/dosdevices/d:"
as_player "$wine" reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d d:/steam /f >/dev/null 2>&1 ||
  fail "reg add failed"
files="$player_prefix/drive_c/Program Files"
appdata="$player_prefix/drive_c/users/$player/AppData/Roaming/Glyphnick"
rm -rf "$files/glyphnick"
unzip -q "$zip" -d "$files"
chown -R root:root "$files/glyphnick"
chown root:root "$files"
chmod -R go-w "$files"
before="$(ls -lR "$files/glyphnick" | md5sum)"
quake="$work/drive-d/Steam/steamapps/common/Quake/id1"
start_player() { (cd "$work/player" && exec setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups \
  env HOME="$work/player" USER="$player" LOGNAME="$player" WINEPREFIX="$player_prefix" \
  "$wine" "$@" >"$work/glyphnick.log" 2>&1) &
  disown
}
start_player 'C:\Program Files\glyphnick\glyphnick.exe'
save_nick Yo y.cfg "$quake"
quit
for file in tilk.bmp tilk2.bmp glyphnick.ini; do
  [ -s "$appdata/$file" ] || fail "no $file in %APPDATA%\\Glyphnick: $(ls -A "$appdata" 2>&1)"
done
grep -q "596f" "$appdata/glyphnick.ini" || fail "glyphnick.ini does not keep the nick: $(cat "$appdata/glyphnick.ini")"
kept="$(md5sum <"$appdata/glyphnick.ini")"
start_player 'C:\Program Files\glyphnick\glyphnick.exe'
save_nick Zz z.cfg "$quake"
quit
grep -q "596f" "$appdata/glyphnick.ini" && grep -q "5a7a" "$appdata/glyphnick.ini" ||
  fail "the second start lost the first one's settings: $(cat "$appdata/glyphnick.ini")"
[ "$kept" != "$(md5sum <"$appdata/glyphnick.ini")" ] || fail "the second start wrote no settings"
[ "$(ls -lR "$files/glyphnick" | md5sum)" = "$before" ] || fail "the program's folder changed"
pass "the zip in a read-only Program Files found Steam on D: from the registry, saved there, and kept its settings in %APPDATA% over a restart"

# 3. The installer, silently, as the same user: started from the shortcut's target, then again over
# the running copy, again when it has ended, then the uninstaller.
cp "$installer" "$work/player/setup.exe"
chown "$player:" "$work/player/setup.exe"
as_player "$wine" 'Z:'"${work//\//\\}"'\player\setup.exe' /S >/dev/null 2>&1 || fail "the installer failed"
installed="$player_prefix/drive_c/users/$player/AppData/Local/Programs/Glyphnick"
link="$player_prefix/drive_c/users/$player/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Glyphnick.lnk"
[ -f "$installed/glyphnick.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed: $(ls -A "$installed" 2>&1)"
[ -f "$link" ] || fail "no Start-menu shortcut"
# The shortcut's target as Windows keeps it in the link, wide or narrow.
target="$({ strings -a -el "$link"; strings -a "$link"; } | grep -i -m1 '^[A-Z]:.*glyphnick\.exe$' || true)"
[[ "$target" == *'\Programs\Glyphnick\glyphnick.exe' ]] || fail "the shortcut leads to '$target'"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glyphnick'
as_player "$wine" reg query "$key" /v UninstallString 2>/dev/null | grep -q 'uninstall.exe' || fail "no Apps entry"
start_player "$target"
save_nick Ab a.cfg "$quake"
set +e
as_player "$wine" 'Z:'"${work//\//\\}"'\player\setup.exe' /S >/dev/null 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || fail "the installer over a running copy ended with $code, not 2"
quit
grep -q "4162" "$appdata/glyphnick.ini" && [ ! -e "$installed/glyphnick.ini" ] ||
  fail "the installed copy kept its settings elsewhere: $(ls -A "$installed")"
as_player "$wine" 'Z:'"${work//\//\\}"'\player\setup.exe' /S >/dev/null 2>&1 || fail "installing again failed"
[ -f "$installed/glyphnick.exe" ] || fail "installing again lost the program"
as_player "$wine" 'C:\users\'"$player"'\AppData\Local\Programs\Glyphnick\uninstall.exe' /S >/dev/null 2>&1 ||
  fail "the uninstaller failed"
# It goes on from a copy of itself in the temporary folder.
for _ in $(seq 30); do
  [ -e "$installed" ] || break
  sleep 1
done
[ ! -e "$installed" ] || fail "the uninstaller left $(ls -A "$installed")"
[ ! -e "$link" ] || fail "the uninstaller left the shortcut"
! as_player "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the Apps entry"
grep -q "4162" "$appdata/glyphnick.ini" && [ -f "$quake/a.cfg" ] || fail "the uninstaller took the nicks or settings"
pass "the installer installed silently, twice, refused a running copy, started from its shortcut and saved; the uninstaller removed it and left the nicks and settings"
echo "windows-package: $passed passed, 0 failed"
