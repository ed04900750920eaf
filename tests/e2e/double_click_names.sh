#!/usr/bin/env bash
# Hurried hands on the naming levels: a new player plays a level-6 game and a
# level-7 game over "Space Objects Larger Than A Star", double-clicking every
# right name. Each game still reaches the score summary and leaves exactly
# one record, with the score of a perfect game (no pair scored twice).
source "$(dirname "$0")/lib.sh"

start_x
start_game

# The Level menu's entries: the IQ test, the study level, then levels 1 to 7.
level_entry() { echo $(($1 + 1)); }

# Double-clicks name label $3 of the naming step on card $2 ($4: 3 or 6 cards a row).
double_click_name() {
    local window=$1 card=$2 label=$3 board=$4 left top
    if [ "$board" = 3 ]; then
        left=$((66 + 238 * (card % 3))) top=$((card < 3 ? 40 : 266))
        top=$((top + 204 - 100 + 30 * label + 11))
    else
        left=$((50 + 180 * (card % 4))) top=$((40 + 150 * (card / 4)))
        top=$((top + 141 - 100 + 30 * label + 9))
    fi
    xdotool mousemove --window "$window" $((left + 14 + 40)) $((top + MENU)) click --repeat 2 --delay 60 1
}

click_card_of() {
    local window=$1 card=$2 board=$3
    if [ "$board" = 3 ]; then
        click_card "$window" "$card"
    else
        click_area "$window" $((50 + 180 * (card % 4) + 70)) $((40 + 150 * (card / 4) + 60))
        sleep 0.2
    fi
}

# Plays one round of a naming level: every pair joined, every right name
# double-clicked; then the zany question, Continue, and the review's button.
play_naming_round() {
    local window=$1 round=$2 board=$3 k=0 pair
    step "round $round: joining and naming the pairs"
    wait_deal "$round"
    for pair in $PAIRS; do
        click_card_of "$window" "${pair%-*}" "$board"
        click_card_of "$window" "${pair#*-}" "$board"
        sleep 0.4
        # The names offered are those of pairs 1-3 or 4-6, in the deal's order.
        double_click_name "$window" "${pair#*-}" $((k % 3)) "$board"
        k=$((k + 1))
        sleep 1.5                                     # the named pair leaves the board
    done
    step "round $round: the zany bonus question"
    wait_colour 58 260 olive 10
    click_zany_card "$window" "$ZANY"
    sleep 3                                           # the reward grows and holds
    if [ "$board" = 3 ]; then click_area "$window" 90 456; else click_area "$window" 89 451; fi
    step "round $round: the review"
    sleep 1
}

play_game() {
    local level=$1 board=$2 rounds=$3 button_x=$4 button_y=$5 round
    for round in $(seq "$rounds"); do
        play_naming_round "$window" "$round" "$board"
        [ "$round" = "$rounds" ] && sleep 4.5             # "Game Over"
        click_area "$window" "$button_x" "$button_y"      # Continue, or Show Scores Summary
    done
    step "level $level: the score summary"
    wait_window ".*Level $level .*Review Screen" 20
}

step "signing in a new player"
sign_in_new_player "Hasty Hands"
start_from_welcome game
wait_window ' Skylore {11}Level 1 {10}Everything'
window=$WINDOW
measure "$window" 515

step "level 6 over one subject"
choose_menu_entry "$window" 20 "$(level_entry 6)" 9
wait_window ' Skylore {11}Level 6 {10}Everything'
window=$WINDOW
measure "$window" 515
choose_menu_entry "$window" 78 4 6
wait_window ' Skylore {11}Level 6 {10}Space Objects Larger Than A Star'
window=$WINDOW
sleep 0.5                                             # the new deal is reported
DEALS_SEEN=$(($(grep -c '^skylore-test: round ' "$WORK/game.err") - 1))
play_game 6 3 2 384 13

step "level 7 from the summary's menu"
summary=$WINDOW
measure "$summary" 515
choose_menu_entry "$summary" 20 "$(level_entry 7)" 9
wait_window ' Skylore {11}Level 7 {10}Space Objects Larger Than A Star'
window=$WINDOW
measure "$window" 515
sleep 0.5                                             # the new deal is reported
DEALS_SEEN=$(($(grep -c '^skylore-test: round ' "$WORK/game.err") - 1))
play_game 7 6 1 372 19

step "the records"
mapfile -t records <"$PLAY_DIR/skylore.txt"
[ "${#records[@]}" = 2 ] || fail "two games left ${#records[@]} records: $(cat "$PLAY_DIR/skylore.txt")"
for i in 0 1; do
    level=$((6 + i))
    [[ ${records[$i]} =~ ^\"Hasty\ Hands\",\"[0-9-]+\",$level,4,(-?[0-9]+)$'\r'$ ]] ||
        fail "record $((i + 1)) is ${records[$i]}"
    score=${BASH_REMATCH[1]}
    # A perfect round is 100, a time bonus of 0 to 20 and 5 for the zany answer.
    ((score >= 100 && score <= 125)) || fail "a perfect level-$level game scored $score"
done
echo "recorded: ${records[*]}"
