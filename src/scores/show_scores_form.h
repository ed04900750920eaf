#pragma once
#include <array>
#include <string>
#include <vector>

#include "scores/ranks.h"
#include "shell/app_state.h"
#include "shell/menu_bar.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// The score summary after every finished game or IQ test: this game's score,
// the best score and the recent average with their ranks, the best scores in
// one line, and a promotion when the recent average climbs into a higher rank.
class ShowScoresForm : public Screen {
public:
    ShowScoresForm(AppState& state, Services& services, SoundEffects& sounds);

    void load() override;
    bool close_requested() override;

    // The 500 ms rank animation: a gap runs down each list to the row above
    // the earned rank, then the earned row blinks.
    void on_timer1();
    // The end of the promotion's ten seconds, tagged with the opening that
    // started it; a wait left over from an earlier opening does nothing.
    void on_promotion_wait_over(int opening);

    void on_play_again();
    void on_next_level();

    MenuBar menu;

    static constexpr int rank_rows = 16;  // 0-7 this game, 8-15 the recent average
    static constexpr int value_left = 127;

    // What the screen shows.
    std::string window_title;
    std::string high_scores_label;
    std::string level_number_label;
    std::string player_score;
    std::string player_highest_score;
    std::string player_average_score;
    std::string your_last_10_game_label;
    std::string rank_for_10_label;
    // Left edges of the three values within their boxes (a twin follows its value).
    int player_score_left = 120;
    int player_highest_score_left = 119;
    int player_average_score_left = 120;
    // A row and its shadow twin always share caption and visibility.
    std::array<std::string, rank_rows> rank_name_label{};
    std::array<bool, rank_rows> rank_row_visible{};
    bool last_panel_visible = true;
    bool your_last_10_game_container_visible = true;
    bool play_next_level_command_visible = true;

    bool promotion_screen_visible = false;
    std::string congratulations_label;
    std::string old_rank_label;
    std::string new_rank_label;
    static constexpr const char* promotion_label = "You've been promoted...";
    static constexpr const char* good_work_label = "Keep up the good work!!!";

    // Set by the step that finishes opening; the view moves the focus and clears it.
    bool play_again_focus_requested = false;

    // Counts the openings, so that the view can tag the promotion wait.
    int opening = 0;
    bool promotion_waiting = false;

    // Worked out while opening.
    int game_count = 0;
    std::vector<int> history_scores;  // the matching scores, highest first once opened
    int highest_score = -100;
    int recent_average = 0;
    int previous_average = 0;
    int game_rank = 0;
    int average_rank = 0;
    int game_rank_ticks = 0;
    int average_rank_ticks = 0;

private:
    void finish_opening();
    static void animate(std::array<bool, rank_rows>& rows, int first_row, int rank, int tick);

    AppState& state_;
    Services& services_;
    SoundEffects& sounds_;
};

}  // namespace skylore
