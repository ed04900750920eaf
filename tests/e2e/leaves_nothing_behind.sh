#!/usr/bin/env bash
# Every end-to-end test cleans up after itself, however it ends: passed,
# failed, stopped by a signal, or over its own time limit. Each way is played
# by a small test script of its own, in a temporary folder of its own; after
# it the folder is empty, and its game and X server are gone.
set -u
SKYLORE=$(realpath "${1:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR}")
DATA_DIR=$(realpath "${2:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR}")
LIB=$(realpath "$(dirname "$0")/lib.sh")
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

BASE=$(mktemp -d "${TMPDIR:-/tmp}/skylore-e2e-cleanup.XXXXXX")
CHILD=
cleanup() {
    local status=$?
    if [ -n "$CHILD" ] && kill -0 "$CHILD" 2>/dev/null; then kill -TERM "$CHILD"; wait "$CHILD"; fi
    rm -rf "$BASE"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

mkdir -p "$BASE/scripts"
# The part every script shares: a game on the sign-in screen, and the ids
# of its processes told to the caller.
start='source "$LIB"; start_x; start_game; echo "pids $XVFB_PID $GAME_PID ${DISPLAY#:}"; wait_window " Skylore" 30'
cat >"$BASE/scripts/passes.sh" <<<"$start"
cat >"$BASE/scripts/fails.sh" <<<"$start; fail on purpose"
cat >"$BASE/scripts/stopped.sh" <<<"$start; echo ready; wait_window 'no such window' 60"
cat >"$BASE/scripts/too_long.sh" <<<"$start; echo ready; wait_window 'no such window' 60"

failures=0
check() {
    local name=$1 expected_status=$2 limit=${3:-} tmp="$BASE/tmp-$1" out="$BASE/out-$1"
    mkdir -p "$tmp"
    echo "--- $name"
    env LIB="$LIB" TMPDIR="$tmp" ${limit:+SKYLORE_E2E_TIME_LIMIT=$limit} \
        bash "$BASE/scripts/$name.sh" "$SKYLORE" "$DATA_DIR" >"$out" 2>"$out.err" &
    CHILD=$!
    if [ "$name" = stopped ]; then
        for _ in $(seq 300); do grep -q '^ready' "$out" && break; sleep 0.1; done
        kill -TERM "$CHILD"
    fi
    wait "$CHILD"
    local status=$?
    CHILD=
    local pids xvfb game display
    read -r pids xvfb game display < <(grep '^pids ' "$out")
    [ "$status" -eq "$expected_status" ] ||
        { echo "FAIL: $name ended with status $status, not $expected_status"; cat "$out.err"; failures=$((failures + 1)); }
    [ -n "${xvfb:-}" ] || { echo "FAIL: $name did not start its game"; cat "$out.err"; failures=$((failures + 1)); return; }
    local left
    left=$(ls -A "$tmp")
    [ -z "$left" ] || { echo "FAIL: $name left behind: $left"; failures=$((failures + 1)); }
    for pid in "$xvfb" "$game"; do
        if kill -0 "$pid" 2>/dev/null; then
            echo "FAIL: $name left process $pid running: $(ps -o args= -p "$pid")"
            failures=$((failures + 1))
        fi
    done
    [ ! -e "/tmp/.X$display-lock" ] || { echo "FAIL: $name left the X server's lock"; failures=$((failures + 1)); }
}

check passes 0
check fails 1
check stopped 143
check too_long 143 8

[ "$failures" -eq 0 ] || exit 1
echo "every way of ending left nothing behind"
