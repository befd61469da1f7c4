#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up as a user waits for it: from starting the program to the first map of its
# window under Xvfb (bench/first_map), for Glyphnick with its own font, Glyphnick with the game's
# font read from a pak the size of a real pak0.pak (bench/make_game_pak), and the bare main window
# (bench/bare_window). Each round starts the three in a shuffled order, so that a change in the
# machine's speed touches all three; the ratios are medians of the rounds' own ratios. Beside the
# time, first_map gives the processor time each had used by its first window, which the load
# stretches far less.
# Usage: bench/startup.sh [build-dir] [rounds]    (default: build, 41 rounds; bench/run.sh builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-41}"

glyphnick="$build/glyphnick/glyphnick"
bare="$build/bench/bare_window"
first_map="$build/bench/first_map"
for program in "$glyphnick" "$bare" "$first_map" "$build/bench/make_game_pak"; do
  [ -x "$program" ] || { echo "no $program: configure with -DGLYPHNICK_BUILD_BENCH=ON and build" >&2; exit 1; }
done

# shellcheck source=bench/xvfb.sh
source "$root/bench/xvfb.sh"

"$build/bench/make_game_pak" "$work/quake"
# Both Glyphnick folders name the game; glyphnick.ini chooses the font.
for font in glyphnick game; do
  mkdir "$work/$font"
  cp "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$work/$font/"
  printf '%s\r\n' "$work/quake" >"$work/$font/tilk.set"
  printf 'font=%s\r\n' "$font" >"$work/$font/glyphnick.ini"
done
mkdir "$work/bare"
start_xvfb 800x600x24

start() { # variant -> milliseconds to the first window, and of processor time up to it
  case "$1" in
  bare) (cd "$work/bare" && "$first_map" "$bare") ;;
  *) (cd "$work/$1" && "$first_map" "$glyphnick") ;;
  esac
}

load_before="$(cut -d' ' -f1 /proc/loadavg)"
echo "Starting each program $rounds times under Xvfb display $DISPLAY..." >&2
for variant in bare glyphnick game; do start "$variant" >/dev/null; done # caches warm
for ((round = 1; round <= rounds; round++)); do
  for variant in $(printf 'bare\nglyphnick\ngame\n' | shuf); do
    echo "$round $variant $(start "$variant")"
  done
done >"$work/times"
load_after="$(cut -d' ' -f1 /proc/loadavg)"

# The game run read the pak: its scratch picture took the pak's palette (768 bytes of 'c').
[ "$(od -An -c -j54 -N4 "$work/game/tilk2.bmp" | tr -d ' ')" = 'ccc\0' ] ||
  { echo "the game-font runs did not show the game's font" >&2; exit 1; }

echo "Whole-process start-up to the first window under Xvfb: medians of $rounds rounds;"
echo "load average $load_before before, $load_after after; $(nproc) cores."
awk '
  function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  { ms[$1, $2] = $3; cpu[$1, $2] = $4; rounds = $1 > rounds ? $1 : rounds }
  END {
    for (r = 1; r <= rounds; r++) {
      b[r] = ms[r, "bare"]; s[r] = ms[r, "glyphnick"]; g[r] = ms[r, "game"]
      gs[r] = g[r] / s[r]; sb[r] = s[r] / b[r]
      bc[r] = cpu[r, "bare"]; sc[r] = cpu[r, "glyphnick"]; scb[r] = sc[r] / bc[r]
    }
    printf "Startup-bare      %8.1f ms\n", median(b, rounds)
    printf "Startup-shipped   %8.1f ms\n", median(s, rounds)
    printf "Startup-game      %8.1f ms\n", median(g, rounds)
    printf "Processor-bare    %8.1f ms\n", median(bc, rounds)
    printf "Processor-shipped %8.1f ms\n", median(sc, rounds)
    printf "Ratio game/shipped    %6.3f (target: within 1.1)\n", median(gs, rounds)
    printf "Ratio shipped/bare    %6.3f (target: within 1.1)\n", median(sb, rounds)
    printf "Processor shipped/bare %5.3f\n", median(scb, rounds)
  }
' "$work/times"
