#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Glyphnick if needed, runs its benchmarks in a throw-away start-up folder holding the
# shipped pictures, and prints the medians beside their baselines as a table, peak memory
# (bench/memory.sh) included. Timings are only worth comparing on a quiet machine.
# Usage: bench/run.sh [build-dir]    (default: build; a new build directory is made as Release)
#   REPETITIONS=15  repetitions of each benchmark, whose median is reported
#   MIN_TIME=0.1    seconds each repetition runs at least
#   MEMORY_RUNS=5   runs of each program for the peak memory; 0 leaves memory out
#   STARTUP_ROUNDS=41  rounds of whole-process start-up under Xvfb (bench/startup.sh); 0 leaves it out
#   BENCHMARKS=regex   runs only the benchmarks whose names match (default: all)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
repetitions="${REPETITIONS:-15}"
memory_runs="${MEMORY_RUNS:-5}"
startup_rounds="${STARTUP_ROUNDS:-41}"
min_time="${MIN_TIME:-0.1}"
benchmarks="${BENCHMARKS:-.}"

# Benchmarks are built only when asked for; a new build folder is made as Release.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DGLYPHNICK_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" >/dev/null
else
  CMAKE_BUILD_TYPE=Release "$root/scripts/setup.sh" "$build" -DGLYPHNICK_BUILD_BENCH=ON >/dev/null
fi
build="$(cd "$build" && pwd)"
bench="$build/bench/glyphnick_bench"
[ -x "$bench" ] || { echo "no $bench: configure with -DGLYPHNICK_BUILD_BENCH=ON" >&2; exit 1; }
build_type="$(awk -F= '/^CMAKE_BUILD_TYPE:/ { print $2 }' "$build/CMakeCache.txt")"
grep -q '^GLYPHNICK_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && build_type="$build_type, sanitizers on"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/glyphnick/tilk.bmp" "$build/glyphnick/tilk2.bmp" "$work/"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"

load_before="$(cut -d' ' -f1 /proc/loadavg)"
echo "Running the benchmarks, $repetitions repetitions each (under a minute)..." >&2
# The development machine's speed shifts between two levels, by about half, for spells of tens of
# seconds. So each benchmark times its baseline beside it, iteration by iteration, and reports
# the ratio itself; and short repetitions, interleaved in random order, make a median less
# likely to fall between two levels.
(cd "$work" && "$bench" --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" \
  --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
  --benchmark_filter="$benchmarks" --benchmark_format=json) >"$work/results.json"
load_after="$(cut -d' ' -f1 /proc/loadavg)"

# One line per benchmark: its name without the timing suffix, then the medians of its real time
# and of its baseline in us, and of the ratio between them (with a single repetition there is
# no median: that run's figures).
awk '
  function field() { v = $2; gsub(/[",]/, "", v); return v }
  /"name":/           { name = field(); sub(/\/.*/, "", name) }
  /"run_type":/       { type = field() }
  /"aggregate_name":/ { aggregate = field() }
  /"error_message":/  { print "ERROR " name " " $0; failed = 1 }
  /"real_time":/      { time = field() }
  /"baseline_us":/    { base = field() }
  /"ratio":/          { ratio = field() }
  /"time_unit":/      { unit = field() }
  /^ *}/              { scale = unit == "ns" ? 0.001 : unit == "ms" ? 1000 : unit == "s" ? 1e6 : 1
                        line = name " " time * scale " " base " " ratio
                        if (aggregate == "median") median[name] = line
                        else if (type == "iteration") single[name] = line
                        aggregate = type = base = ratio = "" }
  END                 { for (n in median) print median[n]
                        for (n in single) if (!(n in median)) print single[n]
                        exit failed }
' "$work/results.json" >"$work/medians" || { cat "$work/medians" >&2; exit 1; }

if [ "$memory_runs" -gt 0 ]; then
  echo "Measuring peak memory under Xvfb, $memory_runs runs of each program..." >&2
  "$root/bench/memory.sh" "$build" "$memory_runs" |
    awk '/^glyphnick_kb / { g = $2 } /^bare_window_kb / { b = $2 } END { print "Memory", g, b, g / b }' >>"$work/medians"
fi

if [ "$startup_rounds" -gt 0 ]; then
  echo "Timing whole-process start-up under Xvfb, $startup_rounds rounds..." >&2
  "$root/bench/startup.sh" "$build" "$startup_rounds" | awk '
    /^Startup-bare /    { b = $2 }
    /^Startup-shipped / { s = $2 }
    /^Startup-game /    { g = $2 }
    /^Ratio game\/shipped / { gs = $3 }
    /^Ratio shipped\/bare / { sb = $3 }
    /^Processor-bare /    { bc = $2 }
    /^Processor-shipped / { sc = $2 }
    /^Processor shipped\/bare / { scb = $3 }
    END { print "ProcessGame", g, s, gs; print "ProcessShipped", s, b, sb; print "ProcessCpu", sc, bc, scb }' >>"$work/medians"
fi

echo
echo "Glyphnick benchmarks: medians of $repetitions repetitions; build $build_type;"
echo "load average $load_before before, $load_after after; $(nproc) cores."
echo
awk '
  { time[$1] = $2; base[$1] = $3; ratio[$1] = $4 }
  function row(what, name, basewhat, unit, limit, kind,   verdict) {
    if (!(name in time)) return
    verdict = ""
    if (kind == "abs") verdict = sprintf("under %d %s: %s", limit, unit, time[name] < limit ? "met" : "MISSED")
    if (kind == "ratio") verdict = sprintf("within %.1fx: %s", limit, ratio[name] <= limit ? "met" : "MISSED")
    printf "| %-31s | %9.1f %s | %-37s | %9.1f %s | %5.2f | %-22s |\n", what, time[name], unit, basewhat, base[name], unit, ratio[name], verdict
  }
  END {
    printf "| %-31s | %12s | %-37s | %12s | %5s | %-22s |\n", "Measure", "Median", "Baseline", "Its median", "Ratio", "Target"
    printf "|%s|%s|%s|%s|%s|%s|\n", "---------------------------------", "-------------:", "---------------------------------------", "-------------:", "------:", "------------------------"
    row("Click on the picture", "BM_Click", "scratch file patch + 8x8 BMP decode", "us", 3.5, "ratio")
    row("BackSpace (15th character)", "BM_BackSpace", "scratch file patch + 8x8 BMP decode", "us")
    row("Errase of a 15-character nick", "BM_Errase", "scratch file patch + 8x8 BMP decode", "us")
    row("Copy of a 15-character nick", "BM_Copy", "clipboard text set and read", "us", 16000, "abs")
    row("Paste of 15 characters", "BM_Paste", "clipboard text read", "us", 16000, "abs")
    row("Recent written after a paste", "BM_RecentWrite", "glyphnick.ini written whole alone", "us")
    row("Game view redrawn at 4x", "BM_GameView4x", "the scene scaled 4x into a picture", "us", 16000, "abs")
    row("Start-up to first paint", "BM_Startup", "bare main window, same widget count", "us", 1.3, "ratio")
    row("Game font from a 20 MB pak", "BM_GameFont", "reading only the pak directory", "us")
    row("1024 px PNG charset, 50 MB pk3", "BM_CharsetInPk3", "reading only the pk3 directory", "us", 3, "ratio")
    row("Peak memory, start to Quit", "Memory", "bench/bare_window, same way", "kB", 1.2, "ratio")
    row("Process start, game font", "ProcessGame", "same, Glyphnick font", "ms", 1.1, "ratio")
    row("Process start, Glyphnick font", "ProcessShipped", "bench/bare_window, same way", "ms", 1.1, "ratio")
    row("  its processor time", "ProcessCpu", "same, bench/bare_window", "ms")
  }
' "$work/medians"
