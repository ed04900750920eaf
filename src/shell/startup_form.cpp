#include "shell/startup_form.h"

#include <cmath>

#include "scores/score_history.h"

namespace skylore {

const char* const StartupForm::resolution_message =
    "Skylore requires 800 x 600 screen resolution with small fonts to display properly.\n"
    "\n"
    "To change your screen resolution:\n"
    "1.  Right click anywhere on your Desktop\n"
    "2.  Select Properties\n"
    "3.  Click on Settings\n"
    "4.  Under screen area select 800 x 600\n"
    "\n"
    "Click on yes if you'd like to continue the game anyway\n"
    "Click on no if you'd like to exit the game and adjust your screen settings";

const char* const StartupForm::font_message =
    "Skylore requires small fonts (the default windows setting) to display properly.\n"
    "\n"
    "To change your fonts:\n"
    "1.  Right click anywhere on your Desktop\n"
    "2.  Select Properties\n"
    "3.  Click on Settings\n"
    "4.  click on the advanced button\n"
    "5. Select small fonts\n"
    "\n"
    "Click on yes if you'd like to continue the game anyway\n"
    "Click on no if you'd like to exit the game and adjust your screen settings";

int StartupForm::font_test_width(double logical_dpi) {
    // Larger fonts grow the text with the dpi. The width is not measured in a
    // font: the typefaces a machine happens to have installed say nothing
    // about its display settings.
    return int(std::ceil(font_test_small_fonts_width * logical_dpi / 96.0 - 1e-9));
}

bool StartupForm::display_question(const char* text) {
    Message m;
    m.text = text;
    m.title = "Please Change Screen Resolution";
    m.buttons = MessageButtons::yes_no;
    m.icon = MessageIcon::exclamation;
    m.default_answer = MessageAnswer::yes;
    if (services_.messages.show(m) == MessageAnswer::yes) return true;
    carrying_on_ = false;
    services_.navigator.quit();
    return false;
}

void StartupForm::load() {
    if (services_.display.screen_width_twips() != 12000 && !display_question(resolution_message)) return;
    if (font_test_width(services_.display.logical_dpi()) > 70 && !display_question(font_message)) return;

    set_fixed_tables(content_);
    load_content(content_, state_.files.data(content_file_name),
                 [this] { diagnostic_line = "DONE READING FILE"; });

    state_.game_mode = GameMode::clue_to_named_picture;
    state_.current_level = 1;
    state_.current_subject = 1;
    state_.sound_on = true;

    ensure_score_file(state_.files.score_file);
    state_.known_players = known_player_names(read_scores(state_.files.score_file).records);
}

void StartupForm::on_timer1() {
    const int old_ticks = splash_ticks++;
    if (old_ticks == 2) {
        services_.navigator.close_current();
        services_.navigator.open(ScreenId::sign_in);
    }
}

}  // namespace skylore
