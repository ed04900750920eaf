// The class table of the teacher's view: one row per known player, built
// from the score history with the game's own rules (known players, resume,
// recent average, ranks and promotion), and its CSV export and printout.
#include <gtest/gtest.h>

#include <random>

#include "fakes.h"
#include "progress/class_table.h"
#include "scores/score_history.h"
#include "scores/show_scores_form.h"

using namespace skylore;
using namespace skylore::progress;
using skylore::fakes::TempDir;

namespace {

// One record in the score file's format, built from a ScoreRecord whose fields are given in the
// order name, date, level, subject, score.
std::string line(const std::string& name, const std::string& date, int level, int subject, int score) {
    return format_score_line({name, date, level, subject, score});
}

// n games of one player at one level and subject, one a day from a date.
std::string games(const std::string& name, int level, int subject, const std::vector<int>& scores, int month = 3,
                  int first_day = 1) {
    // Game i is dated first_day + i of the month in 2025. With the defaults and eleven scores, the
    // dates run from 03-01-2025 to 03-11-2025.
    std::string lines;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Ten characters for "MM-DD-YYYY" plus the terminating null.
        char date[11];
        std::snprintf(date, sizeof date, "%02d-%02d-2025", month, first_day + int(i));
        lines += line(name, date, level, subject, scores[i]);
    }
    return lines;
}

// Builds score lists for the cases: then(repeat(89, 10), 99) gives ten games at 89 followed by one
// at 99.
std::vector<int> repeat(int score, int times) { return std::vector<int>(std::size_t(times), score); }

std::vector<int> then(std::vector<int> scores, int last) {
    scores.push_back(last);
    return scores;
}

// The cells in the order of the cases below (not the table's).
std::vector<std::string> cells(const PlayerRow& row) {
    // Same order as the rows written out in the cases below, so each expected row reads left to
    // right as its comment lists.
    const Column order[] = {Column::number,      Column::player,  Column::games,   Column::first_played,
                            Column::last_played, Column::level,   Column::subject, Column::best_1,
                            Column::best_2,      Column::best_3,  Column::best_4,  Column::best_5,
                            Column::best_6,      Column::best_7,  Column::best_iq, Column::recent_average,
                            Column::rank,        Column::promoted};
    std::vector<std::string> texts;
    for (const Column c : order) texts.push_back(cell_text(row, c));
    return texts;
}

}  // namespace

// Each case: a history, then every row's cells as the table shows them:
// No., Player, Games, First played, Last played, Level now, Subject now,
// L1..L7, IQ, Average, Rank, Promoted.
TEST(ProgressClassTable, RowsAsTheGameWouldSeeEachPlayer) {
    using Row = std::vector<std::string>;
    // damaged is how many lines of the history cannot be read as records. It defaults to 0 for the
    // cases that give none.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Row> rows;
        int damaged = 0;
    };
    // The promotion cases turn on the average of the last ten games at one level and subject. For
    // Ivy, nine 89s and a 99 average 900 / 10 = 90, against the earlier 89. That is a move from
    // Learner to Advanced Learner, so the last game earns the promotion. For Kit, nine 80s and a
    // 100 average 820 / 10 = 82, still Learner like the earlier 80, so there is no promotion. In
    // Bo's row, Games counts all three games, but the average uses only the two at subject 0: (80
    // + 85) / 2 = 82.5, which rounds to 82.
    const Case cases[] = {
        {"one player, one game",
         line("Ann Lee", "03-14-2025", 2, 0, 99),
         {{"1", "Ann Lee", "1", "2025-03-14", "2025-03-14", "Level 2", "Everything", "", "99", "", "", "", "", "", "",
           "99", "Advanced Learner", ""}}},
        {"many players in order of first appearance, best score per level over every subject; the average only "
         "at the last game's subject (82.5 rounds to the even 82)",
         line("Bo", "03-01-2025", 1, 0, 80) + line("Ann", "03-02-2025", 3, 1, 100) + line("Bo", "03-03-2025", 1, 2, 95) +
             line("Cy", "03-04-2025", 4, 5, 70) + line("Bo", "03-05-2025", 1, 0, 85) + line("Ann", "03-06-2025", 3, 1, 112),
         {{"1", "Bo", "3", "2025-03-01", "2025-03-05", "Level 1", "Everything", "95", "", "", "", "", "", "", "",
           "82", "Learner", ""},
          {"2", "Ann", "2", "2025-03-02", "2025-03-06", "Level 3", "The Nine Planets", "", "", "112", "", "", "", "",
           "", "106", "Junior Scientist", ""},
          {"3", "Cy", "1", "2025-03-04", "2025-03-04", "Level 4", "Other - Gravity, Space Travel, Eclipses, etc.", "",
           "", "", "70", "", "", "", "", "70", "Novice", ""}}},
        {"names that differ in case or by a trailing blank are different players",
         line("ann", "03-01-2025", 1, 0, 90) + line("Ann", "03-02-2025", 2, 0, 100) + line("Ann ", "03-03-2025", 5, 0, 120),
         {{"1", "ann", "1", "2025-03-01", "2025-03-01", "Level 1", "Everything", "90", "", "", "", "", "", "", "", "90",
           "Advanced Learner", ""},
          {"2", "Ann", "1", "2025-03-02", "2025-03-02", "Level 2", "Everything", "", "100", "", "", "", "", "", "",
           "100", "Junior Scientist", ""},
          {"3", "Ann ", "1", "2025-03-03", "2025-03-03", "Level 5", "Everything", "", "", "", "", "120", "", "", "",
           "120", "Rocket Scientist", ""}}},
        {"the IQ test at level -1 ranks by the IQ table; 97.5 rounds to 98, still Rocket Scientist",
         line("Di", "03-01-2025", 3, 0, 104) + line("Di", "03-02-2025", -1, 2, 95) + line("Di", "03-03-2025", -1, 2, 100),
         {{"1", "Di", "3", "2025-03-01", "2025-03-03", "IQ test", "Space Objects Smaller Than A Star", "", "", "104", "",
           "", "", "", "100", "98", "Rocket Scientist", ""}}},
        {"a study level record is a game; it resumes the study level and ranks by the IQ table",
         line("Ed", "03-01-2025", 2, 0, 90) + line("Ed", "03-02-2025", 0, 3, 45),
         {{"1", "Ed", "2", "2025-03-01", "2025-03-02", "Study level", "Stellar Objects", "", "90", "", "", "", "", "",
           "", "45", "Master Learner", ""}}},
        {"damaged lines are skipped and counted; a level the game lacks counts as a game but is not resumed",
         line("Fay", "03-01-2025", 6, 4, 101) + "not a record\r\n" + line("Fay", "03-02-2025", 12, 4, 999) +
             "\"Fay\",\"03-03-2025\",6,x,1\r\n",
         {{"1", "Fay", "2", "2025-03-01", "2025-03-02", "Level 6", "Space Objects Larger Than A Star", "", "", "", "",
           "", "101", "", "", "101", "Junior Scientist", ""}},
         2},
        {"dates across a year's end, and a date that is no date shown as written",
         line("Gus", "12-30-2024", 1, 0, 70) + line("Gus", "01-02-2025", 1, 0, 80) + line("Hal", "someday", 1, 0, 60),
         {{"1", "Gus", "2", "2024-12-30", "2025-01-02", "Level 1", "Everything", "80", "", "", "", "", "", "", "", "75",
           "Novice", ""},
          {"2", "Hal", "1", "someday", "someday", "Level 1", "Everything", "60", "", "", "", "", "", "", "", "60",
           "Novice", ""}}},
        {"a promotion in the last game: ten games at 89, then 99",
         games("Ivy", 2, 1, then(repeat(89, 10), 99)),
         {{"1", "Ivy", "11", "2025-03-01", "2025-03-11", "Level 2", "The Nine Planets", "", "99", "", "", "", "", "", "",
           "90", "Advanced Learner", "Yes, to Advanced Learner"}}},
        {"no promotion when the last game is at another level than the climb",
         games("Jo", 2, 1, then(repeat(89, 10), 99)) + line("Jo", "03-20-2025", 3, 1, 60),
         {{"1", "Jo", "12", "2025-03-01", "2025-03-20", "Level 3", "The Nine Planets", "", "99", "60", "", "", "", "",
           "", "60", "Novice", ""}}},
        {"no promotion when the average climbs within one rank: ten at 80, then 100",
         games("Kit", 1, 0, then(repeat(80, 10), 100)),
         {{"1", "Kit", "11", "2025-03-01", "2025-03-11", "Level 1", "Everything", "100", "", "", "", "", "", "", "",
           "82", "Learner", ""}}},
    };
    // Every case is parsed from raw bytes, so damaged-line counting and name matching go through
    // the same parser the game's history uses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoreHistory history = parse_scores(c.bytes);
        const ClassTable table = build_class_table(history);
        ASSERT_EQ(table.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(cells(table.rows[i]), c.rows[i]) << "row " << i;
        EXPECT_EQ(table.damaged_lines, c.damaged);
    }
}

// The table must agree with the game itself on a history of many players:
// the same players in the same order as the sign-in list's source, the same
// resume as the sign-in, and after each player's last game the same
// averages, rank and promotion as the score summary screen shows.
TEST(ProgressClassTable, AgreesWithTheSignInAndTheScoreSummary) {
    // A fixed seed makes the random history, and so the expected two promotions, the same on every
    // run.
    std::mt19937 rng(7);
    std::vector<ScoreRecord> records;
    // Names that differ only in case or by a trailing blank are separate players. The empty name
    // makes records without a name, which the check near the end expects to be counted.
    const char* names[] = {"Ann", "ann", "Ann ", "Bo", "Cy Young", "Di", "", "Ed"};
    for (int i = 0; i < 1500; ++i) {
        ScoreRecord r;
        r.player_name = names[rng() % 8];
        r.game_date = "03-14-2025";
        // Long runs at one level so that averages and promotions happen.
        r.level = int(rng() % 3) == 0 ? int(rng() % 10) - 2 : 2;
        // One game in four picks a subject from 0 to 6; the rest stay at subject 1. Likewise one
        // game in three draws a level from -2 to 7; the rest stay at level 2, giving the long runs
        // the averages need.
        r.subject = int(rng() % 4) == 0 ? int(rng() % 7) : 1;
        // IQ test scores are multiples of 5 from 0 to 100. Other scores are 60 to 129, plus i /
        // 40, a bonus that grows to 37 by the last game, so averages drift upward over the
        // history.
        r.score = r.level == -1 ? 5 * int(rng() % 21) : 60 + int(rng() % 70) + i / 40;
        records.push_back(r);
    }
    // Two players end on a climb into a new rank, at a game level and in
    // the IQ test.
    for (int i = 0; i < 11; ++i) {
        // Appended after the random part, so these are each player's last eleven games. Bo's last
        // ten average 90 against 89 before. Di's last ten IQ tests average (9 × 75 + 125) / 10 =
        // 80 against 75 before.
        records.push_back({"Bo", "03-15-2025", 2, 1, i < 10 ? 89 : 99});
        records.push_back({"Di", "03-15-2025", -1, 2, i < 10 ? 75 : 125});
    }
    TempDir dir;
    std::string bytes;
    for (const ScoreRecord& r : records) bytes += format_score_line(r);
    dir.write("skylore.txt", bytes);

    // Reads the history back from the file with read_scores, so format_score_line and the reader
    // must round-trip every record.
    const ClassTable table = build_class_table(read_scores(dir.file("skylore.txt")));
    // The game's own sign-in list source. Row order must match it one for one.
    const std::vector<std::string> known = known_player_names(records);
    ASSERT_EQ(table.rows.size(), known.size());
    int promotions = 0;
    for (std::size_t i = 0; i < known.size(); ++i) {
        const PlayerRow& row = table.rows[i];
        SCOPED_TRACE("player \"" + known[i] + "\"");
        EXPECT_EQ(row.name, known[i]);
        EXPECT_EQ(row.resume, resume_point(records, known[i]));
        // Every known player in this history must have a place to resume; row.resume is
        // dereferenced below.
        ASSERT_TRUE(row.resume.has_value());

        // A fresh state and fake services for each player, pointed at the same score file. The
        // summary screen then computes for exactly that player's resume level and subject.
        fakes::FakeServices fakes;
        AppState state;
        state.files.score_file = dir.file("skylore.txt");
        SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
        ShowScoresForm summary{state, fakes.services, sounds};
        state.player_name = known[i];
        state.current_level = row.resume->level;
        state.current_subject = row.resume->subject;
        // Loads the score summary screen for this player's resume level and subject. The rows'
        // game count, averages, rank and promotion are then compared with what it shows.
        summary.load();
        EXPECT_EQ(row.games_at_resume, summary.game_count);
        EXPECT_EQ(row.averages.recent, summary.recent_average);
        EXPECT_EQ(row.averages.previous, summary.previous_average);
        EXPECT_EQ(row.rank->index, summary.average_rank);
        EXPECT_EQ(row.promotion.has_value(), summary.promotion_screen_visible);
        if (row.promotion) {
            ++promotions;
            EXPECT_EQ("Your new rank is " + row.promotion->new_rank + ".", summary.new_rank_label);
        }
    }
    EXPECT_GT(table.records_without_name, 0u);
    // Only the two climbs appended at the end are expected to end a player's history on a
    // promotion.
    EXPECT_EQ(promotions, 2);
}

// Names with commas, multibyte UTF-8 letters and, below, quotes and a line break must all survive
// the CSV export.
TEST(ProgressClassTable, CsvKeepsNamesWithCommasQuotesAndLettersOfAnyLanguage) {
    const std::string bytes = line("Smith, John", "03-01-2025", 1, 0, 90) + line("Zo\xC3\xAB", "03-02-2025", 2, 0, 80) +
                              line("Ann", "03-03-2025", 3, 0, 100);
    ClassTable table = build_class_table(parse_scores(bytes));
    // The file cannot hold a quote or a line break, but the export must not
    // depend on it.
    table.rows[2].name = "The \"Ace\"\nof Space";
    // Rows are written in the order given, but each row keeps its own number in the No. column, so
    // the rows come out as 3, 1, 2. The CSV's column order also differs from the table's: the
    // summary columns come before Games.
    const std::size_t order[] = {2, 0, 1};
    const std::string csv = class_table_csv(table, order);
    const std::string header =
        "No.,Player,Level now,Subject now,Recent average,Rank,Promoted,Games,First played,Last played,Best level 1,"
        "Best level 2,Best level 3,Best level 4,Best level 5,Best level 6,Best level 7,Best IQ test\r\n";
    EXPECT_EQ(csv, header +
                       "3,\"The \"\"Ace\"\"\nof Space\",Level 3,Everything,100,Junior Scientist,,1,2025-03-03,2025-03-03,,,"
                       "100,,,,,\r\n"
                       "1,\"Smith, John\",Level 1,Everything,90,Advanced Learner,,1,2025-03-01,2025-03-01,90,,,,,,,\r\n"
                       "2,Zo\xC3\xAB,Level 2,Everything,80,Learner,,1,2025-03-02,2025-03-02,,80,,,,,,\r\n");
    // An empty field stays bare, and a carriage return alone is enough to force quoting.
    EXPECT_EQ(csv_field(""), "");
    EXPECT_EQ(csv_field("a\rb"), "\"a\rb\"");
}

// A plays at level 1 and scores 120. B plays at level 2 and scores 90. C plays at level 12, which
// the game lacks, on a date that is no date. D takes the IQ test at level -1.
TEST(ProgressClassTable, SortOrderOfNumbersDatesAndEmptyCells) {
    const std::string bytes = line("A", "12-31-2024", 1, 0, 120) + line("B", "01-01-2025", 2, 0, 90) +
                              line("C", "no date", 12, 0, 5) + line("D", "02-01-2025", -1, 0, 100);
    const ClassTable table = build_class_table(parse_scores(bytes));
    // Dereferences the sort key at once, so it is only called for columns that have a numeric
    // order.
    const auto order = [&](Column c) {
        std::vector<long long> keys;
        for (const PlayerRow& row : table.rows) keys.push_back(*cell_order(row, c));
        return keys;
    };
    // A date sorts by the day, not its text; what is no date goes first.
    const std::vector<long long> last = order(Column::last_played);
    // C's undated cell sorts before 2024-12-31 (A), which sorts before 2025-01-01 (B), which sorts
    // before 2025-02-01 (D).
    EXPECT_LT(last[2], last[0]);
    EXPECT_LT(last[0], last[1]);
    EXPECT_LT(last[1], last[3]);
    // An empty cell goes below every number, a negative level included.
    const std::vector<long long> levels = order(Column::level);
    // C has no level to resume, so its empty level cell sorts below D's -1.
    EXPECT_LT(levels[2], levels[3]);
    EXPECT_LT(levels[3], levels[0]);
    // B has no level 1 game, so its empty best_1 cell sorts below A's 120.
    EXPECT_LT(order(Column::best_1)[1], order(Column::best_1)[0]);
    // Ranks sort from Novice up to Einstein, not by their names.
    const std::vector<long long> ranks = order(Column::rank);
    // B at 90 is Advanced Learner and A at 120 is Rocket Scientist, so B sorts lower, though 'A'
    // precedes 'R'.
    EXPECT_LT(ranks[1], ranks[0]);
    // The player column has no numeric order key.
    EXPECT_FALSE(cell_order(table.rows[0], Column::player).has_value());
}

// Ivy's eleven games plus Bo's one make 12 games, and "junk" is the one damaged line. Counts of 1
// read in the singular ("1 game", "1 damaged line"). Ivy's average of 90 is taken over her last
// ten games at the level.
TEST(ProgressClassTable, PrintedPageSaysEachPlayerInSentences) {
    const std::string bytes = games("Ivy", 2, 1, then(repeat(89, 10), 99)) + "junk\r\n" +
                              line("Bo", "03-02-2025", -1, 0, 85);
    const ClassTable table = build_class_table(parse_scores(bytes));
    const std::size_t rows[] = {0, 1};
    EXPECT_EQ(class_table_print_text(table, rows),
              "2 players, 12 games. 1 damaged line of the file skipped, as the game skips them.\r\n"
              "\r\n1. Ivy: 11 games, from 2025-03-01 to 2025-03-11. Now at Level 2, The Nine Planets: recent average 90 "
              "(Advanced Learner) over 10 games. The last game earned a promotion from Learner to Advanced Learner. "
              "Best: level 2 99.\r\n"
              "\r\n2. Bo: 1 game, on 2025-03-02. Now at IQ test, Everything: recent average 85 (Master Scientist) over "
              "1 game. Best: IQ test 85.\r\n");
}
