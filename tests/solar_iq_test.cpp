// The IQ test played through its logic on the shipped content, with a fixed
// clock and scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "content/data_file_error.h"
#include "fakes.h"
#include "iqtest/solar_iq.h"
#include "scores/score_history.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

const std::string shipped_data = SKYLORE_DATA_DIR;

// Builds the database once per test run in a function-local static, so every fixture shares one
// copy. The fixed tables are set before the content file is read.
const ContentDatabase& shipped_content() {
    static const ContentDatabase db = [] {
        ContentDatabase d;
        set_fixed_tables(d);
        load_content(d, shipped_data + "/" + content_file_name);
        return d;
    }();
    return db;
}

// Sums clue_count over objects 1 to object_total whose subject matches. A question's first draw is
// scripted over this range; for example, a subject whose objects had 3, 2 and 4 clues would give
// 9.
int clue_total(int subject) {
    const ContentDatabase& db = shipped_content();
    int total = 0;
    for (int o = 1; o <= db.object_total; ++o)
        if (db.object_subject[std::size_t(o)] == subject) total += db.clue_count[std::size_t(o)];
    return total;
}

// The subject asked at question q.
int subject_of_question(int current_subject, int q) { return current_subject == 0 ? (q - 1) / 4 + 1 : current_subject; }

// Each test gets a fresh temporary directory, fake services and application state. Members are
// built in declaration order, and the sounds and the SolarIq screen hold references to the members
// declared above them, so that order must stay.
struct IqFixture : ::testing::Test {
    TempDir dir;
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    SolarIq iq{state, shipped_content(), fakes.services, sounds};

    // Level -1 is the value the record and menu tests expect to find again after a test ends.
    // Pointing the fake navigator's current screen at the test object lets fake navigation act on
    // it.
    IqFixture() {
        state.files.data_dir = shipped_data;
        state.files.score_file = dir.file("skylore.txt");
        state.player_name = "Ada Lovelace";
        state.current_level = -1;
        state.sound_on = true;
        fakes.navigator.current = &iq;
    }

    // Loads the next question, its first draw giving position `draw` in its subject.
    void ask(int draw = 1) {
        // Uses the subject of question_number + 1, because load moves on to the next question. The
        // draw is queued against that subject's clue total.
        fakes.random.queue_draw(draw, clue_total(subject_of_question(state.current_subject, iq.question_number + 1)));
        iq.load();
    }
    // A wrong answer clicks the card after the correct one, wrapping modulo the subject's card
    // count. With six cards and correct card 5, it clicks card 0.
    void answer(bool right) {
        const int n = shipped_content().subject_size[std::size_t(iq.question_subject)];
        iq.on_card_click(right ? iq.correct_card : (iq.correct_card + 1) % n);
    }
    // The draw that asks the first clue of object `object`.
    int first_clue_of(int object) const {
        const ContentDatabase& db = shipped_content();
        int before = 0;
        for (int o = 1; o < object; ++o)
            if (db.object_subject[std::size_t(o)] == db.object_subject[std::size_t(object)])
                before += db.clue_count[std::size_t(o)];
        return before + 1;
    }
    // Counts a card as shown when its title is visible. Cards past the subject's size are expected
    // to be hidden and add zero.
    int visible_cards() const {
        int n = 0;
        for (int i = 0; i < SolarIq::card_total; ++i) n += iq.capsule_title[std::size_t(i)].visible;
        return n;
    }
};

// Subject 4 has six cards, so cards 0 to 5 show and the rest stay hidden. Load also seeds the
// random source exactly once with the fake clock's time.
TEST_F(IqFixture, SubjectFourShowsSixCardsInTwoRows) {
    state.current_subject = 4;
    ask();
    EXPECT_EQ(iq.window_title, " Skylore           IQ Test           Space Objects Larger Than A Star");
    EXPECT_EQ(state.subject_title, "Space Objects Larger Than A Star");
    EXPECT_EQ(iq.problem_number_label.text, "Q 1 of 20");
    EXPECT_EQ(iq.total_game_score_label.text, "Total Score 0");
    EXPECT_EQ(iq.game_level_label.text, " IQ Level");
    EXPECT_EQ(iq.menu.checked_level_entry, 0);
    EXPECT_EQ(iq.menu.checked_subject_entry, 4);
    EXPECT_FALSE(iq.fact_list_rich.visible);
    EXPECT_FALSE(iq.continue_command.visible);
    EXPECT_EQ(iq.continue_command.text, "");
    EXPECT_EQ(fakes.random.seeds, std::vector<double>{fakes.clock.now});

    struct Card {
        int left, top;
        const char* name;
        double font_size;
    };
    // Cards sit in rows of three, 120 pixels apart across and 130 down from (100, 100). The border
    // is 4 pixels in, the title 8 in, and the picture starts 27 down, just under the 19-pixel
    // title.
    const Card cards[] = {
        {100, 100, "UNIVERSE", 8}, {220, 100, "GALAXY", 8},    {340, 100, "SOLAR SYSTEM (GENERAL)", 8},
        {100, 230, "CONSTELLATION", 8}, {220, 230, "MILKY WAY", 8}, {340, 230, "NEBULA", 8},
    };
    for (int i = 0; i < SolarIq::card_total; ++i) {
        SCOPED_TRACE(i);
        const std::size_t k = std::size_t(i);
        const bool shown = i < 6;
        EXPECT_EQ(iq.card_border_shape[k].visible, shown);
        EXPECT_EQ(iq.capsule_title[k].visible, shown);
        EXPECT_EQ(iq.image1[k].visible, shown);
        if (!shown) continue;
        const Card& c = cards[k];
        EXPECT_EQ(iq.capsule_title[k].text, c.name);
        EXPECT_EQ(iq.capsule_title[k].font_size, c.font_size);
        // Card i of subject 4 shows the picture numbered 33 + i, so the cards follow object order.
        EXPECT_EQ(iq.image1[k].text, "zsolar" + std::to_string(33 + i) + ".BMP");
        EXPECT_TRUE(iq.capsule_title[k].clickable && iq.image1[k].clickable);
        const Control& border = iq.card_border_shape[k];
        EXPECT_EQ(std::vector<int>({border.left, border.top, border.width, border.height}),
                  std::vector<int>({c.left + 4, c.top + 4, 92, 111}));
        const Control& title = iq.capsule_title[k];
        EXPECT_EQ(std::vector<int>({title.left, title.top, title.width, title.height}),
                  std::vector<int>({c.left + 8, c.top + 8, 84, 19}));
        const Control& image = iq.image1[k];
        EXPECT_EQ(std::vector<int>({image.left, image.top, image.width, image.height}),
                  std::vector<int>({c.left + 8, c.top + 27, 84, 84}));
    }
}

// With subject 0, questions 1 to 4 ask subject 1, 5 to 8 ask subject 2, and so on, matching
// subject_of_question. Each block shows as many cards as its subject has objects.
TEST_F(IqFixture, EverythingAsksEachSubjectInABlockOfFour) {
    // question range -> subject, cards shown
    const int blocks[][3] = {{1, 1, 9}, {5, 2, 7}, {9, 3, 9}, {13, 4, 6}, {17, 5, 7}};
    state.current_subject = 0;
    for (const auto& block : blocks) {
        for (int q = block[0]; q < block[0] + 4; ++q) {
            SCOPED_TRACE(q);
            ask();
            EXPECT_EQ(iq.question_number, q);
            EXPECT_EQ(iq.question_subject, block[1]);
            EXPECT_EQ(shipped_content().object_subject[std::size_t(iq.answer_object)], block[1]);
            EXPECT_EQ(visible_cards(), block[2]);
            // The correct card's title must name the answer object on every question, not only the
            // first.
            EXPECT_EQ(iq.capsule_title[std::size_t(iq.correct_card)].text,
                      shipped_content().object_name[std::size_t(iq.answer_object)]);
            answer(true);
            // Each answer is followed by on_continue before the next load, as in play.
            iq.on_continue();
        }
    }
    EXPECT_EQ(state.subject_title, "Everything");
}

// Each case runs the earlier questions with their given draws, then queues this question's draws.
// A draw equal to an earlier one is drawn again, and a fresh draw is checked against all earlier
// ones in the next pass. After the first draw and three redraws, a repeat stands. A single subject
// compares the whole test. In subject 0 only the current block counts: with earlier draws 3, 4, 5,
// 6, 9, question 6 compares only with question 5's 9.
TEST_F(IqFixture, ARepeatedDrawIsDrawnAgainInUpToThreePasses) {
    struct Case {
        const char* name;
        int subject;
        std::vector<int> earlier;  // the draws of the questions before
        std::vector<int> draws;    // the draws this question takes, in order
        int asked;
    };
    const Case cases[] = {
        {"no clash", 4, {3}, {4}, 4},
        {"a clash is drawn again", 4, {3}, {3, 4}, 4},
        {"a fresh draw is checked in the next pass", 4, {3, 5}, {5, 3, 6}, 6},
        {"after three passes a repeat stays", 4, {3}, {3, 3, 3, 3}, 3},
        {"one subject compares the whole test", 4, {7, 1, 2, 4, 5, 6, 8, 9, 10}, {7, 11}, 11},
        {"everything compares within the block", 0, {3, 9}, {9, 4}, 4},
        {"a new block starts afresh", 0, {3, 4, 5, 6}, {3}, 3},
        {"the block's first draw alone counts", 0, {3, 4, 5, 6, 9}, {4}, 4},
        {"the block's first draw is avoided", 0, {3, 4, 5, 6, 9}, {9, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting question_number restarts the test for each case, so earlier cases leave no
        // draws to compare against.
        iq.question_number = 0;
        state.current_subject = c.subject;
        for (int d : c.earlier) ask(d);
        const int q = int(c.earlier.size()) + 1;
        const int total = clue_total(subject_of_question(c.subject, q));
        for (int d : c.draws) fakes.random.queue_draw(d, total);
        // The sentinel draw must still be queued afterwards. A queue size of one proves load took
        // exactly the scripted draws, no more and no fewer.
        fakes.random.queue.push_back(0.999);  // must be left over
        iq.load();
        // drawn_clue is indexed by question number, so index q holds the draw this question kept.
        EXPECT_EQ(iq.drawn_clue[std::size_t(q)], c.asked);
        EXPECT_EQ(fakes.random.queue.size(), 1u);
        fakes.random.queue.clear();
    }
}

// Every draw from 1 to a subject's clue total must ask an ordinary clue of an object in that
// subject, never its zany lines. The set of (object, clue) pairs must reach the subject's full
// clue count, so no clue is skipped or asked twice.
TEST_F(IqFixture, EveryOrdinaryClueCanBeAskedAndNoZanyLine) {
    const ContentDatabase& db = shipped_content();
    for (int subject = 1; subject <= 5; ++subject) {
        state.current_subject = subject;
        std::set<std::pair<int, int>> asked;
        for (int d = 1; d <= clue_total(subject); ++d) {
            SCOPED_TRACE(std::to_string(subject) + "/" + std::to_string(d));
            // With question_number reset, every draw is a first question, so no repeat check can
            // replace it.
            iq.question_number = 0;
            ask(d);
            const int n = iq.answer_object, c = iq.answer_clue;
            EXPECT_EQ(db.object_subject[std::size_t(n)], subject);
            ASSERT_TRUE(c >= 1 && c <= db.clue_count[std::size_t(n)]);
            EXPECT_EQ(iq.question_label.text, db.clue_text(c, n));
            EXPECT_NE(iq.question_label.text, db.zany_question[std::size_t(n)]);
            EXPECT_NE(iq.question_label.text, db.zany_answer[std::size_t(n)]);
            asked.insert({n, c});

            // The hidden essay: the clue in bold, the caret 1000 past its paragraph's start.
            const EssayText essay = load_essay(n, shipped_data);
            // clue_range locates the clue's paragraph and sentence in the essay's display text.
            // The screen must have stored the same range.
            const ClueRange range = clue_range(essay, db.clue_paragraph(c, n), db.clue_sentence(c, n));
            EXPECT_EQ(iq.essay_text, essay.display_text);
            EXPECT_EQ(iq.essay_clue, range);
            // The caret is capped at the text length. A paragraph starting at 200 in a
            // 900-character text puts it at 900.
            EXPECT_EQ(iq.essay_caret, std::min(range.paragraph_start + 1000, int(essay.display_text.size())));
            std::string bold(range_text(essay, range));
            // A bold range can begin with the blank before its sentence, so one leading space is
            // dropped. rfind at position 0 then checks that the clue text starts with the bold
            // text.
            if (!bold.empty() && bold.front() == ' ') bold.erase(0, 1);
            EXPECT_EQ(db.clue_text(c, n).rfind(bold, 0), 0u) << bold;
        }
        int expected = 0;
        for (int o = 1; o <= db.object_total; ++o)
            if (db.object_subject[std::size_t(o)] == subject) expected += db.clue_count[std::size_t(o)];
        EXPECT_EQ(int(asked.size()), expected);
    }
}

// Clicking either the name or the picture counts as an answer. A right answer moves the chosen
// card into slot 0 and hides the others. The circle is placed 26 left and 24 above slot 0's border
// at 104, sound good.wav plays, and 5 points are added.
TEST_F(IqFixture, ARightAnswerCirclesCardZero) {
    for (const SolarIq::CardPart part : {SolarIq::CardPart::name, SolarIq::CardPart::picture}) {
        SCOPED_TRACE(part == SolarIq::CardPart::name ? "name" : "picture");
        state.current_subject = 4;
        iq.question_number = 0;
        iq.game_total_score = 0;
        fakes.sound.played.clear();
        ask(first_clue_of(37));  // the Milky Way, card 4
        ASSERT_EQ(iq.correct_card, 4);
        // The praise takes one queued draw. The reward line itself stays fixed.
        fakes.random.queue_draw(2, 5);  // the praise
        iq.on_card_click(4, part);

        EXPECT_EQ(iq.capsule_title[0].text, "MILKY WAY");
        EXPECT_EQ(iq.image1[0].text, "zsolar37.BMP");
        EXPECT_FALSE(iq.capsule_title[0].clickable || iq.image1[0].clickable);
        EXPECT_TRUE(iq.capsule_title[0].visible && iq.card_border_shape[0].visible);
        EXPECT_EQ(visible_cards(), 1);
        EXPECT_TRUE(iq.correct_circle_shape.visible);
        EXPECT_EQ(iq.correct_circle_shape.left, 104 - 26);
        EXPECT_EQ(iq.correct_circle_shape.top, 104 - 24);
        EXPECT_FALSE(iq.big_red_x.visible);
        EXPECT_TRUE(iq.reward.visible);
        EXPECT_EQ(iq.reward.text, "!!!   CORRECT   !!!");
        EXPECT_EQ(iq.reward.font_size, 10);
        EXPECT_TRUE(iq.fact_list_rich.visible);
        EXPECT_TRUE(iq.continue_command.visible);
        EXPECT_EQ(iq.continue_command.text, "Continue");
        EXPECT_EQ(iq.total_game_score_label.text, "Total Score 5");
        EXPECT_EQ(fakes.sound.played, std::vector<std::string>{shipped_data + "/good.wav"});

        // The answer is given: card 0 is no longer clickable, the hidden cards never are.
        iq.on_card_click(0, part);
        iq.on_card_click(4, part);
        EXPECT_EQ(iq.game_total_score, 5);
        EXPECT_EQ(fakes.sound.played.size(), 1u);
    }
}

// On a wrong click the right card takes slot 0 and the clicked card slot 1, and neither can be
// clicked. Slot 0 shifts 10 pixels left, to 94, and the circle follows it. The X sits 8 left and 6
// above slot 1's border at (224, 104). No score is added, and the error sound plays.
TEST_F(IqFixture, AWrongAnswerShowsTheChoiceUnderTheRedX) {
    struct Case {
        const char* name;
        int answer;  // object asked
        int clicked;
        const char* choice;
        double choice_font;
        const char* right;
        double right_font;
    };
    // The first case clicks card 0 while object 36 is asked. The card that was in slot 0 must
    // reappear as the choice in slot 1.
    const Case cases[] = {
        {"on card 0 itself", 36, 0, "UNIVERSE", 8, "CONSTELLATION", 8},
        {"on card 1", 33, 1, "GALAXY", 8, "UNIVERSE", 8},
        {"a long name moves with its card", 38, 2, "SOLAR SYSTEM (GENERAL)", 8, "NEBULA", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.current_subject = 4;
        iq.question_number = 0;
        fakes.sound.played.clear();
        ask(first_clue_of(c.answer));
        iq.on_card_click(c.clicked);

        EXPECT_EQ(iq.capsule_title[1].text, c.choice);
        EXPECT_EQ(iq.capsule_title[1].font_size, c.choice_font);
        EXPECT_EQ(iq.capsule_title[0].text, c.right);
        EXPECT_EQ(iq.capsule_title[0].font_size, c.right_font);
        EXPECT_EQ(iq.image1[0].text, "zsolar" + std::to_string(c.answer) + ".BMP");
        EXPECT_EQ(visible_cards(), 2);
        for (int i : {0, 1}) EXPECT_FALSE(iq.capsule_title[std::size_t(i)].clickable || iq.image1[std::size_t(i)].clickable);
        // Card 0 moves 10 pixels left; the circle and the X follow their cards.
        EXPECT_EQ(iq.card_border_shape[0].left, 94);
        EXPECT_EQ(iq.capsule_title[0].left, 98);
        EXPECT_EQ(iq.image1[0].left, 98);
        EXPECT_EQ(iq.correct_circle_shape.left, 94 - 26);
        // The circle's top stays 104 - 24, because only the left edge moves.
        EXPECT_EQ(iq.correct_circle_shape.top, 80);
        EXPECT_TRUE(iq.big_red_x.visible);
        EXPECT_EQ(iq.big_red_x.left, 224 - 8);
        EXPECT_EQ(iq.big_red_x.top, 104 - 6);
        EXPECT_FALSE(iq.reward.visible);
        EXPECT_EQ(iq.game_total_score, 0);
        EXPECT_EQ(fakes.sound.played, std::vector<std::string>{shipped_data + "/M_Error.wav"});
        EXPECT_TRUE(iq.fact_list_rich.visible && iq.continue_command.visible);

        // The next question puts card 0 back in its place and hides the marks.
        iq.on_continue();
        ask();
        EXPECT_EQ(iq.card_border_shape[0].left, 104);
        EXPECT_FALSE(iq.big_red_x.visible || iq.correct_circle_shape.visible || iq.reward.visible);
        EXPECT_EQ(visible_cards(), 6);
    }
}

// With sound off, one right answer and one wrong answer still score exactly 5, but no file is
// played.
TEST_F(IqFixture, SoundOffChangesNothingButTheSound) {
    state.sound_on = false;
    state.current_subject = 1;
    ask();
    answer(true);
    ask();
    answer(false);
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_EQ(iq.game_total_score, 5);
}

// Each continue sets leaving_screen and reopens the IQ screen until question 20, after which the
// score summary opens. The score is 5 per right answer: 20 right gives 100, every second gives 50.
// The counters reset and exactly one record is written. The score file is deleted first so each
// case sees only its own record.
TEST_F(IqFixture, TwentyQuestionsLeaveOneRecord) {
    struct Case {
        int subject;
        int right_every;  // every n-th answer right; 0: none
        int score;
    };
    const Case cases[] = {{0, 1, 100}, {3, 0, 0}, {5, 2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        std::filesystem::remove(state.files.score_file);
        fakes.navigator.opened.clear();
        state.current_subject = c.subject;
        iq.question_number = 0;
        for (int q = 1; q <= 20; ++q) {
            ask();
            EXPECT_EQ(iq.problem_number_label.text, "Q " + std::to_string(q) + " of 20");
            // A right_every of 0 short-circuits, so no answer is right. With 2, only even-numbered
            // questions are answered right.
            answer(c.right_every > 0 && q % c.right_every == 0);
            iq.on_continue();
            if (q < 20) EXPECT_EQ(fakes.navigator.opened.back(), ScreenId::iq_test);
            EXPECT_TRUE(state.leaving_screen);
        }
        EXPECT_EQ(fakes.navigator.opened.back(), ScreenId::score_summary);
        EXPECT_EQ(state.last_game_score, c.score);
        EXPECT_EQ(state.current_level, -1);
        EXPECT_EQ(iq.game_total_score, 0);
        EXPECT_EQ(iq.question_number, 0);
        const auto records = read_scores(state.files.score_file).records;
        EXPECT_EQ(records, (std::vector<ScoreRecord>{{"Ada Lovelace", "03-14-2000", -1, c.subject, c.score}}));
        // After a finished test, the next load starts again at question 1.
        ask();
        EXPECT_EQ(iq.problem_number_label.text, "Q 1 of 20");
    }
}

// After three right answers (15 points), any menu entry clears the score and the question counter
// and writes no record, so the score file never appears. Level entry 0 reopens the IQ test at
// level -1. Entry 2 opens board3 at level 1 and keeps subject 2. A subject entry reopens the IQ
// test on that subject.
TEST_F(IqFixture, TheMenusStartANewTest) {
    struct Case {
        const char* name;
        bool level_menu;
        int entry;
        ScreenId opened;
        int level;
        int subject;
    };
    const Case cases[] = {
        {"IQ test entry", true, 0, ScreenId::iq_test, -1, 2},
        {"level 1 entry", true, 2, ScreenId::board3, 1, 2},
        {"a subject", false, 4, ScreenId::iq_test, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.current_level = -1;
        state.current_subject = 2;
        iq.question_number = 0;
        iq.game_total_score = 0;
        for (int q = 0; q < 3; ++q) {
            ask();
            answer(true);
        }
        ASSERT_EQ(iq.game_total_score, 15);
        if (c.level_menu) {
            iq.menu.on_level(c.entry);
        } else {
            iq.menu.on_subject(c.entry);
        }
        EXPECT_EQ(iq.game_total_score, 0);
        EXPECT_EQ(iq.question_number, 0);
        EXPECT_EQ(fakes.navigator.opened.back(), c.opened);
        EXPECT_EQ(state.current_level, c.level);
        EXPECT_EQ(state.current_subject, c.subject);
    }
    EXPECT_FALSE(std::filesystem::exists(state.files.score_file));
}

// close_requested asks first. "No" keeps the window open; "yes" closes it and opens the goodbye
// screen. Once leaving_screen is set it closes without asking, so only two messages are shown.
TEST_F(IqFixture, ClosingTheWindowAsksUnlessTheGameMovesOn) {
    ask();
    fakes.messages.answers = {MessageAnswer::no, MessageAnswer::yes};
    EXPECT_FALSE(iq.close_requested());
    EXPECT_TRUE(iq.close_requested());
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::goodbye});
    state.leaving_screen = true;
    EXPECT_TRUE(iq.close_requested());
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

// The content was already loaded from the shipped directory. Pointing data_dir at the empty
// temporary directory therefore fails only on the essay, and the error must name a .txt file.
TEST_F(IqFixture, AMissingEssayIsNamed) {
    state.files.data_dir = dir.path();
    state.current_subject = 1;
    try {
        ask();
        FAIL();
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find(".txt"), std::string::npos);
    }
}

}  // namespace
