// The three-card board played through its logic: deals, picking and judging,
// the time bonus, the timed steps, the zany question, the reviews and the
// game's end with its score record.
#include <gtest/gtest.h>

#include <set>

#include "board3/solarez.h"
#include "board_harness.h"
#include "scores/ranks.h"
#include "scores/score_history.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

using Board3 = BoardHarness<Solarez>;

TEST(Solarez, ARoundScoresByItsWrongAnswers) {
    // Each case plays level 2, subject 4 up to the zany question with that many wrong answers. The
    // table fits 33 for each of the three pairs, less 33 per wrong answer, with a clean 99 raised
    // to 100. So one wrong answer gives 66 and four give −33.
    const std::pair<int, int> cases[] = {{0, 100}, {1, 66}, {2, 33}, {3, 0}, {4, -33}};
    for (const auto& [wrong, score] : cases) {
        SCOPED_TRACE(wrong);
        Board3 h(2, 4);
        h.play_to_zany(wrong);
        // In the first round, before the zany question, the round score and the game total are the
        // same number.
        EXPECT_EQ(h.board.round_score, score);
        EXPECT_EQ(h.board.game_total_score, score);
        EXPECT_EQ(h.board.score_status_label.text, "Score " + std::to_string(score));
        EXPECT_EQ(h.board.one_hundred_percent.visible, false);  // shown and gone before the question
    }
}

TEST(Solarez, APerfectRoundEarnsTheBonusOfTheLastClockStep) {
    const std::pair<int, std::pair<float, int>> cases[] = {
        {1, {10.0f, 15}}, {2, {10.0f, 20}}, {2, {20.0f, 16}}, {2, {27.25f, 2}},
        {2, {27.75f, 0}}, {2, {28.0f, 0}}, {3, {5.0f, 20}},   {6, {12.0f, 20}},
    };
    for (const auto& [level, step] : cases) {
        const auto [elapsed, bonus] = step;
        SCOPED_TRACE(std::to_string(level) + " at " + std::to_string(elapsed));
        Board3 h(level, 4);
        // Elapsed time is counted from 1000 on the fake clock, as the midnight case below shows
        // with a negative value at 5.
        h.clock.now = 1000 + elapsed;
        h.timer2();
        EXPECT_EQ(h.board.time_status_bonus.text, "Time Bonus " + std::to_string(bonus));
        h.clock.now = 1000 + elapsed + 60;  // later steps are not taken
        h.play_to_zany();
        // A clean round scores 100 plus the bonus fixed at the last clock step, not a bonus worked
        // out again at the later time.
        EXPECT_EQ(h.board.round_score, 100 + bonus);
        EXPECT_FALSE(h.board.clock_running);
        h.timer2();  // the question holds the clock
        // The held clock leaves the bonus at its earlier value, even 60 s on.
        EXPECT_EQ(h.board.time_bonus, bonus);
    }
}

TEST(Solarez, AWrongAnswerHoldsTheBonusAtZeroAndMidnightKeepsItFull) {
    Board3 h(2, 4);
    // After a wrong pair the clock step reports 0, although only one second has passed and a clean
    // round would still hold 20.
    h.wrong_pair(1);
    h.clock.now = 1001;
    h.timer2();
    EXPECT_EQ(h.board.time_status_bonus.text, "Time Bonus 0");

    Board3 late(2, 4);
    late.clock.now = 5;  // past midnight: the elapsed time is negative
    late.timer2();
    // A negative elapsed time gives the full level 2 bonus of 20, not a value past the cap.
    EXPECT_EQ(late.board.time_bonus, 20);
}

TEST(Solarez, PickingRestrictsToTheOtherKindAndCanBeTakenBack) {
    Board3 h(2, 4);
    // Picking a clue card (a B card) leaves every A card open and closes each other B card.
    const int clue = h.card_b(1);
    h.board.on_card_click(clue);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(h.board.card_clickable[std::size_t(h.card_a(k))]);
        EXPECT_EQ(h.board.card_clickable[std::size_t(h.card_b(k))], h.card_b(k) == clue);
    }
    h.board.on_card_click(clue);  // taken back
    // Taking the pick back drops the count to zero, returns the border width to 2 and reopens all
    // six cards.
    EXPECT_EQ(h.board.pick_count, 0);
    EXPECT_EQ(h.board.Shape1[std::size_t(clue)].line_width, 2);
    for (int c = 0; c < 6; ++c) EXPECT_TRUE(h.board.card_clickable[std::size_t(c)]);
}

TEST(Solarez, JudgedPairsClearAfterTwoSecondsOrAtTheNextPick) {
    Board3 h(3, 4);
    // Pair 1 judged wrong at level 3 turns its A card red.
    h.board.on_card_click(h.card_a(1));
    h.board.on_card_click(h.wrong_partner(1));
    EXPECT_EQ(h.board.Shape1[std::size_t(h.card_a(1))].colour, colours::red);
    // After 19 ticks the wrong pair is still held with a width-6 border, and the 20th tick
    // releases it, so twenty ticks make the two seconds of the test name.
    h.timer1(19);
    EXPECT_EQ(h.board.Shape1[std::size_t(h.card_a(1))].line_width, 6);
    h.timer1();
    EXPECT_EQ(h.board.Shape1[std::size_t(h.card_a(1))].line_width, 2);  // released, still drawn

    h.board.on_card_click(h.card_a(2));
    h.board.on_card_click(h.card_b(2));
    EXPECT_TRUE(h.board.Image1[std::size_t(h.card_b(2))].visible);  // the clue card shows the picture
    // Five ticks is well short of the two-second clear, so the removal below comes from the pick
    // and not the timer.
    h.timer1(5);
    h.board.on_card_click(h.card_a(3));  // the next pick takes the right pair off at once
    EXPECT_FALSE(h.board.capsule_title[std::size_t(h.card_b(2))].visible);
    EXPECT_FALSE(h.board.Image1[std::size_t(h.card_a(2))].visible);
}

// Level 1 over Everything: each pass reloads at a different clock value and checks all three pairs
// of that deal.
TEST(Solarez, LevelOneShowsPictureAgainstNameAndDealsOnlyTheFirstTwoClues) {
    for (int round = 0; round < 10; ++round) {
        Board3 h(1, 0);
        h.clock.now = 1000 + 7.3f * round;
        h.board.load();
        for (int k = 1; k <= 3; ++k) {
            const int o = h.board.pair_object[std::size_t(k)];
            // Only clue numbers up to 2 are dealt at this level.
            EXPECT_LE(h.board.pair_clue[std::size_t(k)], 2);
            EXPECT_EQ(h.board.Image1[std::size_t(h.card_a(k))].text, "zsolar" + std::to_string(o) + ".BMP");
            // The A card shows the picture file built from the object number on a black title, and
            // the B card shows the object's name with no picture.
            EXPECT_EQ(h.board.capsule_title[std::size_t(h.card_a(k))].background, colours::black);
            EXPECT_EQ(h.board.capsule_title[std::size_t(h.card_b(k))].text, shipped_content().object_name[std::size_t(o)]);
            EXPECT_FALSE(h.board.Image1[std::size_t(h.card_b(k))].visible);
        }
    }
}

TEST(Solarez, LevelSixNamesEachPairAmongTheRoundsObjects) {
    Board3 h(6, 1);
    // Level 6 gives each pair two different clues.
    for (int k = 1; k <= 3; ++k) EXPECT_NE(h.board.pair_clue[std::size_t(k)], h.board.pair_second_clue[std::size_t(k)]);
    h.board.on_card_click(h.card_a(2));
    h.board.on_card_click(h.card_b(2));
    EXPECT_EQ(h.board.round_score, 0);  // a matched pair scores only when named
    EXPECT_EQ(h.board.instruction_label.text, "Now click on correct choice.");
    // Choice j carries the name of pair j + 1, so the three choices list the round's objects in
    // pair order.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(h.board.correct_choice[std::size_t(j)].text,
                  shipped_content().object_name[std::size_t(h.board.pair_object[std::size_t(j + 1)])]);
    // All six cards stay locked until a name is chosen.
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(h.board.card_clickable[std::size_t(c)]);

    h.board.on_choice_click(0);  // pair 1's name: wrong
    // A wrong name costs 33 and beeps once. The choice turns red while the other choices stay up
    // for another try.
    EXPECT_EQ(h.board.round_score, -33);
    EXPECT_EQ(h.board.correct_choice[0].background, colours::red);
    EXPECT_TRUE(h.board.correct_choice[2].visible);
    EXPECT_EQ(h.board.instruction_label.text, "Oops! Wrong answer! Try again.");
    EXPECT_EQ(h.sound.beeps, 1);

    // The right name adds the 33 back, hides the other choices and reopens the cards.
    h.board.on_choice_click(1);  // the right name
    EXPECT_EQ(h.board.round_score, 0);
    EXPECT_EQ(h.board.correct_choice[1].background, colours::green);
    EXPECT_FALSE(h.board.correct_choice[0].visible);
    EXPECT_TRUE(h.board.card_clickable[0]);
    // Nine ticks on, the named pair is still shown. The tenth tick takes it off and counts it as
    // cleared.
    h.timer1(9);
    EXPECT_TRUE(h.board.capsule_title[std::size_t(h.card_a(2))].visible);
    h.timer1();
    EXPECT_FALSE(h.board.capsule_title[std::size_t(h.card_a(2))].visible);  // off one second after naming
    EXPECT_EQ(h.board.pairs_cleared, 1);
}

TEST(Solarez, ZanyAnswers) {
    Board3 right(2, 4);
    // One wrong answer gives 66 before the question, so the right zany answer's 71 adds 5.
    right.play_to_zany(1);
    right.board.on_card_click(right.zany_card(true));
    EXPECT_EQ(right.board.round_score, 71);
    EXPECT_EQ(right.board.capsule_title[4].text,
              shipped_content().object_name[std::size_t(right.board.zany_object)]);
    EXPECT_FALSE(right.board.capsule_title[5].visible);
    EXPECT_TRUE(right.board.correct_circle_shape.visible);
    // The right answer circles a fixed spot and starts the reward. The reward grows to at least
    // size 40 within four ticks and goes away on the 24th tick.
    EXPECT_EQ(right.board.correct_circle_shape.left, 20);
    EXPECT_EQ(right.board.correct_circle_shape.top, 154);
    EXPECT_TRUE(right.board.reward.visible);
    right.timer1(4);
    EXPECT_GE(right.board.reward.font_size, 40);
    right.timer1(19);
    EXPECT_TRUE(right.board.reward.visible);
    right.timer1();
    EXPECT_FALSE(right.board.reward.visible);

    Board3 wrong(2, 4);
    wrong.play_to_zany(1);
    const int clicked = wrong.zany_card(false);
    // A wrong zany answer keeps the 66 and puts the red X 4 left of the clicked card's border. It
    // also hides exactly one of capsule titles 4 to 6 and plays the bytes of the error sound file.
    wrong.board.on_card_click(clicked);
    EXPECT_EQ(wrong.board.round_score, 66);
    EXPECT_TRUE(wrong.board.Big_red_X.visible);
    EXPECT_EQ(wrong.board.Big_red_X.left, wrong.board.card_border_shape[std::size_t(clicked)].left - 4);
    int hidden = 0;
    for (int z = 4; z <= 6; ++z) hidden += wrong.board.capsule_title[std::size_t(z)].visible ? 0 : 1;
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(wrong.sound.played.back(), wrong.state.files.data("M_Error.wav"));
}

TEST(Solarez, ColumnReviewShowsEachEssayWithItsClueInBold) {
    Board3 h(3, 4);
    // Level 3, subject 4, played through one round to its column review.
    h.play_round();
    for (int c = 0; c < 3; ++c) {
        const int o = h.board.pair_object[std::size_t(c + 1)];
        // Column c holds the essay of pair c + 1.
        const EssayBox& box = h.board.fact_list_rich[std::size_t(c)];
        ASSERT_TRUE(box.visible);
        ASSERT_EQ(box.bold.size(), 1u);
        const std::string clue = shipped_content().clue_text(h.board.pair_clue[std::size_t(c + 1)], o);
        // The single bold run contains the pair's clue text.
        EXPECT_NE(box.text.substr(std::size_t(box.bold[0].start), std::size_t(box.bold[0].length)).find(clue),
                  std::string::npos);
        // The caret lands 100 past the bolded paragraph's start, or at 0 when paragraph_start is
        // 0.
        EXPECT_EQ(box.caret, box.bold[0].paragraph_start > 0 ? box.bold[0].paragraph_start + 100 : 0);
        EXPECT_EQ(h.board.capsule_title[std::size_t(c)].text, shipped_content().object_name[std::size_t(o)]);
        // The lower title shows the clue followed by two spaces.
        EXPECT_EQ(h.board.capsule_title[std::size_t(c + 3)].text, clue + "  ");
    }
    EXPECT_TRUE(h.board.play_again_command.visible);
    EXPECT_EQ(h.board.play_again_command.text, "Continue");
    EXPECT_NE(h.board.caption.find("          Review Screen"), std::string::npos);
}

TEST(Solarez, TheColumnReviewsEssaysAreKnownFromTheDeal) {
    // For levels 1 to 3, essay_ahead(c) built at the deal must match the review box of column c in
    // text, caret, margin, bold run and geometry.
    for (int level : {1, 2, 3, 6}) {
        SCOPED_TRACE(level);
        Board3 h(level, 0);
        std::vector<EssayBox> ahead;
        for (std::size_t c = 0; c < 3; ++c) ahead.push_back(h.board.essay_ahead(c));
        // Index 3 is past the three columns and gives empty text.
        EXPECT_TRUE(h.board.essay_ahead(3).text.empty());
        h.play_round();
        for (std::size_t c = 0; c < 3; ++c) {
            const EssayBox& shown = h.board.fact_list_rich[c];
            if (level == 6) {
                EXPECT_TRUE(ahead[c].text.empty());  // its essays open one at a time
                continue;
            }
            EXPECT_EQ(ahead[c].text, shown.text);
            EXPECT_EQ(ahead[c].caret, shown.caret);
            EXPECT_EQ(ahead[c].right_margin, shown.right_margin);
            ASSERT_EQ(ahead[c].bold.size(), 1u);
            EXPECT_EQ(ahead[c].bold[0].start, shown.bold[0].start);
            EXPECT_EQ(ahead[c].bold[0].length, shown.bold[0].length);
            EXPECT_EQ(std::tie(ahead[c].left, ahead[c].top, ahead[c].width, ahead[c].height),
                      std::tie(shown.left, shown.top, shown.width, shown.height));
        }
    }
}

TEST(Solarez, RowReviewAndItsEssayPanel) {
    Board3 h(6, 4);
    h.play_round();
    // In level 6's row review, index 1 is pair 2's essay button, and titles 4 and 7 hold pair 2's
    // first and second clue.
    EXPECT_TRUE(h.board.command_facts[1].visible);
    EXPECT_EQ(h.board.capsule_title[4].text,
              shipped_content().clue_text(h.board.pair_clue[2], h.board.pair_object[2]));
    EXPECT_EQ(h.board.capsule_title[7].text,
              shipped_content().clue_text(h.board.pair_second_clue[2], h.board.pair_object[2]));
    h.board.on_essay(1);
    const EssayBox& box = h.board.fact_list_rich[0];
    EXPECT_TRUE(box.visible);
    // The panel shows pair 2's essay text behind two CRLF pairs, with no bold run.
    EXPECT_EQ(box.text.substr(0, 4), "\r\n\r\n");
    EXPECT_EQ(box.text.substr(4), load_essay(h.board.pair_object[2], shipped_data()).display_text);
    EXPECT_TRUE(box.bold.empty());
    EXPECT_TRUE(h.board.Command_off.visible);
    // Going back hides both the panel and its off control.
    h.board.on_go_back();
    EXPECT_FALSE(box.visible);
    EXPECT_FALSE(h.board.Command_off.visible);
}

TEST(Solarez, EverythingDealsEveryObjectOverFourteenRounds) {
    Board3 h(1, 0);
    // Fourteen rounds of three make 42 deals over 38 distinct objects, so four deals repeat an
    // object from another round, while each round's three objects differ.
    std::set<int> dealt;
    std::vector<int> subjects;
    int rounds = 0;
    do {
        ++rounds;
        EXPECT_EQ(h.board.Problem_number_label.text, "Round " + std::to_string(rounds) + " of 14");
        // The instruction shows only in round 1, and the average only from round 3 on.
        EXPECT_EQ(h.board.instruction_label.visible, rounds == 1);
        EXPECT_EQ(h.board.average_score_label.visible, rounds > 2);
        std::set<int> this_round;
        for (int k = 1; k <= 3; ++k) {
            const int o = h.board.pair_object[std::size_t(k)];
            dealt.insert(o);
            this_round.insert(o);
            subjects.push_back(shipped_content().object_subject[std::size_t(o)]);
            // Each object's subject is compared with the first pair's subject of the same round,
            // so a round never mixes subjects.
            EXPECT_EQ(shipped_content().object_subject[std::size_t(o)], subjects[std::size_t(3 * (rounds - 1))]);
        }
        EXPECT_EQ(this_round.size(), 3u);
        h.play_round();
    } while (h.next());
    EXPECT_EQ(rounds, 14);
    EXPECT_EQ(dealt.size(), 38u);
    // Everything's subject order has three rounds each for subjects 1, 2, 3 and 5, and two rounds
    // for subject 4.
    const int expected_subject[14] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5};
    for (int r = 0; r < 14; ++r) EXPECT_EQ(subjects[std::size_t(3 * r)], expected_subject[r]) << "round " << r + 1;
}

TEST(Solarez, OneSubjectGamesAndTheirLastRound) {
    // Cases are (subject, rounds). The game runs until every object of the subject has been dealt:
    // two rounds for subject 4 and three for the others.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {5, 3}};
    for (const auto& [subject, rounds_expected] : cases) {
        SCOPED_TRACE(subject);
        Board3 h(2, subject);
        std::set<int> dealt;
        int rounds = 0;
        do {
            ++rounds;
            std::set<int> this_round;
            for (int k = 1; k <= 3; ++k) {
                const int o = h.board.pair_object[std::size_t(k)];
                EXPECT_EQ(shipped_content().object_subject[std::size_t(o)], subject);
                dealt.insert(o);
                this_round.insert(o);
            }
            EXPECT_EQ(this_round.size(), 3u);
            h.play_round();
        } while (h.next());
        EXPECT_EQ(rounds, rounds_expected);
        EXPECT_EQ(int(dealt.size()), shipped_content().subject_size[std::size_t(subject)]);
    }
}

TEST(Solarez, TheAverageShowsAfterTheSecondZanyAnswer) {
    Board3 h(2, 1);
    // Round 1 is clean with a right zany answer and no clock step taken, so it scores 100 + 5 =
    // 105.
    h.play_round(0, true);
    EXPECT_FALSE(h.board.average_score_label.visible);
    h.next();
    h.play_to_zany(1);
    EXPECT_FALSE(h.board.average_score_label.visible);
    // The average appears only once the second round's zany answer is in.
    h.board.on_card_click(h.zany_card(true));
    EXPECT_TRUE(h.board.average_score_label.visible);
    // 105 and 71 make 176, and 176 / 2 gives 88.
    EXPECT_EQ(h.board.average_score_label.text, "Average Score " + std::to_string(divide_rounded(105 + 71, 2)));
}

TEST(Solarez, TheGameEndWritesItsRoundedScoreAndOpensTheSummary) {
    struct Case {
        float elapsed;     // at the clock step of round 1 (level 3: bonus 2 x (23 - t), at most 20)
        bool zany2_right;  // round 2 has one wrong answer
        int expected;
    };
    // 125 and 66 give 95.5: 96. 118 and 71 give 94.5: 94.
    const Case cases[] = {{0.0f, false, 96}, {16.5f, true, 94}};
    for (const Case& c : cases) {
        Board3 h(3, 4);
        h.clock.now = 1000 + c.elapsed;
        // One clock step fixes round 1's bonus: 20 at 0 s, and 2 × (23 − 16.5) = 13 at 16.5 s.
        h.timer2();
        // Round 1 is clean with a right zany answer, so it scores 100 + bonus + 5, which is 125 or
        // 118.
        h.play_round(0, true);
        h.next();
        h.play_round(1, c.zany2_right);
        // Subject 4 has two rounds here, so the end of the second round offers the summary.
        EXPECT_EQ(h.board.play_again_command.text, "Show Scores Summary");
        EXPECT_TRUE(h.board.play_again_command.visible);
        h.next();
        // The halves round to the even neighbour: 95.5 goes up to 96 and 94.5 down to 94.
        EXPECT_EQ(h.state.last_game_score, c.expected);
        // The record line holds the quoted player name and date, then level, subject and the
        // rounded score, ended by CRLF.
        EXPECT_EQ(h.dir.read("skylore.txt"), "\"Ann Lee\",\"03-14-2000\",3,4," + std::to_string(c.expected) + "\r\n");
        EXPECT_EQ(h.navigator.opened.back(), ScreenId::score_summary);
        // Ending the game resets the round count and the total.
        EXPECT_EQ(h.state.rounds_played, 0);
        EXPECT_EQ(h.board.game_total_score, 0);
    }
}

TEST(Solarez, MenusStartANewGameWithoutARecord) {
    Board3 h(2, 0);
    h.play_round(1);
    h.next();
    // Choosing a subject from the menu after a round resets the game and reopens the three-card
    // board, without writing a record.
    h.board.menu.on_subject(3);
    EXPECT_EQ(h.state.current_subject, 3);
    EXPECT_EQ(h.state.rounds_played, 0);
    EXPECT_EQ(h.board.game_total_score, 0);
    EXPECT_EQ(h.navigator.opened.back(), ScreenId::board3);
    h.board.load();
    // Subject 3 runs three rounds at this level.
    EXPECT_EQ(h.board.Problem_number_label.text, "Round 1 of 3");
    EXPECT_EQ(h.board.total_game_score_label.text, "Total Score 0");
    EXPECT_EQ(h.dir.read("skylore.txt"), "");
    // Menu entry 6 sets current_level to 5 and moves to the six-card board.
    h.board.menu.on_level(6);
    EXPECT_EQ(h.state.current_level, 5);
    EXPECT_EQ(h.navigator.opened.back(), ScreenId::board6);
}

TEST(Solarez, ExitNoLeavesTheGameAsItWas) {
    Board3 h(2, 0);
    h.board.on_card_click(h.card_a(1));
    h.messages.answers = {MessageAnswer::no};
    // Answering no keeps the pending pick and opens no screen.
    h.board.menu.on_exit();
    EXPECT_EQ(h.board.pick_count, 1);
    EXPECT_TRUE(h.navigator.opened.empty());
    h.messages.answers = {MessageAnswer::no};
    // With a no answer, the close request is refused.
    EXPECT_FALSE(h.board.close_requested());
    // Only a yes answer moves to the goodbye screen.
    h.messages.answers = {MessageAnswer::yes};
    h.board.menu.on_exit();
    EXPECT_EQ(h.navigator.opened.back(), ScreenId::goodbye);
}

}  // namespace
