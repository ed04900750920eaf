#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <array>

#include "iqtest/solar_iq.h"
#include "shell/view/focus_ring.h"
#include "shell/view/screen_view.h"

namespace skylore {

// The IQ test's window: draws the question, the answer cards and the result
// that SolarIq holds, and hands it the clicks on cards and on Continue.
class SolarIqView : public ScreenView {
public:
    SolarIqView(SolarIq& form, const FileLocations& files);
    void opened() override;
    void sync() override;

    // The keyboard's stand-in for card i, for the tests.
    FocusItem* card_item(int i) const { return card_items_[std::size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The answer cards in reading order, the essay, then Continue.
    std::vector<QWidget*> keyboard_order() const override;
    void zoom_changed() override;

private:
    void sync_keyboard();

    SolarIq& form_;
    QLabel* question_label_;
    std::array<QWidget*, SolarIq::card_total> card_border_shape_{};
    std::array<QLabel*, SolarIq::card_total> capsule_title_{};
    std::array<QLabel*, SolarIq::card_total> image1_{};
    QTextEdit* fact_list_rich_;
    QPushButton* continue_command_;
    QWidget* correct_circle_shape_;
    QLabel* big_red_x_;
    QLabel* reward_;
    QLabel* status_bar_image_;
    QLabel* game_level_label_;
    QLabel* problem_number_label_;
    QLabel* total_game_score_label_;
    std::array<FocusItem*, SolarIq::card_total> card_items_{};
    FocusRing* ring_;
    std::string announced_question_, announced_reward_;  // as last spoken
};

}  // namespace skylore
