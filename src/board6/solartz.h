#pragma once
#include <array>

#include "board/matching_board.h"

namespace skylore {

// The six-card board: levels 4, 5 and 7. Each round deals six objects as six
// pairs on twelve cards in a grid of four columns and three rows; like the
// three-card board it is closed and opened again for every round.
class Solartz : public MatchingBoard {
public:
    Solartz(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds);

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

    std::array<int, 7> subject_pick{};
    int choice_group = 1;
    int reward_top = 0;
    std::array<int, 6> review_paragraph{}, review_sentence{};
    int essay_object = 0;

    static const BoardRules board_rules;

private:
    void place_card(int card) override;
    void deal_everything();
    void assign_picks(int count, int first_pair);
    void draw_position(int slot, int n);
    void dress_cards();

    void wrong_answer();
    void score_pair();
    void right_pair(int card);
    void matched_pair(int card);
    void name_strip(int card, const std::string& name, const std::string& font, double size);
    void clear_named_pair();
    void round_end();
    void lay_out_review();

    bool is_level7() const { return state_.current_level == 7; }
};

}  // namespace skylore
