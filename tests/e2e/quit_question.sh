#!/usr/bin/env bash
# The Exit menu asks "Are You Sure You Want To Quit?": No leaves the game as it
# was, Yes leads to the goodbye screen, whose Exit ends the program. A test
# left this way writes no record.
source "$(dirname "$0")/lib.sh"

start_x
start_game

step "a new player starts the IQ test"
sign_in_new_player "Alan Turing"
start_from_welcome iq
wait_window ' Skylore {11}IQ Test {11}Everything'
test_window=$WINDOW
title=$(window_name "$test_window")
measure "$test_window" 515
area_snapshot "$WORK/before.ppm"
[ -s "$WORK/before.ppm" ] || fail "no picture of the screen"

step "Exit, then No"
exit_menu "$test_window" n
same=
for _ in $(seq 30); do
    area_snapshot "$WORK/after.ppm"
    cmp -s "$WORK/before.ppm" "$WORK/after.ppm" && { same=yes; break; }
    sleep 0.1
done
[ -n "$same" ] || fail "the question looks different after No"
[ "$(window_name "$test_window")" = "$title" ] || fail "the window is now \"$(window_name "$test_window")\""
answer_iq_question "$test_window"                     # the test goes on

step "Exit, then Yes"
exit_menu "$test_window" y
wait_window '  Skylore'
goodbye=$WINDOW
measure "$goodbye" 310
xdotool search --onlyvisible --name '^ Skylore {11}IQ Test' >/dev/null && fail "the test is still showing"

step "the goodbye screen's Exit"
click_area "$goodbye" 320 284
for _ in $(seq 100); do game_running || break; sleep 0.1; done
game_running && fail "the game goes on after Exit"
wait "$GAME_PID"
status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ ! -s "$PLAY_DIR/skylore.txt" ] || fail "a test left by Exit was recorded: $(cat "$PLAY_DIR/skylore.txt")"
