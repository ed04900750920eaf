#!/usr/bin/env bash
# Launch time and peak memory of the real game against an empty Qt window
# built in the same tree, both measured here in one run, in a private Xvfb.
#   bench/launch_and_memory.sh [BUILD_DIR]     (a Release build is best)
# Launch: from starting the process to its first visible window, median of
# RUNS (default 10) starts each. Memory: the peak resident set of
# a whole game of level 1 in subject 4 played with the mouse, against the
# empty window kept open for the same few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "launch_and_memory.sh: $tool is missing" >&2; exit 2; }
done
game=$(realpath "$build/skylore")
empty=$(realpath "$build/bench/empty_window")

work=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null || true; rm -rf -- "$work"' EXIT
# A display number of the server's own choosing, free whatever else runs.
Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xpid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

# Milliseconds from the start of COMMAND to its first visible window.
first_window_ms() {
  local start end pid
  start=$(date +%s%N)
  "$@" >"$work/last.log" 2>&1 & pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "launch_and_memory.sh: $1 ended before showing a window:" >&2; cat "$work/last.log" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

cp -r data "$work/data"
rm -f "$work/data/skylore.txt"
cd "$work/data"
game_ms=() empty_ms=()
for ((i = 0; i < runs; ++i)); do
  empty_ms+=("$(first_window_ms "$empty")")
  game_ms+=("$(first_window_ms "$game")")
done
e=$(printf '%s\n' "${empty_ms[@]}" | median)
g=$(printf '%s\n' "${game_ms[@]}" | median)
echo "first window: empty $e ms, skylore $g ms, ratio $(awk -v g="$g" -v e="$e" 'BEGIN {printf "%.2f", g / e}')x (goal 1.2x or less)"

# Peak memory (the kernel's high-water mark of the resident set): the empty
# window after a few seconds, then the game at the end of a whole game.
cd - >/dev/null
"$empty" >/dev/null 2>&1 & pid=$!
sleep 3
em=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
SKYLORE_PEAK_FILE="$work/game.peak" bash tests/e2e/new_player_game.sh "$game" "$work/data" >/dev/null 2>&1 || true
if [ -s "$work/game.peak" ]; then
  gm=$(awk '/VmHWM/ {print $2}' "$work/game.peak")
  echo "peak memory: empty $((em / 1024)) MiB, skylore over a whole game $((gm / 1024)) MiB, ratio $(awk -v g="$gm" -v e="$em" 'BEGIN {printf "%.2f", g / e}')x (goal 1.5x or less)"
else
  echo "peak memory: the game could not be played to its end" >&2
fi
