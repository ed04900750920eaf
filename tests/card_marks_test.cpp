// What a card's marks say, as a reader hears them and the badges show them:
// picked, half of a wrong pair, half of a right pair, and on the zany
// question the circled right answer and the crossed wrong one.
#include <gtest/gtest.h>

#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

template <class Board>
void marks_through_a_round(int level, bool zany_right) {
    SCOPED_TRACE(level);
    BoardHarness<Board> h(level, 4);
    MatchingBoard& b = h.board;
    auto marks_other_than = [&](std::initializer_list<int> cards) {
        int count = 0;
        for (int c = 0; c < b.rules().cards; ++c)
            if (std::find(cards.begin(), cards.end(), c) == cards.end() && b.card_mark(c) != CardMark::none) ++count;
        return count;
    };
    EXPECT_EQ(marks_other_than({}), 0);
    b.on_card_click(h.card_a(1));
    EXPECT_EQ(b.card_mark(h.card_a(1)), CardMark::picked);
    EXPECT_EQ(marks_other_than({h.card_a(1)}), 0);
    b.on_card_click(h.wrong_partner(1));
    EXPECT_EQ(b.card_mark(h.card_a(1)), CardMark::wrong_pair);
    EXPECT_EQ(b.card_mark(h.wrong_partner(1)), CardMark::wrong_pair);
    h.timer1(20);
    EXPECT_EQ(marks_other_than({}), 0);
    b.on_card_click(h.card_a(1));
    b.on_card_click(h.card_b(1));
    EXPECT_EQ(b.card_mark(h.card_a(1)), CardMark::matched);
    EXPECT_EQ(b.card_mark(h.card_b(1)), CardMark::matched);
    EXPECT_EQ(marks_other_than({h.card_a(1), h.card_b(1)}), 0);
    h.right_pair(1);  // names it on the naming levels
    h.timer1(10);
    for (int k = 2; k <= b.rules().pairs; ++k) {
        h.right_pair(k);
        h.timer1(10);
    }
    h.timer1(30);
    ASSERT_TRUE(b.zany_q.visible);
    const int first = b.rules().zany_first_card;
    for (int z = first; z < first + 3; ++z) EXPECT_EQ(b.card_mark(z), CardMark::none);
    const int right = h.zany_card(true), wrong = h.zany_card(false);
    b.on_card_click(zany_right ? right : wrong);
    if (zany_right) {
        // The right answer moves to the first zany card, the others go.
        EXPECT_EQ(b.card_mark(first), CardMark::right_answer);
    } else {
        EXPECT_EQ(b.card_mark(wrong), CardMark::wrong_answer);
        EXPECT_EQ(b.card_mark(right), CardMark::right_answer);
    }
}

TEST(CardMarks, FollowThePicksPairsAndZanyAnswers) {
    marks_through_a_round<Solarez>(2, true);
    marks_through_a_round<Solarez>(6, false);
    marks_through_a_round<Solartz>(4, false);
    marks_through_a_round<Solartz>(7, true);
}

}  // namespace
