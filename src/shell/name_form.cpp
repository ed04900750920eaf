#include "shell/name_form.h"

#include <algorithm>

#include "scores/score_history.h"
#include "shell/screen_flow.h"
#include "shell/text_case.h"

namespace skylore {

void NameForm::load() {
    state_.leaving_screen = false;
    typed_name.clear();
    ok_enabled = false;
    list_entries = state_.known_players;
    // Alphabetical as a reader expects it: letter case only breaks ties.
    std::sort(list_entries.begin(), list_entries.end(), [](const std::string& a, const std::string& b) {
        const std::string la = fold_case(a), lb = fold_case(b);
        return la != lb ? la < lb : a < b;
    });
}

void NameForm::on_text_changed(const std::string& text) {
    typed_name = text;
    ok_enabled = true;
}

void NameForm::refuse(const char* text, const char* title) {
    Message m;
    m.text = text;
    m.title = title;
    m.icon = MessageIcon::exclamation;
    services_.messages.show(m);
    ok_enabled = false;
    text_box_first_in_tab_order = true;
}

void NameForm::on_ok() {
    if (typed_name.empty()) return refuse(empty_name_message, "Name");
    // Letter case in any alphabet: "Émile" and "émile" are one name.
    const std::string typed = fold_case(typed_name);
    for (const std::string& known : state_.known_players)
        if (fold_case(known) == typed) return refuse(name_taken_message, "Name Error");
    // The score file keeps names between double quotes, one record a line.
    if (!name_fits_score_file(typed_name)) return refuse(name_unfit_message, "Name Error");
    // Refused rather than cut: the player sees the name the game will keep.
    if (character_count(typed_name) > longest_name) return refuse(name_too_long_message, "Name Error");

    if (state_.sound_on) sounds_.play_musica_sound();
    state_.player_name = typed_name;
    state_.player_first_name = first_name_of(typed_name);
    move_to(ScreenId::welcome, state_, services_.navigator);
}

void NameForm::on_list_chosen(int index) {
    if (index < 0 || index >= int(list_entries.size())) return;
    if (state_.sound_on) sounds_.play_musica_sound();
    state_.player_name = list_entries[std::size_t(index)];
    state_.player_first_name = first_name_of(state_.player_name);
    if (const auto resume = resume_point(read_scores(state_.files.score_file).records, state_.player_name)) {
        state_.current_level = resume->level;
        state_.current_subject = resume->subject;
    }
    move_to_level(state_.current_level, state_, services_.navigator);
}

void NameForm::on_exit() {
    if (state_.sound_on) sounds_.play_musica_sound();
    if (ask_quit(services_.messages)) move_to(ScreenId::goodbye, state_, services_.navigator);
}

bool NameForm::close_requested() { return confirm_close(state_, services_); }

}  // namespace skylore
