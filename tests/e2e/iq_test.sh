#!/usr/bin/env bash
# A new player takes the IQ test from the welcome screen: twenty questions,
# each answered and left with "Continue", then the score summary of the IQ
# test and one record with level -1 in skylore.txt.
source "$(dirname "$0")/lib.sh"

start_x
start_game

step "signing in a new player"
sign_in_new_player "Grace Hopper"
start_from_welcome iq
wait_window ' Skylore {11}IQ Test {11}Everything'
test_window=$WINDOW
measure "$test_window" 515

day_before=$(date +%m-%d-%Y)
for question in $(seq 20); do
    step "question $question"
    answer_iq_question "$test_window"
    click_area "$test_window" 70 451                  # Continue
    # The next question opens without "Continue"; the last one leaves the test.
    [ "$question" -lt 20 ] && wait_colour 70 451 dark 5
done

step "the score summary"
wait_window ' Skylore {8}IQ Game {11}Everything {9}Review Screen'
day_after=$(date +%m-%d-%Y)

step "the record"
record=$(cat "$PLAY_DIR/skylore.txt")
[[ $record =~ ^\"Grace\ Hopper\",\"([0-9]{2}-[0-9]{2}-[0-9]{4})\",-1,0,([0-9]+)$'\r'$ ]] ||
    fail "skylore.txt holds $(od -c "$PLAY_DIR/skylore.txt")"
date=${BASH_REMATCH[1]} score=${BASH_REMATCH[2]}
[ "$date" = "$day_before" ] || [ "$date" = "$day_after" ] || fail "the record's date $date is not today"
((score % 5 == 0 && score <= 100)) || fail "an IQ test scored $score"
echo "recorded: $record"
