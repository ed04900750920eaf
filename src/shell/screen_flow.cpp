/*
 * Shared steps between screens: the quit question, the choice of screen for a level, and moves
 * that close one screen and open the next. move_to and move_to_level set leaving_screen before
 * close_current, so confirm_close, which runs as the close handler, lets the screen go without
 * asking.
 */
#include "shell/screen_flow.h"

namespace skylore {

bool ask_quit(MessageBoxes& messages) {
    Message m;
    m.text = "Are You Sure You Want To Quit?";
    m.title = "Quit?";
    m.buttons = MessageButtons::yes_no;
    m.icon = MessageIcon::question;
    m.default_answer = MessageAnswer::no;
    return messages.show(m) == MessageAnswer::yes;
}

void open_screen_for_level(int level, Navigator& navigator) {
    switch (level) {
        case -1: navigator.open(ScreenId::iq_test); break;
        case 0: navigator.open(ScreenId::study); break;
        // Levels 1, 2, 3 and 6 play on the three-card board, and 4, 5 and 7 on the six-card board.
        case 1: case 2: case 3: case 6: navigator.open(ScreenId::board3); break;
        case 4: case 5: case 7: navigator.open(ScreenId::board6); break;
        default: break;
    }
}

bool confirm_close(AppState& state, Services& services) {
    if (state.leaving_screen) return true;
    if (!ask_quit(services.messages)) return false;
    services.navigator.open(ScreenId::goodbye);
    return true;
}

void move_to(ScreenId next, AppState& state, Navigator& navigator) {
    state.leaving_screen = true;
    navigator.close_current();
    navigator.open(next);
}

void move_to_level(int level, AppState& state, Navigator& navigator) {
    state.leaving_screen = true;
    navigator.close_current();
    open_screen_for_level(level, navigator);
}

// When there is no blank, find gives npos and the whole name is kept; "first second" gives
// "first".
std::string first_name_of(const std::string& name) { return name.substr(0, name.find(' ')); }

}  // namespace skylore
