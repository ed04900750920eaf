// Hurried hands on the boards: a name clicked again after it was right, the
// summary button pressed twice, and the review's buttons that must stay in
// front of the labels around them.
#include <gtest/gtest.h>

#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

template <class Board>
void a_named_label_takes_no_second_click(int level) {
    SCOPED_TRACE("level " + std::to_string(level));
    BoardHarness<Board> h(level, 1);
    h.board.on_card_click(h.card_a(1));
    h.board.on_card_click(h.card_b(1));
    const std::string& name = shipped_content().object_name[std::size_t(h.board.pair_object[1])];
    int right = -1;
    for (int j = 0; j < 3; ++j)
        if (h.board.correct_choice[std::size_t(j)].text == name) right = j;
    ASSERT_GE(right, 0);
    h.board.on_choice_click(right);
    const int score = h.board.round_score;
    h.board.on_choice_click(right);  // the second press of a double-click
    EXPECT_EQ(h.board.round_score, score);
    EXPECT_EQ(h.board.pairs_done, 1);
    const Control& label = h.board.correct_choice[std::size_t(right)];
    EXPECT_EQ(label.background, colours::green);
    EXPECT_FALSE(label.clickable);
    // The six-card board keeps its named label hidden; the three-card board shows it.
    EXPECT_EQ(label.visible, level == 6);
    // The round goes on: the next pair can be picked once the named pair has left.
    h.timer1(10);
    h.right_pair(2);
    EXPECT_EQ(h.board.pairs_done, 2);
}

TEST(HurriedHands, ANamedLabelTakesNoSecondClick) {
    a_named_label_takes_no_second_click<Solarez>(6);
    a_named_label_takes_no_second_click<Solartz>(7);
}

template <class Board>
void summary_button_pressed_twice(int level, int subject) {
    SCOPED_TRACE("level " + std::to_string(level));
    BoardHarness<Board> h(level, subject);
    while (true) {
        h.play_round();
        if (h.board.play_again_command.text == "Show Scores Summary") break;
        h.next();
    }
    h.navigator.opened.clear();
    h.board.on_play_again();
    h.board.on_play_again();  // before the board has closed
    EXPECT_EQ(h.navigator.opened, std::vector<ScreenId>{ScreenId::score_summary});
    const std::string records = h.dir.read("skylore.txt");
    EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 1);
}

TEST(HurriedHands, TheSummaryButtonActsOnce) {
    summary_button_pressed_twice<Solarez>(1, 4);
    summary_button_pressed_twice<Solartz>(4, 4);
}

TEST(HurriedHands, TheNextRoundButtonActsOnce) {
    BoardHarness<Solarez> h(2, 1);
    h.play_round();
    ASSERT_TRUE(h.board.play_again_command.visible);
    h.navigator.opened.clear();
    h.board.on_play_again();
    h.board.on_play_again();
    EXPECT_EQ(h.navigator.opened, std::vector<ScreenId>{ScreenId::board3});
}

bool overlaps(const Control& a, const Control& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Every shown Essay button stands in front of every shown label it touches.
template <class Board>
void review_buttons_in_front(int level) {
    SCOPED_TRACE("level " + std::to_string(level));
    BoardHarness<Board> h(level, 1);
    h.play_round();
    ASSERT_TRUE(h.board.command_facts[0].visible);
    std::vector<const Control*> labels;
    for (const Control& c : h.board.capsule_title) labels.push_back(&c);
    for (const Control& c : h.board.Image1) labels.push_back(&c);
    for (const Control& button : h.board.command_facts) {
        if (!button.visible) continue;
        for (const Control* label : labels)
            if (label->visible && overlaps(button, *label))
                EXPECT_GT(button.z, label->z) << "'" << label->text << "' covers an Essay button";
    }
}

TEST(HurriedHands, ReviewButtonsStandInFrontOfTheirLabels) {
    review_buttons_in_front<Solarez>(6);
    for (int level : {4, 5, 7}) review_buttons_in_front<Solartz>(level);
}

}  // namespace
