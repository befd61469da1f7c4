#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of Glyphnick beside the bare main window (bench/bare_window.cpp). Each runs under
# Xvfb from a start-up folder holding the shipped pictures, is left a second to paint, and is
# closed by a click on its Quit button (both windows have it at client 376,136, 121 x 33), under
# /usr/bin/time -v. Prints the median "Maximum resident set size" of each and their ratio.
# Usage: bench/memory.sh [build-dir] [runs]    (default: build, 5 runs; bench/run.sh builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-5}"

for program in "$build/glyphnick/glyphnick" "$build/bench/bare_window"; do
  [ -x "$program" ] || { echo "no $program: build first (bench/run.sh does)" >&2; exit 1; }
done

# shellcheck source=bench/xvfb.sh
source "$root/bench/xvfb.sh"
need_commands xdotool:xdotool /usr/bin/time:time
cp "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$work/"
start_xvfb 1024x768x24

# One run of a program whose main window is titled $2; prints its peak resident set in kB.
peak_kb() {
  local program="$1" title="$2" report="$work/time.txt" pid wid
  rm -f "$report"
  (cd "$work" && exec /usr/bin/time -v -o "$report" timeout 60 "$program" 2>>"$work/programs.log") &
  pid=$!
  if ! wid="$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1)" || [ -z "$wid" ]; then
    echo "$title: no window appeared" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  sleep 1
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  # The client area lies under the menu bar, whose height is what the window has beyond 397.
  xdotool mousemove --window "$wid" $((376 + 121 / 2)) $((HEIGHT - 397 + 136 + 33 / 2)) click 1
  if ! wait "$pid"; then
    echo "$title: did not quit on its Quit button" >&2
    return 1
  fi
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$report"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

glyphnick_runs=()
bare_runs=()
for _ in $(seq "$runs"); do
  glyphnick_runs+=("$(peak_kb "$build/glyphnick/glyphnick" Glyphnick)")
  bare_runs+=("$(peak_kb "$build/bench/bare_window" bare_window)")
done
glyphnick_kb="$(printf '%s\n' "${glyphnick_runs[@]}" | median)"
bare_kb="$(printf '%s\n' "${bare_runs[@]}" | median)"

echo "Peak resident set (kB, median of $runs runs under Xvfb, start to Quit):"
echo "glyphnick_kb $glyphnick_kb   (runs: ${glyphnick_runs[*]})"
echo "bare_window_kb $bare_kb   (runs: ${bare_runs[*]})"
awk -v a="$glyphnick_kb" -v b="$bare_kb" 'BEGIN { printf "memory_ratio %.2f   (target: at most 1.2)\n", a / b }'
