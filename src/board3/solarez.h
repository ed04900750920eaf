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

    void on_continue() override;
    void on_essay(int button) override;
    EssayBox essay_ahead(std::size_t box) const override;

    std::array<int, 4> subject_pick{};

    static const BoardRules board_rules;

private:
    std::pair<int, int> card_origin(int card) const override;
    void deal_objects() override;
    void dress_cards() override;
    void whole_card_text(int card, const std::string& text);

    TimeBonusRule time_bonus_rule() const override;
    void show_right_pair(int card) override;
    void show_named_pair() override;
    void start_review() override;
    void lay_out_review() override;
    bool game_over_ends_tick() const override { return !is_level6(); }
    void lay_out_columns();
    EssayBox column_essay(int c) const;
    void lay_out_rows();

    bool is_level6() const { return state_.current_level == 6; }

    // The essays of the review's three columns, read once at the deal.
    std::array<EssayBox, 3> review_essays_{};
};

}  // namespace skylore
