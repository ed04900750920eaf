// The score history file: its exact line format, reading back, damaged
// lines, and appends that never lose an earlier record.
#include <gtest/gtest.h>

#include "content/data_file_error.h"
#include "fakes.h"
#include "scores/score_history.h"

using namespace skylore;
using skylore::fakes::TempDir;

TEST(ScoreHistory, LineFormat) {
    struct Case {
        ScoreRecord record;
        const char* line;
    };
    const Case cases[] = {
        {{"Mary Ann", "03-14-2000", -1, 0, 85}, "\"Mary Ann\",\"03-14-2000\",-1,0,85\r\n"},
        {{"Bob", "12-01-2026", 7, 5, -33}, "\"Bob\",\"12-01-2026\",7,5,-33\r\n"},
        {{"Smith, John", "01-02-2003", 3, 4, 0}, "\"Smith, John\",\"01-02-2003\",3,4,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(format_score_line(c.record), c.line);
        std::string line = c.line;
        line.resize(line.size() - 2);
        EXPECT_EQ(parse_score_line(line), c.record);
    }
}

TEST(ScoreHistory, DamagedLinesAreRefused) {
    for (const char* line : {"", "\"Bob\"", "\"Bob\",\"03-14-2000\",1,0", "\"Bob\",\"03-14-2000\",1,0,12,7",
                             "Bob,\"03-14-2000\",1,0,12", "\"Bob\",\"3-14-2000\",1,0,12", "\"Bob\",\"03-14-2000\",x,0,12",
                             "\"Bob\",\"03-14-2000\",1,0,99999", "\"Bob\",\"03-14-2000\",9,0,12",
                             "\"Bob\",\"03-14-2000\",1,6,12", "\x01\x02garbage",
                             "\"Gus\",\"03-14-2000\",1,0,5\rjunk"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parse_score_line(line).has_value());
    }
}

TEST(ScoreHistory, ReadingSkipsDamagedAndTornLinesAndKeepsTheRest) {
    const std::string bytes =
        "\"Ann\",\"03-14-2000\",1,0,112\r\n"
        "\"Bo\xff\xfe garbage\r\n"
        "\"Cy\",\"03-15-2000\",-1,2,85\r\n"
        "\"Dee\",\"03-16-20";  // cut off by a power failure
    const ScoreHistory history = parse_scores(bytes);
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[0].player_name, "Ann");
    EXPECT_EQ(history.records[1].score, 85);
    EXPECT_EQ(history.damaged_lines, 2);
}

TEST(ScoreHistory, AppendAddsOneLineAndNeverRewrites) {
    TempDir dir;
    const std::string path = dir.file("skylore.txt");
    const std::string earlier = "\"Ann\",\"03-14-2000\",1,0,112\r\nnot a record\r\n";
    dir.write("skylore.txt", earlier);
    append_score(path, {"Bob", "03-15-2000", 2, 1, 96});
    EXPECT_EQ(dir.read("skylore.txt"), earlier + "\"Bob\",\"03-15-2000\",2,1,96\r\n");
}

TEST(ScoreHistory, AppendAfterATornLineStartsANewLine) {
    TempDir dir;
    dir.write("skylore.txt", "\"Ann\",\"03-14-2000\",1,0,112\r\n\"Dee\",\"03-1");
    append_score(dir.file("skylore.txt"), {"Bob", "03-15-2000", 2, 1, 96});
    const ScoreHistory history = read_scores(dir.file("skylore.txt"));
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[1].player_name, "Bob");
    EXPECT_EQ(history.damaged_lines, 1);
}

TEST(ScoreHistory, FileCreationAndErrors) {
    TempDir dir;
    const std::string path = dir.file("skylore.txt");
    EXPECT_TRUE(read_scores(path).records.empty());  // a missing file reads as empty
    ensure_score_file(path);
    EXPECT_EQ(dir.read("skylore.txt"), "");
    append_score(path, {"Ann", "03-14-2000", 1, 0, 50});
    ensure_score_file(path);  // leaves an existing file alone
    EXPECT_EQ(read_scores(path).records.size(), 1u);
    EXPECT_THROW(append_score(dir.file("no/such/dir/skylore.txt"), {"A", "03-14-2000", 1, 0, 1}), DataFileError);
}

TEST(ScoreHistory, NamesTheFileCanHold) {
    EXPECT_TRUE(name_fits_score_file("Mary Ann Smith"));
    EXPECT_TRUE(name_fits_score_file("Smith, John"));
    EXPECT_TRUE(name_fits_score_file("Zo\xc3\xab"));
    EXPECT_FALSE(name_fits_score_file("The \"Ace\""));
    EXPECT_FALSE(name_fits_score_file("two\nlines"));
    EXPECT_FALSE(name_fits_score_file("tab\there"));
}

TEST(ScoreHistory, KnownPlayersInOrderOfFirstAppearance) {
    const std::vector<ScoreRecord> records = {
        {"Bob", "03-14-2000", 1, 0, 1}, {"ann", "03-14-2000", 1, 0, 1}, {"Bob", "03-14-2000", 2, 0, 1},
        {"Ann", "03-14-2000", 1, 0, 1}, {"", "03-14-2000", 1, 0, 1},    {"ann", "03-14-2000", 1, 0, 1},
    };
    EXPECT_EQ(known_player_names(records), (std::vector<std::string>{"Bob", "ann", "Ann"}));
    EXPECT_TRUE(known_player_names({}).empty());
}
