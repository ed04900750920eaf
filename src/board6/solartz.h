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

    void on_continue() override;
    void on_essay(int button) override;

    std::array<int, 7> subject_pick{};
    std::array<int, 6> review_paragraph{}, review_sentence{};
    int essay_object = 0;

    static const BoardRules board_rules;

private:
    std::pair<int, int> card_origin(int card) const override;
    void deal_objects() override;
    void deal_everything();
    void assign_picks(int count, int first_pair);
    void draw_position(int slot, int n);
    void dress_cards() override;

    TimeBonusRule time_bonus_rule() const override;
    void show_right_pair(int card) override;
    void show_named_pair() override;
    void start_review() override;
    void lay_out_review() override;
    void name_strip(int card, const std::string& name, const std::string& font, double size);

    bool is_level7() const { return state_.current_level == 7; }
};

}  // namespace skylore
