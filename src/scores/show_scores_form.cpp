/*
 * Builds the score summary. load keeps this player's scores at the current level and subject, then
 * fills the labels, averages and ranks the view shows. A promotion makes load show its panel and
 * stop early; the view's call to on_promotion_wait_over, tagged with the opening count, then runs
 * finish_opening. on_timer1 drives both rank animations over one shared visibility array.
 */
#include "scores/show_scores_form.h"

#include <algorithm>
#include <functional>

#include "scores/recent_average.h"
#include "scores/score_history.h"
#include "shell/screen_flow.h"

namespace skylore {

ShowScoresForm::ShowScoresForm(AppState& state, Services& services, SoundEffects& sounds)
    : menu(MenuScreen::score_summary, state, services), state_(state), services_(services), sounds_(sounds) {}

void ShowScoresForm::load() {
    // Raised first, so that a promotion wait begun by an earlier opening no longer matches and is
    // ignored.
    ++opening;
    const int level = state_.current_level;
    const bool iq_test = level == -1;
    const RankTable table = rank_table_for_level(level);

    if (iq_test)
        window_title = " Skylore        IQ Game           " + state_.subject_title + "         Review Screen";
    else
        window_title = " Skylore           Level " + plain_number(level) + "          " + state_.subject_title +
                       "         Review Screen";
    menu.refresh_checks();
    state_.leaving_screen = false;
    promotion_screen_visible = false;
    promotion_waiting = false;
    play_again_focus_requested = false;
    // Hidden at level 7 and above and for the IQ test (-1); on_next_level refuses to act while it
    // is false.
    play_next_level_command_visible = !(level > 6 || level == -1);
    game_rank_ticks = 0;
    average_rank_ticks = 0;
    if (state_.sound_on) sounds_.play_applause_sound();

    game_count = 0;
    // Starts at -100, so any stored score of -100 or more replaces it; with no matching game the
    // summary shows -100.
    highest_score = -100;
    history_scores.clear();
    for (const ScoreRecord& r : read_scores(state_.files.score_file).records) {
        if (r.player_name != state_.player_name || r.level != level || r.subject != state_.current_subject) continue;
        ++game_count;
        highest_score = std::max(highest_score, r.score);
        history_scores.push_back(r.score);
    }

    // Averages of the last ten games and of the ten before the newest one.
    const RecentAverages averages = recent_averages(history_scores);
    recent_average = averages.recent;
    previous_average = averages.previous;

    // Sorted only after the averages are taken, because recent_averages needs file order with the
    // newest score last.
    std::sort(history_scores.begin(), history_scores.end(), std::greater<int>());
    const int shown = std::min(game_count, 10);
    high_scores_label = "Your Highest Scores:  ";
    for (int i = 0; i < shown; ++i) high_scores_label += " " + plain_number(history_scores[std::size_t(i)]) + "   ";

    level_number_label = iq_test ? " IQ Game" : " LEVEL" + signed_number(level);

    // Short values move right so that their digits line up; four digits keep the layout's place.
    const auto left_of = [](int value, int layout_left) { return value < 1000 ? value_left : layout_left; };
    player_score = signed_number(state_.last_game_score);
    // For example, a score of 850 moves to value_left (127), while one of 1200 stays at 120.
    player_score_left = left_of(state_.last_game_score, 120);
    player_highest_score = signed_number(highest_score);
    player_highest_score_left = left_of(highest_score, 119);
    player_average_score_left = left_of(recent_average, 120);

    your_last_10_game_label = "Your last " + signed_number(shown) + " Game";
    rank_for_10_label = "For Your Last " + signed_number(shown) + " Games";

    // With one game there is no history to average yet.
    last_panel_visible = game_count != 1;
    // With no matching game (a count of 0), the panel stays visible and shows an average of 0.
    your_last_10_game_container_visible = game_count != 1;
    if (game_count != 1) player_average_score = signed_number(recent_average);

    const auto& captions = rank_row_captions(table);
    for (int row = 0; row < rank_rows; ++row) {
        // Rows 0-7 take panel 0's captions and rows 8-15 take panel 1's; row 13, for example,
        // takes captions[1][5].
        rank_name_label[std::size_t(row)] = captions[std::size_t(row / 8)][std::size_t(row % 8)];
        rank_row_visible[std::size_t(row)] = true;
    }

    game_rank = rank_index_of(state_.last_game_score, table).index;
    average_rank = rank_index_of(recent_average, table).index;

    // Returns before finish_opening, so the play again focus waits until the promotion panel
    // closes.
    if (const auto promotion = promotion_of(averages, table)) {
        congratulations_label = "Congratulations, " + state_.player_first_name + "!!!!";
        old_rank_label = "Your old rank was " + promotion->old_rank + ".";
        new_rank_label = "Your new rank is " + promotion->new_rank + ".";
        promotion_screen_visible = true;
        if (state_.sound_on) sounds_.play_applause_sound();
        // The view holds the panel for ten seconds, then calls on_promotion_wait_over.
        promotion_waiting = true;
        return;
    }
    finish_opening();
}

void ShowScoresForm::finish_opening() {
    promotion_screen_visible = false;
    play_again_focus_requested = true;
}

void ShowScoresForm::on_promotion_wait_over(int wait_opening) {
    if (!promotion_waiting || wait_opening != opening) return;
    promotion_waiting = false;
    finish_opening();
}

// Up to the rank, tick t hides row t-1 and shows the row above it again; past the rank, the rank
// row blinks on odd ticks. For rank 2: tick 1 hides row 0, tick 2 hides row 1 and shows row 0,
// tick 3 shows rows 1 and 2, tick 4 hides row 2.
void ShowScoresForm::animate(std::array<bool, rank_rows>& rows, int first_row, int rank, int tick) {
    const auto set = [&](int row, bool visible) { rows[std::size_t(first_row + row)] = visible; };
    if (tick <= rank) {
        set(tick - 1, false);
        if (tick > 1) set(tick - 2, true);
    } else {
        if (rank > 0) set(rank - 1, true);
        set(rank, tick % 2 == 1);
    }
}

void ShowScoresForm::on_timer1() {
    animate(rank_row_visible, 0, game_rank, ++game_rank_ticks);
    animate(rank_row_visible, 8, average_rank, ++average_rank_ticks);
}

void ShowScoresForm::on_play_again() {
    if (promotion_screen_visible) return;  // the panel covers the buttons
    move_to_level(state_.current_level, state_, services_.navigator);
}

void ShowScoresForm::on_next_level() {
    if (promotion_screen_visible || !play_next_level_command_visible) return;
    state_.leaving_screen = true;
    services_.navigator.close_current();
    ++state_.current_level;
    open_screen_for_level(state_.current_level, services_.navigator);
}

bool ShowScoresForm::close_requested() {
    // A refused confirmation leaves the screen and any promotion wait as they were.
    if (!confirm_close(state_, services_)) return false;
    // Leaving during the promotion ends its wait with the screen.
    promotion_waiting = false;
    promotion_screen_visible = false;
    return true;
}

}  // namespace skylore
