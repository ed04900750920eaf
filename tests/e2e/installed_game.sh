#!/usr/bin/env bash
# The game installed under a prefix: the program, its desktop entry, its icon
# and its data land in their places, and the installed game started far from
# its data finds it, and keeps the score history in the player's own data
# directory, which it makes.
source "$(dirname "$0")/lib.sh"
CMAKE=${3:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR CMAKE BUILD_DIR}
BUILD_DIR=${4:?usage: $0 SKYLORE_EXECUTABLE DATA_DIR CMAKE BUILD_DIR}

step "installing"
prefix=$WORK/prefix
"$CMAKE" --install "$BUILD_DIR" --prefix "$prefix" >"$WORK/install.log" || fail "the install failed"
for file in bin/skylore share/applications/org.skylore.Skylore.desktop \
    share/icons/hicolor/256x256/apps/org.skylore.Skylore.png share/skylore/solar4z_numb.txt \
    share/skylore/a38.txt share/skylore/zsolar38.BMP share/skylore/galaxy4.bmp share/skylore/M_Error.wav; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/skylore" ] || fail "bin/skylore cannot be run"
[ ! -e "$prefix/share/skylore/skylore.txt" ] || fail "a score history was installed"
grep -qx 'Exec=skylore' "$prefix/share/applications/org.skylore.Skylore.desktop" || fail "the desktop entry runs something else"

step "the installed game, started in an empty folder"
start_x
mkdir -p "$WORK/elsewhere"
run_game "$WORK/elsewhere" "$prefix/bin/skylore" XDG_DATA_HOME="$WORK/home/my data"
wait_window ' Skylore' 20                             # the sign-in screen: the content was found
# The sound module loads while the splash shows; printing's is installed beside it.
[ -n "$(find "$prefix" -name libskylore_print.so)" ] || fail "the printing module is not installed"
! grep -q 'module .* is missing' "$WORK/game.err" || fail "the installed game did not find its modules: $(cat "$WORK/game.err")"
[ -f "$WORK/home/my data/skylore/skylore.txt" ] || fail "no score history in the player's data directory"
[ -z "$(ls -A "$WORK/elsewhere")" ] || fail "the game wrote into the folder it was started in: $(ls -A "$WORK/elsewhere")"
