/*
 * The start-up screen. It checks the display and quits on a No, loads the content and picture
 * descriptions, resets the game state, makes sure the score file exists, and lists the known
 * players from it. Its timer then hands over to sign-in. load must run before on_timer1 does
 * anything useful, since sign-in needs the known players.
 */
#include "shell/startup_form.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/data_file_error.h"
#include "content/alt_texts.h"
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

void prepare_score_file(const std::string& path) {
    struct stat info {};
    // An existing entry must be a regular, readable file; it is left as it is.
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) throw not_a_regular_score_file(path, info.st_mode);
        if (::access(path.c_str(), R_OK) != 0) throw score_file_error(path, "the score file cannot be read", errno);
        return;
    }
    // Any failure to look other than absence is reported with its errno.
    if (errno != ENOENT) throw score_file_error(path, "the score file cannot be looked at", errno);
    // O_EXCL makes the file only when nothing is there; it is closed at once, so it stays empty.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST) throw score_file_error(path, "the score file cannot be made", errno);
    // Something stands there after all: made meanwhile, or a link to nothing.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return;
    ::lstat(path.c_str(), &info);
    throw not_a_regular_score_file(path, info.st_mode);
}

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
    // Yes is the default, so pressing Enter carries on.
    m.default_answer = MessageAnswer::yes;
    if (services_.messages.show(m) == MessageAnswer::yes) return true;
    // A No marks the form as not carrying on and ends the program; the caller then returns from
    // load before loading anything.
    carrying_on_ = false;
    services_.navigator.quit();
    return false;
}

void StartupForm::load() {
    // A width of 12000 twips is 800 pixels at 15 twips a pixel (96 dpi).
    if (services_.display.screen_width_twips() != 12000 && !display_question(resolution_message)) return;
    // At 100 dpi the width is ceil(69.79) = 70, which passes; at 120 dpi it is 84, which asks.
    if (font_test_width(services_.display.logical_dpi()) > 70 && !display_question(font_message)) return;

    set_fixed_tables(content_);
    load_content(content_, state_.files.data(content_file_name),
                 [this] { diagnostic_line = "DONE READING FILE"; });
    const AltTexts descriptions = load_alt_texts(state_.files.data(alt_file_name));
    // std::copy requires picture_description to hold at least as many entries as the loaded texts.
    std::copy(descriptions.begin(), descriptions.end(), content_.picture_description.begin());

    state_.game_mode = GameMode::clue_to_named_picture;
    state_.current_level = 1;
    state_.current_subject = 1;
    state_.sound_on = true;

    // The file is made first, so a first run reads an empty history instead of failing.
    prepare_score_file(state_.files.score_file);
    state_.known_players = known_player_names(read_scores(state_.files.score_file).records);
}

void StartupForm::on_timer1() {
    // The count before the increment is 2 only on the third tick; later ticks leave the screens
    // alone.
    const int old_ticks = splash_ticks++;
    if (old_ticks == 2) {
        services_.navigator.close_current();
        services_.navigator.open(ScreenId::sign_in);
    }
}

}  // namespace skylore
