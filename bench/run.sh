#!/usr/bin/env bash
# Builds Glyphnick if needed, runs its benchmarks in a throw-away start-up folder holding the
# shipped pictures, and prints the medians beside their baselines as a table, peak memory
# (bench/memory.sh) included. Timings are only worth comparing on a quiet machine.
# Usage: bench/run.sh [build-dir]    (default: build; a new build directory is made as Release)
#   REPETITIONS=15  repetitions of each benchmark, whose median is reported
#   MEMORY_RUNS=5   runs of each program for the peak memory; 0 leaves memory out
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
repetitions="${REPETITIONS:-15}"
memory_runs="${MEMORY_RUNS:-5}"

if [ -f "$build/CMakeCache.txt" ]; then
  cmake --build "$build" -j"$(nproc)" >/dev/null
else
  CMAKE_BUILD_TYPE=Release "$root/scripts/setup.sh" "$build" >/dev/null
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
echo "Running the benchmarks, $repetitions repetitions each (about two minutes)..." >&2
# Repetitions of all benchmarks run interleaved in random order, so that a change in the machine's
# load weighs on a measure and on its baseline alike.
(cd "$work" && "$bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_format=json) >"$work/results.json"
load_after="$(cut -d' ' -f1 /proc/loadavg)"

# One line per benchmark: its name without the timing suffix and its median real time in us
# (with a single repetition there is no median: that run's time).
awk '
  /"name":/           { name = $2; gsub(/[",]/, "", name); sub(/\/.*/, "", name) }
  /"run_type":/       { type = $2; gsub(/[",]/, "", type) }
  /"aggregate_name":/ { aggregate = $2; gsub(/[",]/, "", aggregate) }
  /"error_message":/  { print "ERROR " name " " $0; failed = 1 }
  /"real_time":/      { time = $2; gsub(/,/, "", time) }
  /"time_unit":/      { unit = $2; gsub(/[",]/, "", unit)
                        scale = unit == "ns" ? 0.001 : unit == "ms" ? 1000 : unit == "s" ? 1e6 : 1
                        if (aggregate == "median") median[name] = time * scale
                        else if (type == "iteration") single[name] = time * scale
                        aggregate = ""; type = "" }
  END                 { for (n in median) print n, median[n]
                        for (n in single) if (!(n in median)) print n, single[n]
                        exit failed }
' "$work/results.json" >"$work/medians" || { cat "$work/medians" >&2; exit 1; }

if [ "$memory_runs" -gt 0 ]; then
  echo "Measuring peak memory under Xvfb, $memory_runs runs of each program..." >&2
  "$root/bench/memory.sh" "$build" "$memory_runs" | awk '/_kb / { print "MEM_" $1, $2 }' >>"$work/medians"
fi

echo
echo "Glyphnick benchmarks: medians of $repetitions repetitions; build $build_type;"
echo "load average $load_before before, $load_after after; $(nproc) cores."
echo
awk '
  { value[$1] = $2 }
  function row(what, name, base, basewhat, unit, limit, kind,   v, b, ratio, verdict) {
    v = value[name]; b = value[base]
    if (v == "" || b == "") return
    ratio = v / b
    verdict = ""
    if (kind == "abs") verdict = (v < limit) ? sprintf("under %d %s: met", limit, unit) : sprintf("under %d %s: MISSED", limit, unit)
    if (kind == "ratio") verdict = (ratio <= limit) ? sprintf("within %.1fx: met", limit) : sprintf("within %.1fx: MISSED", limit)
    printf "| %-31s | %9.1f %s | %-37s | %9.1f %s | %5.2f | %-22s |\n", what, v, unit, basewhat, b, unit, ratio, verdict
  }
  END {
    printf "| %-31s | %12s | %-37s | %12s | %5s | %-22s |\n", "Measure", "Median", "Baseline", "Its median", "Ratio", "Target"
    printf "|%s|%s|%s|%s|%s|%s|\n", "---------------------------------", "-------------:", "---------------------------------------", "-------------:", "------:", "------------------------"
    row("Click on the picture", "BM_Click", "BM_FileAndBitmapBaseline", "scratch file patch + 8x8 BMP decode", "us", 100, "abs")
    row("BackSpace (15th character)", "BM_BackSpace", "BM_FileAndBitmapBaseline", "scratch file patch + 8x8 BMP decode", "us")
    row("Errase of a 15-character nick", "BM_Errase", "BM_FileAndBitmapBaseline", "scratch file patch + 8x8 BMP decode", "us")
    row("Start-up to first paint", "BM_Startup", "BM_StartupBaseline", "bare main window, same widget count", "us", 1.3, "ratio")
    row("Peak memory, start to Quit", "MEM_glyphnick_kb", "MEM_bare_window_kb", "bench/bare_window, same way", "kB", 1.2, "ratio")
  }
' "$work/medians"
