#pragma once
#include <array>
#include <string>

#include "shell/app_state.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// The help screen `definitions_form`: one of four help texts, editable, with
// Print and OK. It opens beside the current main screen and leaves that
// screen open, so it closes itself (`is_open`) rather than through the
// navigator.
class HelpForm : public Screen {
public:
    HelpForm(AppState& state, Services& services, SoundEffects& sounds);

    void load() override;
    // The close box: the window just goes, without a sound.
    bool close_requested() override;

    // `ok_button`: the chime plays even with the sound switched off.
    void on_ok();
    // `Command2`: prints the shown text as it stands in its box, edits included.
    void on_print(const std::string& current_text);

    std::array<std::string, 4> help_titles;
    // The built-in texts of the boxes `explanation` 0..3, lines ending in CR LF.
    const std::array<std::string, 4> explanation;

    // What the window shows.
    std::string definition_caption;  // `definition_label`, Times New Roman 18 bold, sized to its text
    int shown_topic = 0;             // the one box shown; the other three stay hidden
    bool ok_hand_cursor = false;
    bool is_open = false;            // false once OK or the close box has closed the window

    struct Box {
        int x, y, width, height;
    };
    static constexpr Box explanation_box{32, 47, 437, 251};  // pixels

    static constexpr const char* print_note_title = "Print";

private:
    AppState& state_;
    Services& services_;
    SoundEffects& sounds_;
};

}  // namespace skylore
