#pragma once
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// The sign-in screen: a new player types a name, a returning one picks it.
class NameForm : public Screen {
public:
    NameForm(AppState& state, Services& services, SoundEffects& sounds)
        : state_(state), services_(services), sounds_(sounds) {}

    void load() override;
    bool close_requested() override;

    void on_text_changed(const std::string& text);
    void on_ok();  // the OK button, or Enter in the text box
    // A double-click or Enter in the list; -1 when nothing is selected.
    void on_list_chosen(int index);
    void on_exit();

    std::string typed_name;
    bool ok_enabled = false;
    bool text_box_first_in_tab_order = false;
    std::vector<std::string> list_entries;  // sorted alphabetically

    static constexpr const char* empty_name_message = "You must enter your name to play!";
    static constexpr const char* name_taken_message =
        "Sorry, your first name is already being used by another player.  Please enter your first and last name.";
    static constexpr const char* name_unfit_message =
        "Sorry, your name cannot contain quotation marks or special characters.  Please type it again.";
    static constexpr const char* name_too_long_message =
        "Sorry, your name is too long.  Please enter a name of no more than 60 letters and spaces.";
    // The longest name the screens show, in characters.
    static constexpr std::size_t longest_name = 60;

private:
    void refuse(const char* text, const char* title);

    AppState& state_;
    Services& services_;
    SoundEffects& sounds_;
};

}  // namespace skylore
