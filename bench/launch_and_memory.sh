#!/usr/bin/env bash
# Launch time and peak memory of the real game against two plain Qt programs
# built in the same tree, all measured here in one run, in a private Xvfb.
#   bench/launch_and_memory.sh [BUILD_DIR]     (a Release build)
#
# Baselines: plain_window (a board-sized window with a menu bar and a text
# label: the least a program showing text and a menu does) and empty_window
# (the same window without menu and text: no font is ever loaded).
#
# Launch: from starting the process to the X server's MapNotify of its first
# window (bench/first_map waits for it; nothing polls). The programs take
# turns, RUNS rounds (default 15); medians.
# Memory: the kernel's high-water mark of the resident set (VmHWM): the
# baselines three seconds after they show; the game after a new player signed
# in, at the end of a whole level-1 game (tests/e2e/new_player_game.sh) and
# at the end of a six-card game (bench/memory_games.sh), MEMORY_RUNS each
# (default 3), medians.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-15}
memory_runs=${MEMORY_RUNS:-3}
command -v Xvfb >/dev/null || { echo "launch_and_memory.sh: Xvfb is missing" >&2; exit 2; }
for program in skylore bench/plain_window bench/empty_window bench/first_map; do
  [ -x "$build/$program" ] || { echo "launch_and_memory.sh: build $build/$program first" >&2; exit 2; }
done
game=$(realpath "$build/skylore")
plain=$(realpath "$build/bench/plain_window")
empty=$(realpath "$build/bench/empty_window")
first_map=$(realpath "$build/bench/first_map")

work=$(mktemp -d)
xpid=
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf -- "$work"' EXIT
# A display number of the server's own choosing, free whatever else runs.
Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xpid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "NOT met"}'; }

# The game starts in a copy of the data without a score history, as the
# README runs it; the baselines start there too.
cp -r data "$work/data"
rm -f "$work/data/skylore.txt"
names=(plain empty skylore)
programs=("$plain" "$empty" "$game")
declare -A launch
(
  cd "$work/data"
  for ((i = 0; i < runs; ++i)); do
    # The programs take turns, and each round starts with another one, so
    # that a burst of load elsewhere falls on all of them alike.
    for ((k = 0; k < 3; ++k)); do
      j=$(((i + k) % 3))
      ms=$("$first_map" "${programs[$j]}" 2>"$work/first_map.log") ||
        { echo "launch_and_memory.sh: ${names[$j]} showed no window:" >&2; cat "$work/first_map.log" >&2; exit 1; }
      echo "${names[$j]} $ms" >>"$work/launch"
    done
  done
)
for name in "${names[@]}"; do
  launch[$name]=$(awk -v n="$name" '$1 == n {print $2}' "$work/launch" | median)
done
echo "launch to the first window's MapNotify, median of $runs runs each (programs alternating):"
printf '  %-14s %8.1f ms\n' "plain window" "${launch[plain]}" "empty window" "${launch[empty]}" skylore "${launch[skylore]}"
echo "  skylore / plain window: $(ratio "${launch[skylore]}" "${launch[plain]}")x (goal 1.15x or less: $(verdict "$(ratio "${launch[skylore]}" "${launch[plain]}")" 1.15))"
echo "  skylore / empty window: $(ratio "${launch[skylore]}" "${launch[empty]}")x"
echo "  plain / empty window:   $(ratio "${launch[plain]}" "${launch[empty]}")x"

# Peak memory, in KiB.
kib() { awk '/VmHWM/ {print $2}' "$1"; }
declare -A peak
for ((i = 0; i < memory_runs; ++i)); do
  for name in plain empty; do
    program=$plain
    [ "$name" = empty ] && program=$empty
    (cd "$work/data" && "$first_map" --keep 3 --peak "$work/peak" "$program" >/dev/null)
    kib "$work/peak" >>"$work/memory.$name"
  done
  for play in signed-in level-1 six-card; do
    rm -f "$work/peak"
    script=bench/memory_games.sh
    [ "$play" = level-1 ] && script=tests/e2e/new_player_game.sh
    # The peak counts only when the game was played to that point.
    if SKYLORE_PEAK_FILE="$work/peak" SKYLORE_BENCH_PLAY=$play bash "$script" "$game" "$work/data" >"$work/play.log" 2>&1 &&
      [ -s "$work/peak" ]; then
      kib "$work/peak" >>"$work/memory.$play"
    else
      echo "launch_and_memory.sh: the $play play failed:" >&2
      tail -n 5 "$work/play.log" >&2
    fi
  done
done
for name in plain empty signed-in level-1 six-card; do
  peak[$name]=$([ -s "$work/memory.$name" ] && median <"$work/memory.$name" || echo 0)
done
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }
echo "peak resident memory (VmHWM), median of $memory_runs runs each:"
echo "  plain window $(mib "${peak[plain]}"), empty window $(mib "${peak[empty]}")"
for name in signed-in level-1 six-card; do
  case $name in
    signed-in) what="after a new player signed in" ;;
    level-1) what="over a whole level-1 game" ;;
    six-card) what="over a six-card game" ;;
  esac
  if [ "${peak[$name]}" = 0 ]; then
    echo "  skylore $what: the game could not be played that far" >&2
    continue
  fi
  line="  skylore $what: $(mib "${peak[$name]}"), $(ratio "${peak[$name]}" "${peak[plain]}")x the plain window, $(ratio "${peak[$name]}" "${peak[empty]}")x the empty one"
  [ "$name" = level-1 ] && line+=" (goal 1.45x or less: $(verdict "$(ratio "${peak[$name]}" "${peak[plain]}")" 1.45))"
  echo "$line"
done

# How late the sounds start: from the game's request (the click's handler)
# to the sound's first bytes going to the audio server, read from the
# game's report (SKYLORE_TEST_REPORT) while a private PulseAudio server with
# a null sink plays them. The first sound of a run (sign-in's OK) comes
# after the sound module was loaded while the splash showed.
if ! command -v pulseaudio >/dev/null; then
  echo "sound start: skipped (pulseaudio, the server, is not installed)"
  exit 0
fi
mkdir -m 700 "$work/pulse"
XDG_RUNTIME_DIR=$work/pulse HOME=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load=module-null-sink --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  >"$work/pulse.log" 2>&1 & pulse_pid=$!
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; kill "$pulse_pid" 2>/dev/null; rm -rf -- "$work"' EXIT
for _ in $(seq 50); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
for ((i = 0; i < memory_runs; ++i)); do
  for play in signed-in six-card; do
    PULSE_SERVER=unix:$work/pulse/native SKYLORE_GAME_LOG="$work/game.log" SKYLORE_PEAK_FILE="$work/peak" \
      SKYLORE_BENCH_PLAY=$play bash bench/memory_games.sh "$game" "$work/data" >/dev/null 2>&1 || continue
    # Pairs each request with the next start: a request cut off by a newer
    # one before it started has no start of its own.
    awk '/^skylore-test: sound request/ {if (req) skipped++; req = $4}
         /^skylore-test: sound start/ {if (req) {n++; printf "%s %.3f\n", (n == 1 ? "first" : "later"), ($4 - req) / 1e6; req = 0}}' \
      "$work/game.log" >>"$work/sound"
  done
done
if [ -s "$work/sound" ]; then
  first=$(awk '$1 == "first" {print $2}' "$work/sound" | median)
  later=$(awk '$1 == "later" {print $2}' "$work/sound" | median)
  echo "sound start after its request: the first of a run $first ms (median of $(grep -c first "$work/sound")), the others $later ms (median of $(grep -c later "$work/sound"))"
else
  echo "sound start: no sound was reported" >&2
fi
