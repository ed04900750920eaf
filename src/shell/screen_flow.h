#pragma once
#include "shell/app_state.h"
#include "shell/services.h"

namespace skylore {

// "Are You Sure You Want To Quit?"; true when the player says Yes.
bool ask_quit(MessageBoxes& messages);

// Opens the screen that plays a level; any other level opens nothing.
void open_screen_for_level(int level, Navigator& navigator);

// The close handler of every screen with a quit question: lets the program
// close it silently, otherwise asks; Yes opens the goodbye screen.
bool confirm_close(AppState& state, Services& services);

// Closes the current screen without the quit question and opens the next.
void move_to(ScreenId next, AppState& state, Navigator& navigator);
void move_to_level(int level, AppState& state, Navigator& navigator);

// The part of a name before its first blank.
std::string first_name_of(const std::string& name);

}  // namespace skylore
