#!/usr/bin/env bash
# The whole game with the keyboard alone (not one mouse event): a new player
# signs in, starts the game, picks a subject from the menus by access keys,
# plays a level-1 game of two rounds to the score summary, then a level-4
# round to its review (answering each zany question), opens Help through F10
# and closes it with Escape, and leaves through Exit and the goodbye screen.
# The game leaves the record of the level-1 game only.
#
# Where the focus is, the test sees by the focus ring, which is white: it
# presses Tab until the ring shows at the card or button it wants.
source "$(dirname "$0")/lib.sh"

start_x
start_game

press() { xdotool key --delay 60 "$@"; sleep 0.15; }

# Presses Tab until the focus ring shows on the left of what it rings, with
# its white band at pixel x,y of the drawing area and its black outer edge two
# pixels further left (the ring is drawn 2 to 6 pixels outside what it rings).
tab_to() {
    local x=$1 y=$2 what=$3 edge band
    for _ in $(seq 30); do
        game_running || fail "the game ended while looking for $what"
        # The outer edge and the band in one look: "r g b" of each, 0 to 255.
        read -r edge band < <(import -window root -crop "3x1+$((X + x - 2))+$((Y + MENU + y))" txt:- 2>/dev/null |
            awk -F'[(),]' 'NR > 1 { v[NR] = ($3 + $4 + $5) / 3 / 257 } END { printf "%d %d\n", v[2], v[4] }')
        [ "${edge:-255}" -lt 40 ] && [ "${band:-0}" -gt 240 ] && return 0
        press Tab
    done
    fail "Tab never brought the focus to $what"
}

# Card c's focus ring on the three-card board (3 a row) or the six-card board (4 a row).
card_ring() {
    if [ "$1" = 3 ]; then echo "$((66 + 238 * ($2 % 3) - 4)) $(($2 < 3 ? 140 : 366))"
    else echo "$((50 + 180 * ($2 % 4) - 4)) $((40 + 150 * ($2 / 4) + 70))"; fi
}

pick_card() {
    local board=$1 card=$2
    # shellcheck disable=SC2046
    tab_to $(card_ring "$board" "$card") "card $card"
    press space
}

# Plays one round of either board without a mistake up to its review, and
# brings the focus to the review's button ($3 $4: where its ring shows); $5
# "press" presses it with Enter.
play_round_by_keys() {
    local board=$1 round=$2 ring_x=$3 ring_y=$4 then=${5:-} pair continue_y look
    step "round $round: joining the pairs with the keys"
    wait_deal "$round"
    for pair in $PAIRS; do
        pick_card "$board" "${pair%-*}"
        pick_card "$board" "${pair#*-}"
    done
    step "round $round: the zany bonus question"
    wait_colour 58 260 olive 10                       # the zany cards are out
    tab_to $((54 + 180 * (ZANY - 4) - 4)) 260 "zany card $ZANY"
    press space
    if [ "$board" = 3 ]; then continue_y=456 look=yellow; else continue_y=451 look=bright; fi
    wait_colour 90 "$continue_y" "$look" 5            # the answer's Continue
    tab_to 16 "$continue_y" "Continue"
    press Return
    step "round $round: the review"
    tab_to "$ring_x" "$ring_y" "the review's button"  # shows after "Game Over" in a game's last round
    [ "$then" = press ] && press Return
    return 0
}

step "signing in a new player by typing the name and Enter"
wait_window ' Skylore' 20
xdotool type --delay 30 "Kim Keys"
press Return

step "the welcome screen: Space on its first button"
wait_window ' Welcome to Skylore !'
press space
wait_window ' Skylore {11}Level 1 {10}Everything'
board=$WINDOW
measure "$board" 515
wait_deal 1                                           # the first deal, from Everything

step "Alt+S opens the Subject menu, L chooses Space Objects Larger Than A Star"
press alt+s
press l
wait_window ' Skylore {11}Level 1 {10}Space Objects Larger Than A Star'
board=$WINDOW
measure "$board" 515

day_before=$(date +%m-%d-%Y)
play_round_by_keys 3 1 271 13 press
play_round_by_keys 3 2 271 13 press

step "the score summary"
wait_window ' Skylore {11}Level 1 {10}Space Objects Larger Than A Star {9}Review Screen'
summary=$WINDOW
day_after=$(date +%m-%d-%Y)

step "Alt+L opens the Level menu, 4 chooses level 4"
press alt+l
press 4
wait_window ' Skylore {11}Level 4 {10}Space Objects Larger Than A Star'
board=$WINDOW
measure "$board" 515
[ "$board" != "$summary" ] || fail "the summary itself carries the board's name"
sleep 0.5                                             # the new deal is reported
DEALS_SEEN=$(($(grep -c '^skylore-test: round ' "$WORK/game.err") - 1))
play_round_by_keys 6 1 236 19                         # the game's only round: its review offers the summary

step "F10 opens the first menu; Escape leaves it for the bar, where H opens Help and G its first entry"
press F10
for _ in $(seq 20); do [ -n "$(menu_popup)" ] && break; sleep 0.1; done
[ -n "$(menu_popup)" ] || fail "F10 opened no menu"
press Escape
[ -z "$(menu_popup)" ] || fail "Escape left the menu open"
press h
press g
wait_window ' Skylore Help' 10
step "Escape closes Help"
press Escape
for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^ Skylore Help$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^ Skylore Help$' >/dev/null 2>&1 && fail "Escape left Help open"

step "Alt+X is Exit: the quit question, Y"
wait_window ' Skylore {11}Level 4 .*' 5
press alt+x
wait_window 'Quit\?' 5
press y
wait_window '  Skylore'
step "the goodbye screen: Enter on Exit"
press Return
for _ in $(seq 100); do game_running || break; sleep 0.1; done
game_running && fail "the game goes on after the goodbye screen's Exit"
wait "$GAME_PID"
status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

step "the record"
record=$(cat "$PLAY_DIR/skylore.txt")
[[ $record =~ ^\"Kim\ Keys\",\"([0-9]{2}-[0-9]{2}-[0-9]{4})\",1,4,(-?[0-9]+)$'\r'$ ]] ||
    fail "skylore.txt holds $(od -c "$PLAY_DIR/skylore.txt")"
date=${BASH_REMATCH[1]} score=${BASH_REMATCH[2]}
[ "$date" = "$day_before" ] || [ "$date" = "$day_after" ] || fail "the record's date $date is not today"
# Two perfect rounds with the right zany answers: 100, a time bonus of 0 to
# 20 and 5 for the zany answer each, the same as with the mouse.
((score >= 105 && score <= 125)) || fail "a game without mistakes by keys scored $score"
echo "recorded: $record"
