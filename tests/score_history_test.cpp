// The score history file: its exact line format, reading back, damaged
// lines, and appends that never lose an earlier record.
#include <gtest/gtest.h>

#include "content/data_file_error.h"
#include "fakes.h"
#include "scores/score_history.h"

using namespace skylore;
using skylore::fakes::TempDir;

namespace skylore {
// Failures show records as their line in the file.
void PrintTo(const ScoreRecord& r, std::ostream* out) { *out << format_score_line(r).substr(0, format_score_line(r).size() - 2); }
// Shows a resume point by its two numbers when a comparison fails.
void PrintTo(const ResumePoint& p, std::ostream* out) { *out << "level " << p.level << " subject " << p.subject; }
}  // namespace skylore

TEST(ScoreHistory, LineFormat) {
    struct Case {
        ScoreRecord record;
        const char* line;
    };
    // Name and date are written in double quotes and the three numbers bare, each line ending in
    // CR LF. A comma inside the quoted name, as in "Smith, John", stays part of the name, and a
    // negative level or score keeps its sign.
    const Case cases[] = {
        {{"Mary Ann", "03-14-2000", -1, 0, 85}, "\"Mary Ann\",\"03-14-2000\",-1,0,85\r\n"},
        {{"Bob", "12-01-2026", 7, 5, -33}, "\"Bob\",\"12-01-2026\",7,5,-33\r\n"},
        {{"Smith, John", "01-02-2003", 3, 4, 0}, "\"Smith, John\",\"01-02-2003\",3,4,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(format_score_line(c.record), c.line);
        std::string line = c.line;
        // parse_score_line takes a line without its CR LF, so those two bytes are cut before the
        // round trip.
        line.resize(line.size() - 2);
        EXPECT_EQ(parse_score_line(line), c.record);
    }
}

TEST(ScoreHistory, DamagedLinesAreRefused) {
    // Refused: empty text, too few or too many fields, an unquoted name, a level that is no
    // number, a score out of range, control bytes, and a lone CR inside a line.
    for (const char* line : {"", "\"Bob\"", "\"Bob\",\"03-14-2000\",1,0", "\"Bob\",\"03-14-2000\",1,0,12,7",
                             "Bob,\"03-14-2000\",1,0,12", "\"Bob\",\"03-14-2000\",x,0,12",
                             "\"Bob\",\"03-14-2000\",1,0,99999", "\x01\x02garbage",
                             "\"Gus\",\"03-14-2000\",1,0,5\rjunk"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parse_score_line(line).has_value());
    }
}

// The file is read by the sequential rules: five fields a record, whatever
// the date says, the last record with or without its line end. Only what
// those rules cannot read is damage. Each case goes through the reader of
// bytes and the reader of a file alike.
TEST(ScoreHistory, ReadsWhatTheSequentialRulesReadAndNothingElse) {
    const std::string ann = "\"Ann\",\"03-14-2000\",1,0,112\r\n";
    const ScoreRecord ann_record{"Ann", "03-14-2000", 1, 0, 112};
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<ScoreRecord> records;
        int damaged;
    };
    // The date is taken as any text, quoted or not, but a quoted number is damage. A byte-order
    // mark counts only at the very start, and the last record may end in CR LF, a lone CR, or
    // nothing. 40000 is refused though it fits 16 unsigned bits, in keeping with a signed 16-bit
    // score. In the torn line with a record run into it, the torn text swallows Ann's record: no
    // records, one damaged line.
    const Case cases[] = {
        {"a date in another order", ann + "\"Bo\",\"2000-03-15\",2,1,96\r\n", {ann_record, {"Bo", "2000-03-15", 2, 1, 96}}, 0},
        {"a date with slashes", "\"Bo\",\"3/15/2000\",2,1,96\r\n", {{"Bo", "3/15/2000", 2, 1, 96}}, 0},
        {"an empty date", "\"Bo\",\"\",2,1,96\r\n", {{"Bo", "", 2, 1, 96}}, 0},
        {"a date without quotes", "\"Bo\",03-15-2000,2,1,96\r\n", {{"Bo", "03-15-2000", 2, 1, 96}}, 0},
        {"the last record without CR LF", ann + "\"Bo\",\"03-15-2000\",2,1,96", {ann_record, {"Bo", "03-15-2000", 2, 1, 96}}, 0},
        {"the last record with CR alone", ann + "\"Bo\",\"03-15-2000\",2,1,96\r", {ann_record, {"Bo", "03-15-2000", 2, 1, 96}}, 0},
        {"the only record without CR LF", "\"Bo\",\"03-15-2000\",-1,0,85", {{"Bo", "03-15-2000", -1, 0, 85}}, 0},
        {"a byte-order mark", "\xEF\xBB\xBF" + ann, {ann_record}, 0},
        {"a byte-order mark and nothing else", "\xEF\xBB\xBF", {}, 0},
        {"a byte-order mark before a last line without CR LF", "\xEF\xBB\xBF\"Bo\",\"03-15-2000\",2,1,96",
         {{"Bo", "03-15-2000", 2, 1, 96}}, 0},
        {"levels and subjects the game does not have",
         "\"Bo\",\"03-15-2000\",9,0,96\r\n\"Bo\",\"03-15-2000\",-2,1,96\r\n\"Bo\",\"03-15-2000\",3,6,96\r\n",
         {{"Bo", "03-15-2000", 9, 0, 96}, {"Bo", "03-15-2000", -2, 1, 96}, {"Bo", "03-15-2000", 3, 6, 96}}, 0},
        // Still damage.
        {"four fields", ann + "\"Bo\",\"03-15-2000\",2,96\r\n", {ann_record}, 1},
        {"six fields", ann + "\"Bo\",\"03-15-2000\",2,1,96,4\r\n", {ann_record}, 1},
        {"a level that is not a number", ann + "\"Bo\",\"03-15-2000\",two,1,96\r\n", {ann_record}, 1},
        {"a score with a fraction", ann + "\"Bo\",\"03-15-2000\",2,1,96.5\r\n", {ann_record}, 1},
        {"a number in quotes", ann + "\"Bo\",\"03-15-2000\",\"2\",1,96\r\n", {ann_record}, 1},
        {"a score beyond 16 bits", ann + "\"Bo\",\"03-15-2000\",2,1,40000\r\n", {ann_record}, 1},
        {"a torn last line", ann + "\"Bo\",\"03-15-20", {ann_record}, 1},
        {"a torn last line ending in a comma", ann + "\"Bo\",\"03-15-2000\",2,1,", {ann_record}, 1},
        {"a torn line with a record run into it", "\"Bo\",\"03-1" + ann, {}, 1},
        {"a byte-order mark inside the file", ann + "\xEF\xBB\xBF" + ann, {ann_record}, 1},
    };
    // One folder serves every case, each write replacing the file. The file reader must give
    // exactly what parse_scores gives for the same bytes.
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoreHistory parsed = parse_scores(c.bytes);
        EXPECT_EQ(parsed.records, c.records);
        EXPECT_EQ(parsed.damaged_lines, c.damaged);
        dir.write("skylore.txt", c.bytes);
        const ScoreHistory read = read_scores(dir.file("skylore.txt"));
        EXPECT_EQ(read.records, c.records);
        EXPECT_EQ(read.damaged_lines, c.damaged);
    }
}

// A record the game cannot resume (a level or subject it does not have)
// stays in the file and in the list of players, but never decides where a
// returning player goes: the resume takes the player's last record that
// names a level and a subject of the game.
TEST(ScoreHistory, ResumePointSkipsLevelsAndSubjectsTheGameDoesNotHave) {
    struct Case {
        const char* what;
        std::vector<ScoreRecord> records;
        std::optional<ResumePoint> resume;
    };
    // Names must match exactly: "al" and "Al " are other players. Levels -1 to 7 and subjects 0 to
    // 5 can be resumed, level 0 included. The last record within those ranges wins, and with none
    // the result is empty.
    const Case cases[] = {
        {"the last record decides", {{"Al", "d", 3, 2, 90}, {"Al", "d", -1, 4, 85}}, ResumePoint{-1, 4}},
        {"other players change nothing", {{"Al", "d", 3, 2, 90}, {"al", "d", 5, 1, 85}, {"Al ", "d", 6, 1, 85}},
         ResumePoint{3, 2}},
        {"a level beyond 7 is passed over", {{"Al", "d", 3, 2, 90}, {"Al", "d", 8, 1, 85}}, ResumePoint{3, 2}},
        {"a level below -1 is passed over", {{"Al", "d", 3, 2, 90}, {"Al", "d", -2, 1, 85}}, ResumePoint{3, 2}},
        {"a subject beyond 5 is passed over", {{"Al", "d", 3, 2, 90}, {"Al", "d", 4, 6, 85}}, ResumePoint{3, 2}},
        {"a negative subject is passed over", {{"Al", "d", 3, 2, 90}, {"Al", "d", 4, -1, 85}}, ResumePoint{3, 2}},
        {"the study level is a level of the game", {{"Al", "d", 3, 2, 90}, {"Al", "d", 0, 1, 0}}, ResumePoint{0, 1}},
        {"nothing to resume", {{"Al", "d", 9, 2, 90}, {"Bo", "d", 1, 0, 85}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(resume_point(c.records, "Al"), c.resume);
    }
}

TEST(ScoreHistory, ReadingSkipsDamagedAndTornLinesAndKeepsTheRest) {
    // Four lines: good, non-text bytes, good, and torn at the end. The two bad ones count as
    // damage, and the two good ones are kept in order.
    const std::string bytes =
        "\"Ann\",\"03-14-2000\",1,0,112\r\n"
        "\"Bo\xff\xfe garbage\r\n"
        "\"Cy\",\"03-15-2000\",-1,2,85\r\n"
        "\"Dee\",\"03-16-20";  // cut off by a power failure
    const ScoreHistory history = parse_scores(bytes);
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[0].player_name, "Ann");
    // records[1] is Cy's, whose score is 85.
    EXPECT_EQ(history.records[1].score, 85);
    EXPECT_EQ(history.damaged_lines, 2);
}

TEST(ScoreHistory, AppendAddsOneLineAndNeverRewrites) {
    TempDir dir;
    const std::string path = dir.file("skylore.txt");
    // The earlier bytes include a line that is no record, and the append must leave it
    // byte-for-byte.
    const std::string earlier = "\"Ann\",\"03-14-2000\",1,0,112\r\nnot a record\r\n";
    dir.write("skylore.txt", earlier);
    append_score(path, {"Bob", "03-15-2000", 2, 1, 96});
    // The whole file is the earlier bytes plus exactly one new CR LF line.
    EXPECT_EQ(dir.read("skylore.txt"), earlier + "\"Bob\",\"03-15-2000\",2,1,96\r\n");
}

TEST(ScoreHistory, AppendAfterATornLineStartsANewLine) {
    TempDir dir;
    // The file ends in a torn record with no line end.
    dir.write("skylore.txt", "\"Ann\",\"03-14-2000\",1,0,112\r\n\"Dee\",\"03-1");
    append_score(dir.file("skylore.txt"), {"Bob", "03-15-2000", 2, 1, 96});
    // Bob reads as the second record and the torn Dee text stays one damaged line. Had Bob's line
    // been written straight after it, the two would form one damaged line and Bob would be lost.
    const ScoreHistory history = read_scores(dir.file("skylore.txt"));
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[1].player_name, "Bob");
    EXPECT_EQ(history.damaged_lines, 1);
}

TEST(ScoreHistory, FileCreationAndErrors) {
    TempDir dir;
    const std::string path = dir.file("skylore.txt");
    EXPECT_TRUE(read_scores(path).records.empty());  // a missing file reads as empty
    // ensure_score_file makes an empty file where none exists.
    ensure_score_file(path);
    EXPECT_EQ(dir.read("skylore.txt"), "");
    append_score(path, {"Ann", "03-14-2000", 1, 0, 50});
    // A second call keeps the existing record.
    ensure_score_file(path);  // leaves an existing file alone
    EXPECT_EQ(read_scores(path).records.size(), 1u);
    // A path whose folders do not exist fails the append; EXPECT_THROW also accepts any type
    // derived from DataFileError.
    EXPECT_THROW(append_score(dir.file("no/such/dir/skylore.txt"), {"A", "03-14-2000", 1, 0, 1}), DataFileError);
}

TEST(ScoreHistory, NamesTheFileCanHold) {
    EXPECT_TRUE(name_fits_score_file("Mary Ann Smith"));
    EXPECT_TRUE(name_fits_score_file("Smith, John"));
    EXPECT_TRUE(name_fits_score_file("Zo\xc3\xab"));
    // Refused: a double quote, which would end the quoted field, plus a newline or a tab. A comma
    // and non-ASCII UTF-8 bytes are accepted.
    EXPECT_FALSE(name_fits_score_file("The \"Ace\""));
    EXPECT_FALSE(name_fits_score_file("two\nlines"));
    EXPECT_FALSE(name_fits_score_file("tab\there"));
}

TEST(ScoreHistory, KnownPlayersInOrderOfFirstAppearance) {
    const std::vector<ScoreRecord> records = {
        {"Bob", "03-14-2000", 1, 0, 1}, {"ann", "03-14-2000", 1, 0, 1}, {"Bob", "03-14-2000", 2, 0, 1},
        {"Ann", "03-14-2000", 1, 0, 1}, {"", "03-14-2000", 1, 0, 1},    {"ann", "03-14-2000", 1, 0, 1},
    };
    // Names keep the order of their first record and are compared with letter case, so ann and Ann
    // are both listed. Repeats and the empty name are dropped.
    EXPECT_EQ(known_player_names(records), (std::vector<std::string>{"Bob", "ann", "Ann"}));
    EXPECT_TRUE(known_player_names({}).empty());
}
