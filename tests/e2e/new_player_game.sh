#!/usr/bin/env bash
# A new player signs in, starts the game from the welcome screen, picks the
# subject "Space Objects Larger Than A Star" from the Subject menu and plays
# both rounds of level 1 with the mouse to the score summary; the game leaves
# one record in skylore.txt.
source "$(dirname "$0")/lib.sh"

start_x
start_game

step "signing in a new player"
sign_in_new_player "Ada Lovelace"
start_from_welcome game

step "choosing the subject"
wait_window ' Skylore {11}Level 1 {10}Everything'
board=$WINDOW
measure "$board" 515
wait_deal 1                                           # the first deal, from Everything
choose_menu_entry "$board" 78 4 6                     # Subject: the fourth subject
wait_window ' Skylore {11}Level 1 {10}Space Objects Larger Than A Star'

day_before=$(date +%m-%d-%Y)
play_perfect_round "$board" 1
play_perfect_round "$board" 2

step "the score summary"
wait_window ' Skylore {11}Level 1 {10}Space Objects Larger Than A Star {9}Review Screen'
[ "$WINDOW" != "$board" ] || fail "the board itself carries the summary's name"
day_after=$(date +%m-%d-%Y)

step "the record"
record=$(cat "$PLAY_DIR/skylore.txt")
[[ $record =~ ^\"Ada\ Lovelace\",\"([0-9]{2}-[0-9]{2}-[0-9]{4})\",1,4,(-?[0-9]+)$'\r'$ ]] ||
    fail "skylore.txt holds $(od -c "$PLAY_DIR/skylore.txt")"
date=${BASH_REMATCH[1]} score=${BASH_REMATCH[2]}
[ "$date" = "$day_before" ] || [ "$date" = "$day_after" ] || fail "the record's date $date is not today"
# Two perfect rounds with the right zany answers: 100, a time bonus of 0 to
# 20 and 5 for the zany answer each.
((score >= 105 && score <= 125)) || fail "a game without mistakes scored $score"
echo "recorded: $record"
