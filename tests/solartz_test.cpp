// The six-card board played through its logic: the Everything rotation with
// its refills, one-subject deals, scoring by sixteens, level 7's naming, the
// time bonus table, the six-box review and its essay panel.
#include <gtest/gtest.h>

#include <set>

#include "board6/solartz.h"
#include "board_harness.h"
#include "scores/ranks.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

using Board6 = BoardHarness<Solartz>;

// Subject number of an object, taken from the shipped content.
int subject_of(int object) { return shipped_content().object_subject[std::size_t(object)]; }

// Drops leading spaces only, so a bold run padded on the left can be compared with the bare clue
// text.
std::string trim_view(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

TEST(Solartz, EverythingWalksTheSubjectsInSevenRounds) {
    // Level 4 over Everything: seven rounds of six pairs.
    Board6 h(4, 0);
    // Subjects of pairs 1..6 in each round, as the rotation refills across subjects.
    const std::vector<std::vector<int>> expected = {
        {1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2}, {2, 2, 2, 2, 3, 3}, {3, 3, 3, 3, 3, 3},
        {3, 4, 4, 4, 4, 4}, {4, 5, 5, 5, 5, 5}, {5, 5, 0, 0, 0, 0}};
    // A multiset, so a repeated object would show up in the size checks at the end.
    std::multiset<int> dealt;
    int round = 0;
    do {
        SCOPED_TRACE(round + 1);
        EXPECT_EQ(h.board.Problem_number_label.text, "Round " + std::to_string(round + 1) + " of 7");
        std::set<int> this_round;
        for (int k = 1; k <= 6; ++k) {
            const int o = h.board.pair_object[std::size_t(k)];
            this_round.insert(o);
            // Round 7 counts only pairs 1 and 2, because its other four are refills. The 36
            // objects of rounds 1 to 6 plus these 2 make the 38 objects, each dealt once.
            if (round < 6 || k <= 2) dealt.insert(o);
            if (expected[std::size_t(round)][std::size_t(k - 1)] == 0)
                EXPECT_NE(subject_of(o), 5);  // round 7 refills from subjects 1 to 4
            else
                EXPECT_EQ(subject_of(o), expected[std::size_t(round)][std::size_t(k - 1)]) << "pair " << k;
        }
        EXPECT_EQ(this_round.size(), 6u);
        EXPECT_LE(h.board.zany_object, 38);
        // Each round's zany object is one of its first three pairs.
        bool zany_in_first_three = false;
        for (int k = 1; k <= 3; ++k) zany_in_first_three |= h.board.pair_object[std::size_t(k)] == h.board.zany_object;
        EXPECT_TRUE(zany_in_first_three);
        h.play_round();
        ++round;
    } while (h.next());
    EXPECT_EQ(round, 7);
    EXPECT_EQ(dealt.size(), 38u);
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 38u);  // each object exactly once
}

TEST(Solartz, OneSubjectGames) {
    struct Case {
        int subject;
        int rounds;
    };
    // At level 5, subject 4 fills one round of six, and subjects 2 and 1 take two rounds each.
    for (const Case c : {Case{4, 1}, Case{2, 2}, Case{1, 2}}) {
        SCOPED_TRACE(c.subject);
        Board6 h(5, c.subject);
        std::set<int> dealt;
        int rounds = 0;
        do {
            ++rounds;
            std::set<int> this_round;
            for (int k = 1; k <= 6; ++k) {
                const int o = h.board.pair_object[std::size_t(k)];
                EXPECT_EQ(subject_of(o), c.subject);
                this_round.insert(o);
                dealt.insert(o);
            }
            EXPECT_EQ(this_round.size(), 6u);
            h.play_round();
        } while (h.next());
        EXPECT_EQ(rounds, c.rounds);
        EXPECT_EQ(int(dealt.size()), shipped_content().subject_size[std::size_t(c.subject)]);
    }
}

TEST(Solartz, ScoringBySixteens) {
    // A clean round is 100 plus the bonus, so the 12-second bonus gives 112.
    Board6 perfect(4, 4);
    perfect.clock.now = 1000 + 30.5f;  // 42 - 30.5 = 11.5: the even 12
    perfect.timer2();
    EXPECT_EQ(perfect.board.time_status_bonus.text, "Time Bonus 12");
    perfect.play_to_zany();
    EXPECT_EQ(perfect.board.round_score, 112);
    EXPECT_EQ(perfect.board.game_total_score, 112);

    Board6 one_wrong(4, 4);
    // Six pairs at 16 make 96, and one wrong answer takes 16 off, leaving 80.
    one_wrong.play_to_zany(1);
    EXPECT_EQ(one_wrong.board.round_score, 80);
    EXPECT_EQ(one_wrong.board.score_status_label.text, "Score 80");
}

TEST(Solartz, TimeBonusTable) {
    struct Case {
        int level;
        float elapsed;
        int bonus;
    };
    // The level 4 rows fit 42 − t rounded half to even, so 31.5 s gives 10.5 and then 10. Level 7
    // stays at 20 through 29.6 s and at 0 s, and falls to 19 by 31 s.
    const Case cases[] = {{4, 30.5f, 12}, {4, 31.5f, 10}, {4, 42.0f, 0}, {5, 20.0f, 15},
                          {7, 29.0f, 20}, {7, 29.6f, 20}, {7, 31.0f, 19}, {7, 89.0f, 0}, {7, 0.0f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.elapsed));
        Board6 h(c.level, 4);
        h.clock.now = 1000 + c.elapsed;
        h.timer2();
        EXPECT_EQ(h.board.time_bonus, c.bonus);
    }
}

TEST(Solartz, LevelSevenOffersTheNamesOfTheMatchedPairsGroup) {
    Board6 h(7, 1);
    for (int k = 1; k <= 6; ++k) EXPECT_NE(h.board.pair_clue[std::size_t(k)], h.board.pair_second_clue[std::size_t(k)]);
    // Matching pair 5 opens choice group 2, whose three names are those of pairs 4 to 6.
    h.board.on_card_click(h.card_a(5));
    h.board.on_card_click(h.card_b(5));
    EXPECT_EQ(h.board.choice_group, 2);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(h.board.correct_choice[std::size_t(j)].text,
                  shipped_content().object_name[std::size_t(h.board.pair_object[std::size_t(j + 4)])]);
    // Label 0 carries pair 4's name, which is wrong for pair 5 unless the two pairs share an
    // object. In that case label 2 is taken.
    const int wrong_label = h.board.pair_object[4] == h.board.pair_object[5] ? 2 : 0;
    h.board.on_choice_click(wrong_label);
    // A wrong name costs 16 and keeps the cards locked. The right name at label 1 adds the 16 back
    // and reopens them.
    EXPECT_EQ(h.board.round_score, -16);
    EXPECT_EQ(h.board.correct_choice[std::size_t(wrong_label)].background, colours::red);
    EXPECT_FALSE(h.board.card_clickable[0]);
    h.board.on_choice_click(1);
    EXPECT_EQ(h.board.round_score, 0);
    EXPECT_TRUE(h.board.card_clickable[0]);
    EXPECT_EQ(h.board.capsule_title[std::size_t(h.card_a(5))].text,
              shipped_content().object_name[std::size_t(h.board.pair_object[5])]);
}

TEST(Solartz, LevelFiveHidesTheNameUntilThePairIsRight) {
    Board6 h(5, 3);
    // At level 5 the A card shows only its picture until its pair is made.
    const std::size_t a = std::size_t(h.card_a(1));
    EXPECT_EQ(h.board.capsule_title[a].text, "");
    EXPECT_TRUE(h.board.Image1[a].visible);
    // Picking a clue card first locks the other clue cards.
    h.board.on_card_click(h.card_b(1));
    EXPECT_FALSE(h.board.card_clickable[std::size_t(h.card_b(2))]);  // the other clue cards wait
    h.board.on_card_click(int(a));
    // A right pair writes the name on the A card and scores 16.
    EXPECT_EQ(h.board.capsule_title[a].text, shipped_content().object_name[std::size_t(h.board.pair_object[1])]);
    EXPECT_EQ(h.board.round_score, 16);
}

TEST(Solartz, ReviewAndEssayPanel) {
    Board6 h(4, 4);
    h.play_round();
    // The review shows an essay button for each of the six pairs, and button e opens the essay of
    // pair e + 1.
    for (int e = 0; e < 6; ++e) EXPECT_TRUE(h.board.command_facts[std::size_t(e)].visible);
    EXPECT_EQ(h.board.Shape1[3].left, 440);
    EXPECT_EQ(h.board.Shape1[2].top, 340);
    for (int e : {0, 4}) {
        h.board.on_essay(e);
        const EssayBox& box = h.board.fact_list_rich[0];
        const int o = h.board.pair_object[std::size_t(e + 1)];
        const Clue& clue = shipped_content().clues[std::size_t(o)][std::size_t(h.board.pair_clue[std::size_t(e + 1)])];
        ASSERT_EQ(box.bold.size(), 1u);
        // The bold run, without its leading spaces, is exactly the clue's text.
        EXPECT_EQ(trim_view(box.text.substr(std::size_t(box.bold[0].start), std::size_t(box.bold[0].length))), clue.text);
        const EssayText essay = load_essay(o, shipped_data());
        // The caret lands the clue paragraph's length past its start, or at 0 when paragraph_start
        // is 0. The three-card board uses a fixed 100 instead.
        const int expected_caret = box.bold[0].paragraph_start > 0
                                       ? box.bold[0].paragraph_start + int(essay.paragraphs[std::size_t(clue.paragraph)].size())
                                       : 0;
        EXPECT_EQ(box.caret, expected_caret);
        h.board.on_go_back();
        EXPECT_FALSE(box.visible);
    }

    Board6 seven(7, 4);
    seven.play_round();
    seven.board.on_essay(2);
    // At level 7 the essay opens with an empty bold run and the caret at 0.
    EXPECT_EQ(seven.board.fact_list_rich[0].bold[0].length, 0);
    EXPECT_EQ(seven.board.fact_list_rich[0].caret, 0);
}

TEST(Solartz, TheGameEndsWithItsRecord) {
    Board6 h(7, 4);
    // One round ends this subject 4 game, and its 64 is recorded with level 7 and subject 4.
    h.play_round(2, false);  // 16 x 4 = 64, no zany bonus
    EXPECT_EQ(h.board.play_again_command.text, "Show Scores Summary");
    h.next();
    EXPECT_EQ(h.dir.read("skylore.txt"), "\"Ann Lee\",\"03-14-2000\",7,4,64\r\n");
    EXPECT_EQ(h.navigator.opened.back(), ScreenId::score_summary);
}

}  // namespace
