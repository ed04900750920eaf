#!/usr/bin/env bash
# A returning player picked from the list of known players goes straight to
# the level and subject of their last recorded game: the records of other
# players, before and after, change nothing.
source "$(dirname "$0")/lib.sh"

start_x
start_game $'"Ben Franklin","01-02-2024",2,1,90\r
"Ada Lovelace","01-03-2024",1,4,125\r
"Ben Franklin","01-04-2024",6,5,70\r
"Ada Lovelace","01-05-2024",-1,0,60\r
"Cy Young","01-06-2024",3,3,88\r
'

step "choosing the second of the known players"
wait_window ' Skylore' 20
measure "$WINDOW" 515
click_area "$WINDOW" 524 226                          # the list's first row: Ada Lovelace
xdotool key Down Return                               # Ben Franklin

step "the board of Ben's last game"
wait_window ' Skylore .*'
title=$(window_name "$WINDOW")
[ "$title" = " Skylore           Level 6          Other - Gravity, Space Travel, Eclipses, etc." ] ||
    fail "the player resumed at \"$title\""
