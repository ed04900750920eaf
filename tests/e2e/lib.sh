# Shared steps of the end-to-end tests: a private X server, the real game in
# a fresh working directory, and the mouse and keyboard through xdotool.
#
# A test script sources this file with the game's executable and the shipped
# data folder as its two arguments, then drives the game with the functions
# below. Every wait polls the screen (window names, a pixel's colour) with a
# time limit, so a slow machine only makes a test slower.
#
# Whatever way a test ends (passed, failed, interrupted by a signal or by its
# own time limit), it stops its game and its X server and removes its
# working folder. To look at a failure afterwards, set SKYLORE_E2E_KEEP to a
# folder: the screen at the end and the game's messages are copied there.
#
# Under a plain X server there is no window manager: windows have no title bar,
# and a window's position is where the game put it. Places inside a window are
# the pixels of its drawing area (as the game lays them out) below its menu bar.

set -u

SKYLORE=$(realpath "${1:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR}")
DATA_DIR=$(realpath "${2:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR}")
SKIP=77

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/skylore-e2e.XXXXXX")
PLAY_DIR=$WORK/play
XVFB_PID=
DISPLAY_NUMBER=
GAME_PID=
WATCHDOG_PID=
STEP="starting"

# Ends a process of this test: politely, then for sure; and waits for it.
stop_process() {
    local pid=$1
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

finish() {
    local status=$?
    trap '' INT TERM HUP
    if [ "$status" -ne 0 ] && [ "$status" -ne $SKIP ]; then
        echo "FAILED while: $STEP" >&2
        echo "the game's messages:" >&2
        tail -n 20 "$WORK/game.err" 2>/dev/null >&2
        if [ -n "${SKYLORE_E2E_KEEP:-}" ]; then
            local keep
            keep="$SKYLORE_E2E_KEEP/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)"
            mkdir -p "$keep"
            [ -n "$XVFB_PID" ] && import -window root "$keep/failure.png" 2>/dev/null
            cp "$WORK"/game.err "$WORK"/game.out "$keep"/ 2>/dev/null
            echo "kept for a look: $keep (failure.png is the screen at the end)" >&2
        fi
    fi
    # bench/launch_and_memory.sh asks for the game's peak memory at the end.
    if [ -n "${SKYLORE_PEAK_FILE:-}" ] && [ -n "$GAME_PID" ]; then
        grep VmHWM "/proc/$GAME_PID/status" >"$SKYLORE_PEAK_FILE" 2>/dev/null
    fi
    [ -n "$WATCHDOG_PID" ] && stop_process "$WATCHDOG_PID"
    [ -n "$GAME_PID" ] && stop_process "$GAME_PID"
    if [ -n "$XVFB_PID" ]; then
        stop_process "$XVFB_PID"
        # An X server that had to be killed leaves its lock and socket.
        if [ -n "$DISPLAY_NUMBER" ]; then
            rm -f "/tmp/.X$DISPLAY_NUMBER-lock" "/tmp/.X11-unix/X$DISPLAY_NUMBER"
        fi
    fi
    rm -rf "$WORK"
    exit "$status"
}
trap finish EXIT
# A signal ends the test through the same steps (exit runs the EXIT trap).
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The test's own time limit, below the one ctest enforces (which kills
# without a word, leaving everything behind): at the limit the test fails
# and cleans up.
E2E_TIME_LIMIT=${SKYLORE_E2E_TIME_LIMIT:-100}
(
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "$E2E_TIME_LIMIT" &
    sleeper=$!
    wait "$sleeper" && { echo "the test took longer than ${E2E_TIME_LIMIT}s" >&2; kill -TERM $$; }
) &
WATCHDOG_PID=$!

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() {
    STEP=$*
    echo "--- $STEP"
}

# A display of its own: Xvfb picks a free number and tells it on fd 3.
start_x() {
    Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number=
    for _ in $(seq 100); do
        number=$(head -n 1 "$WORK/display" 2>/dev/null)
        [ -n "$number" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$number" ] || { echo "SKIP: Xvfb did not start"; cat "$WORK/xvfb.log"; exit $SKIP; }
    DISPLAY_NUMBER=$number
    export DISPLAY=:$number
}

# The game as the README runs it: inside a copy of the data, which holds no
# score history unless the test writes one (given as the function's input).
# shellcheck disable=SC2120
start_game() {
    mkdir -p "$PLAY_DIR"
    cp -r "$DATA_DIR"/. "$PLAY_DIR"/
    rm -f "$PLAY_DIR/skylore.txt" "$PLAY_DIR"/skylore-print-*.pdf
    if [ "$#" -gt 0 ]; then printf '%s' "$1" >"$PLAY_DIR/skylore.txt"; fi
    run_game "$PLAY_DIR" "$SKYLORE" XDG_DATA_HOME="$WORK/home/data"
}

# Starts the executable $2 in the folder $1, with a home of its own and the
# further environment settings given after them.
run_game() {
    local dir=$1 executable=$2
    shift 2
    mkdir -p "$WORK/home" "$WORK/runtime"
    chmod 700 "$WORK/runtime"
    (
        cd "$dir" &&
            exec env -u WAYLAND_DISPLAY -u XDG_DATA_HOME QT_QPA_PLATFORM=xcb HOME="$WORK/home" \
                XDG_RUNTIME_DIR="$WORK/runtime" SKYLORE_TEST_REPORT=1 "$@" "$executable"
    ) >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# Waits for a visible window whose whole name matches the extended regular
# expression $1 (letter case aside) and sets WINDOW to its id.
wait_window() {
    local pattern=$1 limit=${2:-15}
    for _ in $(seq $((limit * 10))); do
        game_running || fail "the game ended while waiting for a window named /$pattern/"
        WINDOW=$(xdotool search --onlyvisible --name "^($pattern)\$" 2>/dev/null | tail -n 1)
        # A window just mapped may not take clicks yet.
        [ -n "$WINDOW" ] && { sleep 0.3; return 0; }
        sleep 0.1
    done
    fail "no window named /$pattern/ after ${limit}s"
}

window_name() { xdotool getwindowname "$1"; }

# Sets X, Y, WIDTH, HEIGHT (the window on the screen) and MENU (the height of
# its menu bar: the drawing area's height is given).
X=0 Y=0 WIDTH=0 HEIGHT=0 MENU=0
measure() {
    # shellcheck disable=SC2034  # WINDOW and SCREEN come with the geometry
    local window=$1 area_height=$2 WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    MENU=$((HEIGHT - area_height))
}

# A click at a pixel of the drawing area of a window measured before.
click_area() {
    xdotool mousemove --window "$1" "$2" $(($3 + MENU)) click 1
}

# The colour of a pixel of the drawing area, as "r g b" from 0 to 255.
colour_at() {
    import -window root -crop "1x1+$((X + $1))+$((Y + MENU + $2))" txt:- 2>/dev/null |
        awk -F'[(),]' 'NR == 2 { printf "%d %d %d\n", $3 / 257, $4 / 257, $5 / 257 }'
}

# Waits until a pixel of the drawing area has the look $3: bright, dark,
# yellow or olive.
wait_colour() {
    local x=$1 y=$2 look=$3 limit=${4:-15} r g b
    for _ in $(seq $((limit * 10))); do
        game_running || fail "the game ended while waiting for $look at $x,$y"
        read -r r g b <<<"$(colour_at "$x" "$y")"
        case $look in
            bright) [ "${r:-0}" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] && return 0 ;;
            dark) [ "${r:-255}" -lt 100 ] && [ "$g" -lt 100 ] && [ "$b" -lt 100 ] && return 0 ;;
            yellow) [ "${r:-0}" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -lt 130 ] && return 0 ;;
            olive) [ "${r:-0}" -gt 150 ] && [ "$r" -lt 230 ] && [ "$g" -gt 150 ] && [ "$b" -lt 80 ] && return 0 ;;
        esac
        sleep 0.1
    done
    fail "the pixel at $x,$y is not $look after ${limit}s (it is ${r:-?} ${g:-?} ${b:-?})"
}

# The drawing area's pixels, to tell whether anything on it changed.
area_snapshot() {
    import -window root -crop "${WIDTH}x$((HEIGHT - MENU))+$X+$((Y + MENU))" "ppm:$1" 2>/dev/null
}

# Opens the menu bar entry whose caption is at x (a pixel of the bar).
click_menu_bar() {
    xdotool mousemove --window "$1" "$2" $((MENU / 2)) click 1
}

# The open menu: a window named after the program. Searching by that name
# does not find it, reading its name does.
menu_popup() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Skylore ] && { echo "$id"; return; }
    done
}

# Opens the menu at x of the menu bar and chooses entry $3 of its $4 entries.
choose_menu_entry() {
    local window=$1 x=$2 entry=$3 entries=$4 popup=
    for _ in 1 2 3; do
        click_menu_bar "$window" "$x"
        for _ in $(seq 20); do
            popup=$(menu_popup)
            [ -n "$popup" ] && break 2
            sleep 0.1
        done
    done
    [ -n "$popup" ] || fail "the menu did not open"
    local PX PY PHEIGHT
    eval "$(xdotool getwindowgeometry --shell "$popup" | sed 's/^/P/')"
    xdotool mousemove "$((PX + 40))" "$((PY + PHEIGHT * (2 * entry + 1) / (2 * entries)))" click 1
}

# The right end of the menu bar's captions: Exit is the last of them.
exit_menu_x() {
    import -window root -crop "${WIDTH}x$((MENU - 6))+$X+$((Y + 3))" txt:- 2>/dev/null |
        awk -F'[:,() ]+' 'NR > 1 && ($3 + $4 + $5) / 3 < 100 * 257 { if ($1 > right) right = $1 }
                          END { print right - 10 }'
}

# Exit in the menu bar, then the answer ("y" or "n") to the quit question.
exit_menu() {
    local window=$1 answer=$2 right
    right=$(exit_menu_x)
    [ "${right:-0}" -gt 0 ] || fail "no captions found on the menu bar"
    click_menu_bar "$window" "$right"
    wait_window 'Quit\?' 5
    xdotool mousemove --window "$WINDOW" 10 10
    xdotool key "$answer"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Quit\?$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the quit question stayed open"
}

# The sign-in screen: a new player types a name and presses OK.
sign_in_new_player() {
    local name=$1
    wait_window ' Skylore' 20
    measure "$WINDOW" 515
    click_area "$WINDOW" 524 150                      # the name box
    xdotool type --delay 30 "$name"
    click_area "$WINDOW" 665 150                      # OK
}

# Waits for the next deal of the board (the game reports each deal on
# request), which must be of round $1, and sets PAIRS to its pairs of card
# indices ("a-b a-b a-b") and ZANY to the index of the right zany card.
DEALS_SEEN=0
wait_deal() {
    local round=$1 line=
    for _ in $(seq 150); do
        game_running || fail "the game ended while waiting for round $round"
        line=$(grep '^skylore-test: round ' "$WORK/game.err" | sed -n "$((DEALS_SEEN + 1))p")
        if [ -n "$line" ]; then
            DEALS_SEEN=$((DEALS_SEEN + 1))
            [[ $line =~ ^skylore-test:\ round\ $round\ pairs\ (.*)\ zany\ ([0-9]+)$ ]] ||
                fail "the deal of round $round was expected, not \"$line\""
            PAIRS=${BASH_REMATCH[1]}
            ZANY=${BASH_REMATCH[2]}
            return 0
        fi
        sleep 0.1
    done
    fail "round $round was not dealt"
}

# Clicks the middle of card i of the three-card board.
click_card() {
    local window=$1 card=$2
    click_area "$window" $((66 + 238 * (card % 3) + 86)) $((40 + 226 * (card / 3) + 102))
    sleep 0.2
}

# The middle of the zany card z (4, 5 or 6) of the three-card board.
click_zany_card() {
    click_area "$1" $((54 + 180 * ($2 - 4) + 65)) $((194 + 66))
}

# Plays one round of the three-card board without a mistake, up to the
# review, and presses its button ("Continue", or "Show Scores Summary" after
# the last round).
play_perfect_round() {
    local window=$1 round=$2 pair
    step "round $round: joining the pairs"
    wait_deal "$round"
    for pair in $PAIRS; do
        click_card "$window" "${pair%-*}"
        click_card "$window" "${pair#*-}"
    done
    step "round $round: the zany bonus question"
    wait_colour 58 260 olive 10                       # the zany cards are out
    click_zany_card "$window" "$ZANY"
    wait_colour 90 456 yellow 5                       # Continue
    click_area "$window" 90 456
    step "round $round: the review"
    wait_colour 50 187 yellow 10                      # the first column of the review
    click_area "$window" 384 13                       # the review's button
}

# The welcome screen's buttons, for a new player.
start_from_welcome() {
    wait_window ' Welcome to Skylore !'
    measure "$WINDOW" 515
    case $1 in
        game) click_area "$WINDOW" 604 156 ;;
        iq) click_area "$WINDOW" 604 236 ;;
        *) fail "no welcome button $1" ;;
    esac
}

# Answers the IQ test's question on screen with its first card and waits for
# "Continue" (the answer may be right or wrong).
answer_iq_question() {
    click_area "$1" 150 169                           # the first card's picture
    wait_colour 70 451 bright 5                       # Continue
}
