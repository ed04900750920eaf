// The score summary played through its logic: the history it reads, the
// averages, captions and ranks it shows, the rank animation, the promotion
// and the two buttons.
#include <gtest/gtest.h>

#include "fakes.h"
#include "scores/score_history.h"
#include "scores/show_scores_form.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// The player all summary records are written for; other names appear only to check that they are
// filtered out.
constexpr const char* player = "Ada Lovelace";

// One summary screen over its own score file.
struct Summary {
    // Usable on its own as a fresh summary for a table case, or as a fixture base through
    // ShowScores.
    TempDir dir;
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    // Declared last, so state, fakes and sounds already exist when the form is built from them.
    ShowScoresForm form{state, fakes.services, sounds};

    Summary() {
        state.files.data_dir = dir.path();
        state.files.score_file = dir.file("skylore.txt");
        // Starts with an empty score file, so the only records are the ones each test writes.
        ensure_score_file(state.files.score_file);
        state.player_name = player;
        state.player_first_name = "Ada";
        state.subject_title = "Everything";
        state.sound_on = true;
        fakes.navigator.current = &form;
    }
    void record(const std::string& name, int level, int subject, int score) {
        append_score(state.files.score_file, {name, "03-14-2000", level, subject, score});
    }
    // Records the player's games at a level and the current subject the way
    // the boards do, the last one being this game, then opens the summary.
    void open_after(int level, const std::vector<int>& scores) {
        // Records accumulate across calls on the same summary, so a second open_after adds to the
        // first one's games. The last score becomes last_game_score, or 0 when the list is empty.
        for (int s : scores) record(player, level, state.current_subject, s);
        state.current_level = level;
        state.last_game_score = scores.empty() ? 0 : scores.back();
        form.load();
    }
    // Renders the 16 rank rows as a string such as "1101111111011111", with 1 for a visible row,
    // so one comparison checks the whole animation frame.
    std::string rows() const {
        std::string shown;
        for (bool visible : form.rank_row_visible) shown += visible ? '1' : '0';
        return shown;
    }
    // The played list expected after applause sounds n times, each from 5applaus.wav in the data
    // directory.
    std::vector<std::string> applause(int times) const {
        return std::vector<std::string>(std::size_t(times), state.files.data("5applaus.wav"));
    }
};

// Tests that open the summary once use this fixture; table cases build a fresh Summary each, so
// their records do not pile up.
struct ShowScores : ::testing::Test, Summary {};

std::vector<int> repeat(int score, int times) { return std::vector<int>(std::size_t(times), score); }

// Takes the left list by value and appends the right, so score lists can be written as repeat(80,
// 9) + {85}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Halves round to even. Eleven games {100, 80 ×9, 85}: the last ten sum to 805, giving 80.5 and
// then 80, and the ten before the newest sum to 820, giving 82. Ten games {112 ×9, 117} sum to
// 1125, giving 112.5 and then 112, and nine games 90 to 98 average 94. The previous average stays
// 0 until there are eleven games.
TEST_F(ShowScores, AveragesCoverTheLastTenGamesAndTheTenBeforeTheNewest) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int recent;
        int previous;
    };
    const Case cases[] = {
        {"one game", {85}, 85, 0},
        {"nine games, all of them", {90, 91, 92, 93, 94, 95, 96, 97, 98}, 94, 0},
        {"ten games, 112.5 goes to the even 112", repeat(112, 9) + std::vector<int>{117}, 112, 0},
        {"eleven games, 80.5 goes to the even 80", std::vector<int>{100} + repeat(80, 9) + std::vector<int>{85}, 80,
         82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary fresh;
        fresh.open_after(2, c.scores);
        EXPECT_EQ(fresh.form.game_count, int(c.scores.size()));
        EXPECT_EQ(fresh.form.recent_average, c.recent);
        EXPECT_EQ(fresh.form.previous_average, c.previous);
        EXPECT_FALSE(fresh.form.promotion_screen_visible);
    }
}

// 89 ×10 then 99: previous 890/10 = 89 and recent 900/10 = 90 cross from Learner to Advanced
// Learner. The IQ case gives previous 980/10 = 98 and recent 990/10 = 99. 100 ×10 then 0 falls
// from 100 to 90, which never promotes. With ten games 70 ×9 and 125, the recent average is 755/10
// = 75.5, rounded to 76, and the previous average is still 0.
TEST_F(ShowScores, PromotionWhenTheRecentAverageReachesAHigherRank) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> scores;
        int previous;
        int recent;
        bool promoted;
        const char* old_rank;
        const char* new_rank;
    };
    const Case cases[] = {
        {"both averages are Learner", 1, repeat(80, 10) + std::vector<int>{100}, 80, 82, false, "", ""},
        {"Learner to Advanced Learner", 1, repeat(89, 10) + std::vector<int>{99}, 89, 90, true,
         "Your old rank was Learner.", "Your new rank is Advanced Learner."},
        {"IQ test, Rocket Scientist to Einstein", -1,
         std::vector<int>{90} + repeat(99, 8) + std::vector<int>{98, 100}, 98, 99, true,
         "Your old rank was Rocket Scientist.", "Your new rank is Einstein."},
        {"falling never promotes", 1, repeat(100, 10) + std::vector<int>{0}, 100, 90, false, "", ""},
        {"tenth game: no previous average yet", 1, repeat(70, 9) + std::vector<int>{125}, 0, 76, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary fresh;
        fresh.open_after(c.level, c.scores);
        EXPECT_EQ(fresh.form.previous_average, c.previous);
        EXPECT_EQ(fresh.form.recent_average, c.recent);
        EXPECT_EQ(fresh.form.promotion_screen_visible, c.promoted);
        EXPECT_EQ(fresh.form.promotion_waiting, c.promoted);
        // Opening is over (the focus goes to the play-again button) only once the panel is gone.
        EXPECT_EQ(fresh.form.play_again_focus_requested, !c.promoted);
        // Applause plays once on opening and once more when the promotion panel shows.
        EXPECT_EQ(fresh.fakes.sound.played, fresh.applause(c.promoted ? 2 : 1));
        if (!c.promoted) continue;
        EXPECT_EQ(fresh.form.congratulations_label, "Congratulations, Ada!!!!");
        EXPECT_EQ(fresh.form.old_rank_label, c.old_rank);
        EXPECT_EQ(fresh.form.new_rank_label, c.new_rank);
    }
}

// form.opening identifies this opening; on_promotion_wait_over only closes the panel when given
// that same value.
TEST_F(ShowScores, ThePromotionPanelHoldsTheScreenWhileTheRanksAnimateBehindIt) {
    open_after(1, repeat(89, 10) + std::vector<int>{99});  // this game 99: band 2; average 90: band 2
    const int wait = form.opening;
    for (int tick = 0; tick < 20; ++tick) form.on_timer1();
    // The buttons lie under the panel.
    form.on_play_again();
    form.on_next_level();
    EXPECT_TRUE(fakes.navigator.opened.empty());

    form.on_promotion_wait_over(wait - 1);  // a wait from an earlier opening
    EXPECT_TRUE(form.promotion_screen_visible);
    form.on_promotion_wait_over(wait);
    EXPECT_FALSE(form.promotion_screen_visible);
    EXPECT_TRUE(form.play_again_focus_requested);
    // Twenty ticks in, the gaps have closed and both earned rows are in their dark half.
    EXPECT_EQ(rows(), "1101111111011111");
}

// Level menu entries are numbered one above the level, so entry 4 sets level 3 and opens the
// three-card board. The wait that ends afterwards finds the screen left and requests no focus.
TEST_F(ShowScores, AMenuChoiceDuringThePromotionLeavesAtOnceAndTheWaitEndsWithNothing) {
    open_after(1, repeat(89, 10) + std::vector<int>{99});
    const int wait = form.opening;
    form.menu.on_level(4);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::board3});
    EXPECT_EQ(state.current_level, 3);
    form.on_promotion_wait_over(wait);
    EXPECT_FALSE(form.play_again_focus_requested);
}

// The game counts stop at 10, since twelve games show "10". Non-negative scores get a leading
// blank and -5 does not. The highest score comes from games-1 hundreds and the last score, so it
// is " 112" for nine games ending in 112. The next-level button shows only at level 3 of these
// three, and the IQ title uses different spacing.
TEST_F(ShowScores, CaptionsTitlesAndTheNextLevelButton) {
    struct Case {
        int level;
        int games;
        int last_score;
        const char* title;
        const char* level_caption;
        const char* last_games;
        const char* for_last_games;
        const char* score;
        const char* highest;
        bool next_level;
    };
    const Case cases[] = {
        {3, 9, 112, " Skylore           Level 3          Everything         Review Screen", " LEVEL 3",
         "Your last  9 Game", "For Your Last  9 Games", " 112", " 112", true},
        {7, 12, -5, " Skylore           Level 7          Everything         Review Screen", " LEVEL 7",
         "Your last  10 Game", "For Your Last  10 Games", "-5", " 100", false},
        {-1, 2, 85, " Skylore        IQ Game           Everything         Review Screen", " IQ Game",
         "Your last  2 Game", "For Your Last  2 Games", " 85", " 100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Summary fresh;
        fresh.open_after(c.level, repeat(100, c.games - 1) + std::vector<int>{c.last_score});
        const ShowScoresForm& f = fresh.form;
        EXPECT_EQ(f.window_title, c.title);
        EXPECT_EQ(f.level_number_label, c.level_caption);
        EXPECT_EQ(f.your_last_10_game_label, c.last_games);
        EXPECT_EQ(f.rank_for_10_label, c.for_last_games);
        EXPECT_EQ(f.player_score, c.score);
        EXPECT_EQ(f.player_highest_score, c.highest);
        EXPECT_EQ(f.player_score_left, ShowScoresForm::value_left);
        EXPECT_EQ(f.player_highest_score_left, ShowScoresForm::value_left);
        EXPECT_EQ(f.player_average_score_left, ShowScoresForm::value_left);
        EXPECT_EQ(f.play_next_level_command_visible, c.next_level);
        EXPECT_TRUE(f.last_panel_visible);
        EXPECT_TRUE(f.your_last_10_game_container_visible);
    }
}

// game_rank comes from this game's score and average_rank from the rounded recent average. An
// average of 98 ranks 6 while 99 ranks 7. {15, 20} gives game rank 1 for 20 and average 17.5,
// rounded to 18, with rank 0.
TEST_F(ShowScores, TheIqTestUsesItsOwnTableAndRowCaptions) {
    struct Case {
        std::vector<int> scores;
        int game_rank;
        int recent;
        int average_rank;
    };
    const Case cases[] = {
        {{100, 95}, 6, 98, 6},  // 97.5 goes to the even 98: still Rocket Scientist
        {{98, 99}, 7, 98, 6},   // 98.5 goes to 98 as well
        {{99, 98}, 6, 98, 6},   // this game's 98 is Rocket Scientist, not Einstein
        {{99, 99}, 7, 99, 7},
        {{96, 97}, 6, 96, 6},   // 96.5 goes to 96
        {{15, 20}, 1, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.scores));
        Summary fresh;
        fresh.open_after(-1, c.scores);
        EXPECT_EQ(fresh.form.game_rank, c.game_rank);
        EXPECT_EQ(fresh.form.recent_average, c.recent);
        EXPECT_EQ(fresh.form.average_rank, c.average_rank);
    }
    open_after(-1, {60, 100});
    // Sixteen captions: rows 0 to 7 follow this game's rank and rows 8 to 15 the average's, and
    // the two halves differ only in the first row's spacing.
    const std::array<std::string, 16> iq_rows = {
        "  0   Novice", " 20 Learner", " 40 Master Learner", "  60 Junior Scientist", "  70 Scientist",
        "  80 Master Scientist", "  90 Rocket Scientist", "  98 Einstein",
        " 0   Novice", " 20 Learner", " 40 Master Learner", "  60 Junior Scientist", "  70 Scientist",
        "  80 Master Scientist", "  90 Rocket Scientist", "  98 Einstein"};
    EXPECT_EQ(form.rank_name_label, iq_rows);
    // The same screen after a game level shows the game table's rows again.
    open_after(1, {120});
    EXPECT_EQ(form.rank_name_label[6], "  120    Rocket Scientist");
    EXPECT_EQ(form.rank_name_label[14], "  120   Rocket Scientist");
    EXPECT_EQ(form.rank_name_label[10], "  90   Master Learner");
}

// With one game at the level, the average panels are hidden and no promotion can show, so focus
// goes straight to the play-again button. A second open_after adds a second game, making 85 and
// 91, which average 88.
TEST_F(ShowScores, TheFirstGameHasNoAverageToShow) {
    open_after(5, {85});
    EXPECT_FALSE(form.last_panel_visible);
    EXPECT_FALSE(form.your_last_10_game_container_visible);
    EXPECT_EQ(form.high_scores_label, "Your Highest Scores:   85   ");
    EXPECT_FALSE(form.promotion_screen_visible);
    EXPECT_TRUE(form.play_again_focus_requested);
    // A second game at the level brings them back.
    open_after(5, {91});
    EXPECT_TRUE(form.last_panel_visible);
    EXPECT_TRUE(form.your_last_10_game_container_visible);
    EXPECT_EQ(form.player_average_score, " 88");
}

// Of twelve scores, the ten highest are listed in falling order, so 0 and -3 drop out. The current
// score is still this game's 0.
TEST_F(ShowScores, TheBestScoresLineListsAtMostTenHighestFirst) {
    open_after(4, {-3, 88, 125, 90, 101, 77, 110, 64, 99, 100, 85, 0});
    EXPECT_EQ(form.high_scores_label,
              "Your Highest Scores:   125    110    101    100    99    90    88    85    77    64   ");
    EXPECT_EQ(form.player_highest_score, " 125");
    EXPECT_EQ(form.player_score, " 0");
}

// Records by "ada lovelace", at level 3, in subject 1, or by another player are all ignored,
// though their scores are higher. Only the two games written by open_after count, in file order.
TEST_F(ShowScores, OnlyThePlayersRecordsAtThisLevelAndSubjectCount) {
    record("ada lovelace", 2, 0, 125);  // letter case makes another player
    record(player, 3, 0, 124);
    record(player, 2, 1, 123);
    record("Grace", 2, 0, 122);
    open_after(2, {90, 80});
    EXPECT_EQ(form.game_count, 2);
    EXPECT_EQ(form.history_scores, (std::vector<int>{90, 80}));
    EXPECT_EQ(form.player_highest_score, " 90");
}

// Each tick moves a hidden gap one row down its half until it reaches the earned row, which then
// shows and hides on alternate ticks. For 79 and 90, the game's row 0 is reached at once and hides
// on ticks 2 and 4. The average's gap passes rows 8 and 9, and row 10 then hides on tick 4.
TEST_F(ShowScores, TheRankAnimationRunsAGapDownThenBlinksTheEarnedRow) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> scores;
        std::vector<std::string> after_each_tick;  // rows 0-15, 1 for visible
    };
    const Case cases[] = {
        {"a game of 79 blinks at once; the average 89.5 -> 90 runs two rows first",
         1,
         {100, 79},
         {"1111111101111111", "0111111110111111", "1111111111111111", "0111111111011111"}},
        {"IQ 100: the gap runs down rows 0 to 6 over seven ticks, then row 7 blinks",
         -1,
         {100},
         {"0111111101111111", "1011111110111111", "1101111111011111", "1110111111101111",
          "1111011111110111", "1111101111111011", "1111110111111101", "1111111011111110",
          "1111111111111111", "1111111011111110"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary fresh;
        fresh.open_after(c.level, c.scores);
        EXPECT_EQ(fresh.rows(), std::string(16, '1'));
        for (std::size_t t = 0; t < c.after_each_tick.size(); ++t) {
            fresh.form.on_timer1();
            EXPECT_EQ(fresh.rows(), c.after_each_tick[t]) << "after tick " << t + 1;
        }
    }
}

// Play again keeps the level and next level adds one, each closing once and opening that level's
// screen. Next level at level 7 does nothing, and the subject stays 3 in every case.
TEST_F(ShowScores, TheButtonsPlayAgainOrAdvance) {
    struct Case {
        int level;
        bool next;
        int level_after;
        std::vector<ScreenId> opened;
    };
    const Case cases[] = {
        {3, false, 3, {ScreenId::board3}},
        {-1, false, -1, {ScreenId::iq_test}},
        {1, true, 2, {ScreenId::board3}},
        {3, true, 4, {ScreenId::board6}},
        {6, true, 7, {ScreenId::board6}},
        {7, true, 7, {}},  // the button is hidden after level 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.next ? " next" : " again"));
        Summary fresh;
        fresh.state.current_subject = 3;
        fresh.open_after(c.level, {100, 100});
        c.next ? fresh.form.on_next_level() : fresh.form.on_play_again();
        EXPECT_EQ(fresh.fakes.navigator.opened, c.opened);
        EXPECT_EQ(fresh.fakes.navigator.closes, c.opened.empty() ? 0 : 1);
        EXPECT_TRUE(fresh.fakes.messages.shown.empty());  // leaving asks nothing
        EXPECT_EQ(fresh.state.current_level, c.level_after);
        EXPECT_EQ(fresh.state.current_subject, 3);
    }
}

// With a promotion, sound on plays applause twice and sound off plays none. Opening clears
// leaving_screen and checks menu level entry 7 for level 6.
TEST_F(ShowScores, OpeningPlaysApplauseOnlyWithSoundOnAndSetsTheMenuChecks) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Summary fresh;
        fresh.state.sound_on = sound;
        fresh.state.leaving_screen = true;
        fresh.open_after(6, repeat(89, 10) + std::vector<int>{99});  // with a promotion
        EXPECT_EQ(fresh.fakes.sound.played, fresh.applause(sound ? 2 : 0));
        EXPECT_EQ(fresh.form.menu.sound_checked_on, sound);
        EXPECT_EQ(fresh.form.menu.checked_level_entry, 7);
        EXPECT_EQ(fresh.form.menu.checked_subject_entry, 0);
        EXPECT_FALSE(fresh.state.leaving_screen);
    }
}

// Queued answers are used in order: No keeps the window, then Yes closes it and opens the goodbye
// screen.
TEST_F(ShowScores, TheCloseBoxAsksTheQuitQuestion) {
    open_after(2, {100});
    fakes.messages.answers = {MessageAnswer::no, MessageAnswer::yes};
    EXPECT_FALSE(form.close_requested());
    EXPECT_TRUE(form.close_requested());
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::goodbye});
}

}  // namespace
