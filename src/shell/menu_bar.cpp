/*
 * Carries out the menu bar's logic. Free helpers mark access keys and step the View zoom. MenuBar
 * words its captions for the screen it sits on and acts on each entry by changing the shared
 * AppState and handing navigation to the navigator. Level and subject choices both pass through
 * start_over, which resets the round count and the leaving screen's scores before moving to the
 * level.
 */
#include "shell/menu_bar.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "content/content_database.h"
#include "shell/screen_flow.h"

namespace skylore {

// Keys are compared in lower case across all captions. For example, "Game Instructions" then "Game
// Features" gives "&Game Instructions" and "Game &Features", since g is already taken when the
// second caption is marked.
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions) {
    std::set<char> taken;
    std::vector<std::string> keyed;
    for (const std::string& caption : captions) {
        auto usable = [&](std::size_t i) {
            const unsigned char c = static_cast<unsigned char>(caption[i]);
            return c < 128 && std::isalnum(c) && !taken.count(char(std::tolower(c)));
        };
        std::size_t key = std::string::npos;
        for (std::size_t i = 0; i < caption.size() && key == std::string::npos; ++i)
            if ((i == 0 || caption[i - 1] == ' ') && usable(i)) key = i;
        for (std::size_t i = 0; i < caption.size() && key == std::string::npos; ++i)
            if (usable(i)) key = i;
        std::string out;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (i == key) out += '&';
            out += caption[i];
            if (caption[i] == '&') out += '&';
        }
        if (key != std::string::npos) taken.insert(char(std::tolower(static_cast<unsigned char>(caption[key]))));
        keyed.push_back(out);
    }
    return keyed;
}

// The result need not be a step. At 175 with largest 180, the next step 200 is held to 180. Past
// the last step, or with largest below current, current comes back unchanged.
int zoom_in_step(int current, int largest) {
    for (int step : zoom_steps)
        if (step > current) return std::max(current, std::min(step, largest));
    return std::max(current, std::min(largest, zoom_steps.back()));
}

// Keeps the last step below current. From 180 it gives 175, and at 100 no step is below, so 100
// stays.
int zoom_out_step(int current) {
    int below = 100;
    for (int step : zoom_steps)
        if (step < current) below = step;
    return below;
}

int fitting_zoom(int room_width, int room_height, int design_width, int design_height) {
    // Guards the divisions below against a zero design size.
    if (design_width <= 0 || design_height <= 0) return 100;
    // Integer percent per axis, and the tighter one wins: a room of 1000x700 for a design of
    // 500x400 gives 200 across and 175 down, so 175.
    const int across = room_width * 100 / design_width, down = room_height * 100 / design_height;
    return std::max(100, std::min(across, down));
}

std::array<std::string, 9> MenuBar::level_captions() const {
    std::array<std::string, 9> captions = {
        "",
        "Level S - Study Clues and Essays",
        "Level 1 - Match 3 pictures to names",
        "Level 2 - Match 3 pictures with names to clues",
        "Level 3 - Match 3 pictures to clues",
        "Level 4 - Match 6 pictures with names to clues",
        "Level 5 - Match 6 pictures to clues",
        "Level 6 - Match 3 clues to 3 different clues, then select name",
        "Level 7- Match 6 clues to 6 different clues, then select name",
    };
    switch (screen_) {
        case MenuScreen::board3:
        case MenuScreen::study: captions[0] = "IQ Test - Answer 20 Questions"; break;
        case MenuScreen::board6: captions[0] = "IQ Test - 20 Questions"; break;
        case MenuScreen::iq_test: captions[0] = "IQ Test - Answer 20 multiple-choice questions"; break;
        case MenuScreen::score_summary:
            captions[0] = "IQ Test";
            captions[1] = "Level S - Study";
            break;
    }
    return captions;
}

const char* MenuBar::subject_menu_title() const {
    return screen_ == MenuScreen::score_summary ? "Subject Area" : "Subject";
}

std::array<std::string, 6> MenuBar::subject_captions() {
    std::array<std::string, 6> captions;
    for (int i = 0; i < 6; ++i) captions[std::size_t(i)] = subject_menu_captions[std::size_t(i)];
    return captions;
}

void MenuBar::refresh_checks() {
    // Entry 0 is the IQ test, so level n checks entry n+1, and on_level turns entry 0 into level
    // -1.
    checked_level_entry = state_.current_level + 1;
    checked_subject_entry = state_.current_subject;
    sound_checked_on = state_.sound_on;
}

void MenuBar::start_over() {
    state_.rounds_played = 0;
    // The callback is optional, and calling an empty std::function would throw.
    if (clear_running_scores_) clear_running_scores_();
    move_to_level(state_.current_level, state_, services_.navigator);
}

void MenuBar::on_level(int entry) {
    state_.current_level = entry - 1;
    start_over();
}

void MenuBar::on_subject(int entry) {
    state_.current_subject = entry;
    start_over();
}

void MenuBar::on_sound(bool on) {
    state_.sound_on = on;
    sound_checked_on = on;
}

void MenuBar::on_help(int entry) {
    // From a play screen the help leaves the screen closable without the quit question.
    if (screen_ != MenuScreen::score_summary) state_.leaving_screen = true;
    // Entries and topics are in different orders: entry 1, Game Features, opens topic 2. The entry
    // must be 0..3.
    state_.help_topic = help_topics[std::size_t(entry)];
    services_.navigator.open(ScreenId::help);
}

void MenuBar::on_about() { services_.navigator.open(ScreenId::about); }

void MenuBar::on_exit() {
    if (ask_quit(services_.messages)) move_to(ScreenId::goodbye, state_, services_.navigator);
}

}  // namespace skylore
