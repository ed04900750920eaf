#!/usr/bin/env bash
# Skylore Progress in a real X server on a seeded history: the table read
# back through the window's CSV export (and the same without a window), a
# player's page opened from the keyboard and printed to PDF, the class table
# printed, and the history left exactly as it was.
#
# Usage: progress.sh SKYLORE_PROGRESS_EXECUTABLE
# Everything it makes lives in one temporary folder, removed at the end, pass
# or fail; the X server and the program are ended with it.
set -u

PROGRESS=$(realpath "${1:?usage: $0 SKYLORE_PROGRESS_EXECUTABLE}")
SKIP=77
for tool in Xvfb xdotool pdftotext md5sum; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit $SKIP; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/skylore-progress-e2e.XXXXXX")
XVFB_PID=
APP_PID=
STEP="starting"

finish() {
    local status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne $SKIP ]; then
        echo "FAILED while: $STEP" >&2
        echo "the program's messages:" >&2
        tail -n 20 "$WORK/app.err" 2>/dev/null >&2
    fi
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
    rm -rf "$WORK"
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { STEP=$*; echo "--- $STEP"; }

# Waits for a visible window whose whole name matches $1; sets WINDOW.
wait_window() {
    local pattern=$1
    for _ in $(seq 150); do
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended while waiting for /$pattern/"
        WINDOW=$(xdotool search --onlyvisible --name "^($pattern)\$" 2>/dev/null | tail -n 1)
        if [ -n "$WINDOW" ]; then
            xdotool windowfocus --sync "$WINDOW" 2>/dev/null
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    fail "no window named /$pattern/ after 15s"
}

wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^($1)\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window /$1/ stayed open"
}

wait_file() {
    for _ in $(seq 150); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "no file $1"
}

# The PDF the last print made in the working folder, after the note that names it.
last_pdf() { ls -t "$PLAY"/skylore-print-*.pdf 2>/dev/null | head -n 1; }

print_to_pdf() {
    local before
    before=$(ls "$PLAY"/skylore-print-*.pdf 2>/dev/null | wc -l)
    xdotool key ctrl+p
    wait_window 'Print'                               # "No printer is set up, so the page was saved as ..."
    xdotool key Return
    wait_gone 'Print'
    # Without a window manager nothing gives the focus back to the window.
    wait_window 'Skylore Progress.*'
    [ "$(ls "$PLAY"/skylore-print-*.pdf 2>/dev/null | wc -l)" -eq $((before + 1)) ] || fail "no new PDF"
    # The printer's font joins f and i into one glyph, which the text keeps.
    PDF_TEXT=$(pdftotext -layout "$(last_pdf)" - | sed 's/\xef\xac\x81/fi/g; s/\xef\xac\x82/fl/g' | tr -s ' \n' ' ')
}

contains() { [[ $1 == *"$2"* ]] || fail "the $3 lacks \"$2\"; it reads: $1"; }

step "seeding a history"
PLAY=$WORK/play
mkdir -p "$PLAY" "$WORK/home" "$WORK/runtime"
chmod 700 "$WORK/runtime"
{
    printf '\xef\xbb\xbf'                           # saved by an editor: a byte-order mark
    for day in 03 04 05 06 07 10 11 12 13 14; do printf '"Ivy Chen","03-%s-2025",2,1,89\r\n' "$day"; done
    printf '"Smith, John","03-04-2025",1,0,112\r\n'
    printf 'a line damaged by hand\r\n'
    printf '"Zo\xc3\xab","12-30-2024",-1,0,85\r\n'
    printf '"Ivy Chen","03-17-2025",2,1,99'           # the last record, without its line end
} >"$PLAY/skylore.txt"
before=$(md5sum <"$PLAY/skylore.txt")

step "the table without a window"
"$PROGRESS" --export-csv "$WORK/cli.csv" "$PLAY/skylore.txt" 2>"$WORK/app.err" || fail "the export failed"
expected=$(printf '%s\r\n' \
    'No.,Player,Level now,Subject now,Recent average,Rank,Promoted,Games,First played,Last played,Best level 1,Best level 2,Best level 3,Best level 4,Best level 5,Best level 6,Best level 7,Best IQ test' \
    '1,Ivy Chen,Level 2,The Nine Planets,90,Advanced Learner,"Yes, to Advanced Learner",11,2025-03-03,2025-03-17,,99,,,,,,' \
    '2,"Smith, John",Level 1,Everything,112,Scientist,,1,2025-03-04,2025-03-04,112,,,,,,,' \
    $'3,Zo\xc3\xab,IQ test,Everything,85,Master Scientist,,1,2024-12-30,2024-12-30,,,,,,,,85')
[ "$(cat "$WORK/cli.csv")" = "$expected" ] || fail "the CSV reads: $(cat "$WORK/cli.csv")"

step "the window"
Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
[ -s "$WORK/display" ] || { XVFB_PID=; echo "SKIP: Xvfb did not start"; exit $SKIP; }
export DISPLAY=:$(head -n 1 "$WORK/display")
# No printer (CUPS is asked at a socket that does not exist), Qt's own dialogs.
(
    cd "$PLAY" &&
        exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb HOME="$WORK/home" \
            XDG_RUNTIME_DIR="$WORK/runtime" CUPS_SERVER="$WORK/no-cups.sock" "$PROGRESS" skylore.txt
) >"$WORK/app.out" 2>"$WORK/app.err" &
APP_PID=$!
wait_window 'Skylore Progress'

step "reading the table through the window's CSV export"
xdotool key ctrl+s
wait_window 'Export the class table'
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/window.csv"
xdotool key Return
wait_file "$WORK/window.csv"
[ "$(cat "$WORK/window.csv")" = "$expected" ] || fail "the window's CSV reads: $(cat "$WORK/window.csv")"
wait_window 'Skylore Progress'

step "opening a player's page from the name box"
xdotool key ctrl+f
xdotool type --delay 20 "ivy"
xdotool key Return
wait_window 'Skylore Progress - Ivy Chen'

step "printing the player's page"
print_to_pdf
contains "$PDF_TEXT" "Skylore Progress: Ivy Chen" "player's printout"
contains "$PDF_TEXT" "Level 2: 11 games, from 89 to 99, last 99." "player's printout"
contains "$PDF_TEXT" "2025-03-17, game 11, Level 2, The Nine Planets: from Learner to Advanced Learner." "player's printout"
contains "$PDF_TEXT" "Games per week, 3 weeks from the week of 2025-03-03" "player's printout"

step "back to the class, printing the table"
xdotool key Escape
wait_window 'Skylore Progress'
print_to_pdf
contains "$PDF_TEXT" "3 players, 13 games. 1 of them shown here." "printout of the filtered class"
xdotool key ctrl+f BackSpace                          # every player again
print_to_pdf
contains "$PDF_TEXT" "Skylore Progress: the class" "class printout"
contains "$PDF_TEXT" "3 players, 13 games. 1 damaged line of the file skipped" "class printout"
contains "$PDF_TEXT" "2. Smith, John: 1 game, on 2025-03-04." "class printout"

step "leaving; the history is untouched"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running after Quit"
wait "$APP_PID"
APP_PID=
[ "$(md5sum <"$PLAY/skylore.txt")" = "$before" ] || fail "the history changed"
others=$(ls -A "$PLAY" | grep -v -e '^skylore\.txt$' -e '^skylore-print-.*\.pdf$')
[ -z "$others" ] || fail "the program left files beside the history: $others"
echo "PASS"
