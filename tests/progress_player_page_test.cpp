// A player's page: one series of scores per level with the summary's
// promotions marked, games per week, the charts' figures in words, and the
// dates the file may hold.
#include <gtest/gtest.h>

#include "progress/dates.h"
#include "progress/player_page.h"
#include "scores/score_history.h"

using namespace skylore;
using namespace skylore::progress;

namespace {

// Same record builder as the class table tests: one line in the score file's format.
std::string line(const std::string& name, const std::string& date, int level, int subject, int score) {
    return format_score_line({name, date, level, subject, score});
}

// Scores of one level's series in game order.
std::vector<int> scores_of(const LevelSeries& s) {
    std::vector<int> v;
    for (const GamePoint& p : s.points) v.push_back(p.score);
    return v;
}

// The player's own game numbers for one level's points, counting every game of the player,
// whatever its level.
std::vector<int> games_of(const LevelSeries& s) {
    std::vector<int> v;
    for (const GamePoint& p : s.points) v.push_back(p.game);
    return v;
}

}  // namespace

// Accepted: month-day-year with dashes or slashes, with or without leading zeros; ISO
// year-month-day; surrounding blanks; years before 1970. Rejected: impossible days, months 0 or
// 13, two-digit years, trailing text and doubled separators.
TEST(ProgressDates, GameDatesAndWeeks) {
    struct Case {
        const char* text;
        const char* iso;  // nullptr: no day
    };
    const Case cases[] = {
        {"03-14-2025", "2025-03-14"}, {"3/4/2025", "2025-03-04"},  {"2025-03-14", "2025-03-14"},
        {"02-29-2024", "2024-02-29"}, {"02-29-2025", nullptr},     {"13-01-2025", nullptr},
        {"00-10-2025", nullptr},      {"03-14-25", nullptr},       {"someday", nullptr},
        {"", nullptr},                {"03-14-2025x", nullptr},    {"03--14-2025", nullptr},
        {"12-31-1969", "1969-12-31"}, {" 01-01-2000 ", "2000-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto day = day_of_game_date(c.text);
        ASSERT_EQ(day.has_value(), c.iso != nullptr);
        if (day) EXPECT_EQ(iso_date(*day), c.iso);
    }
    // Weeks start on Monday, also across a year's end and before 1970.
    EXPECT_EQ(iso_date(monday_of(*day_of_game_date("01-01-2025"))), "2024-12-30");
    EXPECT_EQ(iso_date(monday_of(*day_of_game_date("12-29-2024"))), "2024-12-23");
    EXPECT_EQ(iso_date(monday_of(*day_of_game_date("12-30-2024"))), "2024-12-30");
    EXPECT_EQ(iso_date(monday_of(*day_of_game_date("01-01-1969"))), "1968-12-30");
}

// Only Ann's six games count; Bob and "ann" are other players. Numbered in order, level 2 holds
// games 1, 3 and 5, and the IQ test holds game 2. Game 4, at level 9, counts as a game but gets no
// series. The series sort by level: -1, 0, 2. describe_scores covers only the levels in the given
// range, so 1..7 shows just level 2, and 4..7 finds none.
TEST(ProgressPlayerPage, OneSeriesPerLevelNumberedByThePlayersGames) {
    const std::string bytes = line("Ann", "03-03-2025", 2, 0, 66) + line("Bob", "03-03-2025", 2, 0, 10) +
                              line("Ann", "03-04-2025", -1, 3, 85) + line("Ann", "03-05-2025", 2, 1, 112) +
                              line("ann", "03-05-2025", 2, 1, 50) + line("Ann", "03-06-2025", 9, 1, 70) +
                              line("Ann", "03-07-2025", 2, 0, 99) + line("Ann", "03-08-2025", 0, 0, 20);
    const PlayerPage page = build_player_page(parse_scores(bytes).records, "Ann");
    EXPECT_EQ(page.games, 6);
    EXPECT_EQ(page.games_of_no_level, 1);
    ASSERT_EQ(page.levels.size(), 3u);
    EXPECT_EQ(page.levels[0].level, -1);
    EXPECT_EQ(page.levels[1].level, 0);
    EXPECT_EQ(page.levels[2].level, 2);
    EXPECT_EQ(scores_of(page.levels[2]), (std::vector<int>{66, 112, 99}));
    EXPECT_EQ(games_of(page.levels[2]), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(games_of(page.levels[0]), (std::vector<int>{2}));
    EXPECT_EQ(describe_level(page.levels[2]), "Level 2: 3 games, from 66 to 112, last 99.");
    EXPECT_EQ(describe_level(page.levels[0]), "IQ test: 1 game, 85.");
    EXPECT_EQ(describe_scores(page, 1, 7),
              "Scores by game number, one line per level. Level 2: 3 games, from 66 to 112, last 99. No promotions.");
    EXPECT_EQ(describe_scores(page, 4, 7), "No games at these levels.");
}

// Promotions as the summary announced them: at one level and subject, after
// the game that lifted the average of the last ten into a rank of another
// name. Games of another subject in between do not count towards it.
TEST(ProgressPlayerPage, PromotionsMarkedAtTheGameThatEarnedThem) {
    // Game 12 is the promotion. The last ten subject-1 games at level 2 are nine 89s and the 99,
    // averaging 90, against 89 before. The subject-2 game 11 is skipped in that average, though it
    // still counts in the level's 13 games and their range from 89 to 125.
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += line("Ann", "03-01-2025", 2, 1, 89);
    bytes += line("Ann", "03-02-2025", 2, 2, 125);  // another subject
    bytes += line("Ann", "03-03-2025", 2, 1, 99);   // game 12: Learner to Advanced Learner
    bytes += line("Ann", "03-04-2025", 2, 1, 89);
    for (int i = 0; i < 4; ++i) bytes += line("Ann", "03-05-2025", -1, 0, 20);
    bytes += line("Ann", "03-05-2025", -1, 0, 100);  // no promotion before the eleventh test
    const PlayerPage page = build_player_page(parse_scores(bytes).records, "Ann");
    std::vector<int> promoted;
    for (const LevelSeries& s : page.levels)
        for (const GamePoint& p : s.points)
            if (p.promotion) {
                promoted.push_back(p.game);
                EXPECT_EQ(*p.promotion, (Promotion{"Learner", "Advanced Learner"}));
            }
    EXPECT_EQ(promoted, std::vector<int>{12});
    EXPECT_EQ(describe_scores(page, 1, 7),
              "Scores by game number, one line per level. Level 2: 13 games, from 89 to 125, last 89. Promoted after "
              "game 12 (Level 2, 2025-03-03): Learner to Advanced Learner.");
}

// 12-23 and 12-30 are Mondays. 01-01 (Wednesday) and 01-05 (Sunday) fall in the week of 12-30,
// which makes 3. The two weeks before 01-20 have no games and are listed with 0. The undated game
// is counted apart.
TEST(ProgressPlayerPage, GamesPerWeekAcrossAYearsEndWithTheEmptyWeeksBetween) {
    const std::string bytes = line("Ann", "12-23-2024", 1, 0, 80) + line("Ann", "12-30-2024", 1, 0, 80) +
                              line("Ann", "01-01-2025", 1, 0, 80) + line("Ann", "01-05-2025", 1, 0, 80) +
                              line("Ann", "01-20-2025", 1, 0, 80) + line("Ann", "sometime", 1, 0, 80);
    const PlayerPage page = build_player_page(parse_scores(bytes).records, "Ann");
    std::vector<std::pair<std::string, int>> weeks;
    for (const WeekCount& w : page.weeks) weeks.emplace_back(iso_date(w.monday), w.games);
    EXPECT_EQ(weeks, (std::vector<std::pair<std::string, int>>{
                         {"2024-12-23", 1}, {"2024-12-30", 3}, {"2025-01-06", 0}, {"2025-01-13", 0}, {"2025-01-20", 1}}));
    EXPECT_EQ(page.undated_games, 1);
    EXPECT_EQ(describe_weeks(page),
              "Games per week, 5 weeks from the week of 2024-12-23 to the week of 2025-01-20: 5 games, at most 3 in a "
              "week (the week of 2024-12-30), 2 weeks without a game. Each week: 2024-12-23 1, 2024-12-30 3, "
              "2025-01-06 0, 2025-01-13 0, 2025-01-20 1. 1 game has no date.");
}

// Dated games 125 years apart still give only their two weeks, not every empty week between them.
TEST(ProgressPlayerPage, AClockGoneWrongDoesNotFillCenturiesOfWeeks) {
    const std::string bytes = line("Ann", "01-01-1900", 1, 0, 80) + line("Ann", "03-03-2025", 1, 0, 80);
    const PlayerPage page = build_player_page(parse_scores(bytes).records, "Ann");
    EXPECT_EQ(page.weeks.size(), 2u);
}

// Eight bands in each table. The lowest band has no lower bound: "Novice below 80". The IQ table's
// top band starts at 99, where the game table's starts at 123.
TEST(ProgressPlayerPage, RankBandsComeFromTheGamesTables) {
    const std::vector<Band> game = rank_bands(RankTable::game);
    ASSERT_EQ(game.size(), 8u);
    EXPECT_FALSE(game[0].lowest.has_value());
    EXPECT_EQ(game[0].name, "Novice");
    EXPECT_EQ(game[7].lowest, 123);
    EXPECT_EQ(game[7].name, "Einstein");
    EXPECT_EQ(rank_bands(RankTable::iq)[7].lowest, 99);
    EXPECT_EQ(describe_bands(RankTable::game),
              "Rank bands behind the lines: Novice below 80, Learner from 80, Advanced Learner from 90, Junior "
              "Scientist from 100, Scientist from 110, Master Scientist from 115, Rocket Scientist from 120, Einstein "
              "from 123.");
}

// Game 11 at 99 lifts Ann's level 2 average from 89 to 90, earning the promotion. The IQ test on
// 03-11 is her last game, so she is now at the IQ test, and the recent average of 60 over that 1
// game is ranked by the IQ table. 03-03 is a Monday: the eleven games of 03-03 and 03-04 share its
// week, and 03-11 falls in the week of 03-10.
TEST(ProgressPlayerPage, PrintedPage) {
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += line("Ann", "03-03-2025", 2, 1, 89);
    bytes += line("Ann", "03-04-2025", 2, 1, 99);
    bytes += line("Ann", "03-11-2025", -1, 1, 60);
    const ScoreHistory history = parse_scores(bytes);
    const ClassTable table = build_class_table(history);
    const PlayerPage page = build_player_page(history.records, "Ann");
    EXPECT_EQ(player_print_text(table.rows[0], page),
              "12 games, from 2025-03-03 to 2025-03-11. Now at IQ test, The Nine Planets: recent average 60 (Junior "
              "Scientist) over 1 game. Best: level 2 99, IQ test 60.\r\n"
              "\r\nScores by level:\r\n"
              "IQ test: 1 game, 60.\r\n"
              "Level 2: 11 games, from 89 to 99, last 99. Best 99.\r\n"
              "\r\nPromotions:\r\n"
              "2025-03-04, game 11, Level 2, The Nine Planets: from Learner to Advanced Learner.\r\n"
              "\r\nGames per week, 2 weeks from the week of 2025-03-03 to the week of 2025-03-10: 12 games, at most 11 "
              "in a week (the week of 2025-03-03). Each week: 2025-03-03 11, 2025-03-10 1.\r\n");
}
