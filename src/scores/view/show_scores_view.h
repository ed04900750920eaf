#pragma once
#include <QTimer>
#include <array>

#include "scores/show_scores_form.h"
#include "shell/view/screen_view.h"

namespace skylore {

// A caption drawn in colour over a black copy of itself one pixel right and
// down, so that it stands out on the pictures.
struct ShadowedLabel {
    QLabel* shadow = nullptr;
    QLabel* text = nullptr;

    void set_text(const std::string& caption);
    void move(int x, int y);
    void set_visible(bool visible);
};

// The score summary window. Its Timer1 runs while the window is shown; the
// promotion panel covers the whole drawing area for its ten seconds, so only
// the menus can be used meanwhile.
class ShowScoresView : public ScreenView {
public:
    ShowScoresView(ShowScoresForm& form, const FileLocations& files);
    void opened() override;
    void prepare() override;
    void sync() override;

    // The controls, for the tests that look at the window.
    QPushButton* play_again_button() const { return play_again_; }
    QPushButton* next_level_button() const { return next_level_; }
    QWidget* promotion_panel() const { return promotion_panel_; }
    QWidget* last_panel() const { return last_panel_; }
    QLabel* high_scores_label() const { return high_scores_; }
    const ShadowedLabel& rank_row(int row) const { return rank_rows_[std::size_t(row)]; }
    QTimer& timer1() { return timer1_; }
    QTimer& promotion_wait() { return promotion_wait_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void sync_rows();

    ShowScoresForm& form_;
    QLabel* first_panel_ = nullptr;
    QLabel* small_picture_ = nullptr;
    QLabel* middle_panel_ = nullptr;
    QLabel* last_panel_ = nullptr;
    QWidget* your_last_10_game_container_ = nullptr;
    ShadowedLabel player_score_;
    ShadowedLabel player_highest_score_;
    ShadowedLabel player_average_score_;
    ShadowedLabel your_last_10_game_label_;
    QLabel* level_number_label_ = nullptr;
    QLabel* rank_for_10_label_ = nullptr;
    std::array<ShadowedLabel, ShowScoresForm::rank_rows> rank_rows_;
    QPushButton* play_again_ = nullptr;
    QPushButton* next_level_ = nullptr;
    QLabel* bottom_strip_ = nullptr;
    QLabel* high_scores_ = nullptr;
    QWidget* promotion_panel_ = nullptr;
    QLabel* congratulations_ = nullptr;
    QLabel* old_rank_ = nullptr;
    QLabel* new_rank_ = nullptr;
    QLabel* promotion_picture_ = nullptr;

    QTimer timer1_;
    QTimer promotion_wait_;
    int wait_opening_ = 0;
};

}  // namespace skylore
