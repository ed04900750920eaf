#!/usr/bin/env bash
# Plays the real game in a private X server up to a point and leaves its peak
# memory (the VmHWM line) in $SKYLORE_PEAK_FILE, for bench/launch_and_memory.sh.
#   SKYLORE_BENCH_PLAY=signed-in|six-card bench/memory_games.sh SKYLORE DATA_DIR
# signed-in: a new player signs in and the welcome screen opens.
# six-card:  a returning player goes straight to level 4 of subject 4 (one
#            round of the six-card board), plays it and opens the summary.
# The whole level-1 game is tests/e2e/new_player_game.sh.
# With SKYLORE_GAME_LOG set, the game's messages (its sound requests and
# starts among them) are copied there at the end.
source "$(dirname "$0")/../tests/e2e/lib.sh"
play=${SKYLORE_BENCH_PLAY:?set SKYLORE_BENCH_PLAY to signed-in or six-card}

start_x
case $play in
signed-in)
    start_game
    step "signing in a new player"
    sign_in_new_player "Ada Lovelace"
    wait_window ' Welcome to Skylore !'
    sleep 1
    ;;
six-card)
    start_game $'"Ada Lovelace","01-03-2024",4,4,125\r\n'
    step "choosing the known player"
    wait_window ' Skylore' 20
    measure "$WINDOW" 515
    click_area "$WINDOW" 524 226                      # the list's first row
    xdotool key Return
    wait_window ' Skylore {11}Level 4 .*'
    board=$WINDOW
    measure "$board" 515
    wait_deal 1
    step "joining the six pairs"
    # The middle of card i: four columns of 180 pixels, rows of 150.
    for pair in $PAIRS; do
        for card in "${pair%-*}" "${pair#*-}"; do
            click_area "$board" $((50 + 180 * (card % 4) + 70)) $((40 + 150 * (card / 4) + 70))
            sleep 0.4
        done
        sleep 0.6
    done
    step "the zany bonus question"
    wait_colour 58 260 olive 15
    click_zany_card "$board" "$ZANY"
    step "continue and the review"
    # Continue (grey on this board), then the review's button until the
    # summary opens.
    for _ in $(seq 60); do
        click_area "$board" 89 451
        sleep 0.5
        click_area "$board" 372 19
        sleep 0.5
        xdotool search --onlyvisible --name 'Review Screen' >/dev/null 2>&1 && break
    done
    wait_window ' Skylore .*Review Screen' 10
    sleep 1
    ;;
*) fail "no play named $play" ;;
esac
if [ -n "${SKYLORE_GAME_LOG:-}" ]; then cp "$WORK/game.err" "$SKYLORE_GAME_LOG"; fi
