#pragma once
class QWidget;

namespace skylore {

// Menus and their entries carry access keys, but the captions look as they
// always did: the letters are underlined only while Alt is held, or while the
// player walks the menus with the keyboard (after Alt or F10), as on the
// desktops that hide keyboard cues. Alt alone, and F10, reach the menu bar.
// Installs that rule on the whole application (once; later calls do nothing).
void install_keyboard_cues();

// Whether the access keys are underlined now.
bool keyboard_cues_shown();

// Opens the first menu of `window`'s menu bar as if the player had walked
// there with the keyboard (F10).
void open_menu_bar_by_keyboard(QWidget* window);

}  // namespace skylore
