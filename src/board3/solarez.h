#pragma once
#include <array>

#include "board/matching_board.h"

namespace skylore {

// The three-card board: levels 1, 2, 3 and 6. Each round deals three
// objects as three pairs on six cards; the screen is closed and opened again
// for every round, and the game lives in the fields its set-up leaves alone.
class Solarez : public MatchingBoard {
public:
    Solarez(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds);

    // The round set-up.
    void load() override;

    void on_card_click(int card) override;
    void on_choice_click(int label) override;
    void on_timer1() override;
    void on_timer2() override;
    void on_continue() override;
    void on_play_again() override;
    void on_essay(int button) override;
    void on_go_back() override;

    std::array<int, 4> subject_pick{};

    static const BoardRules board_rules;

private:
    void place_card(int card) override;
    void deal_objects();
    void dress_cards();
    void whole_card_text(int card, const std::string& text);

    void right_pair(int card);
    void matched_pair(int card);
    void score_pair();
    void clear_named_pair();
    void round_end();
    void start_review();
    void lay_out_review();
    void lay_out_columns();
    void lay_out_rows();

    bool is_level6() const { return state_.current_level == 6; }
};

}  // namespace skylore
