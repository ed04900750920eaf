// The content file loader: field reading, clue numbering, the zany split and
// the limits that end the program with a message naming the file.
#include <gtest/gtest.h>

#include "content/content_database.h"
#include "content/data_file_error.h"

using namespace skylore;

namespace {

// A content file of `objects` objects, each with two clues and its zany lines.
std::string content_with(int objects, const std::string& first_object = "") {
    // Object 1 is first_object when one is given, and the generated objects then start at 2; each
    // generated object is a '$' header, two clue lines whose four-digit prefix is paragraph then
    // sentence, two 0000 zany lines, and an empty line.
    std::string text = first_object;
    for (int n = first_object.empty() ? 1 : 2; n <= objects; ++n) {
        text += "Object " + std::to_string(n) + "$\r\n";
        text += "0101First clue of " + std::to_string(n) + ".\r\n";
        text += "0102Second clue.\r\n";
        text += "0000Zany question?\r\n";
        text += "0000Zany answer.\r\n\r\n";
    }
    return text;
}

ContentDatabase load(const std::string& text) {
    ContentDatabase db;
    set_fixed_tables(db);
    // The file name is used only in error messages; nothing is read from disk.
    parse_content(db, text, "solar4z_numb.txt");
    return db;
}

const std::string comet =
    "Comet$\r\n"
    "0102A ball of ice; dust and rock.\r\n"
    "0305Its tail points away from the Sun.\r\n"
    "\r\n"
    "1201Which snowball never melts?\r\n"
    "1202A comet far from the Sun.\r\n";

}  // namespace

TEST(ContentDatabase, ReadsTheWorkedExampleObject) {
    // The extra CRLF closes the comet object, whose own empty line sits between its clues and its
    // zany lines.
    const ContentDatabase db = load(content_with(38, comet + "\r\n"));
    EXPECT_EQ(db.object_name[1], "COMET");
    EXPECT_EQ(db.clue_count[1], 2);
    EXPECT_EQ(db.clue_text(1, 1), "A ball of ice, dust and rock.");
    EXPECT_EQ(db.clue_paragraph(1, 1), 1);
    EXPECT_EQ(db.clue_sentence(1, 1), 2);
    // clue_paragraph(2, 1) is clue 2 of object 1: "0305" gives paragraph 3 and sentence 5.
    EXPECT_EQ(db.clue_paragraph(2, 1), 3);
    EXPECT_EQ(db.clue_sentence(2, 1), 5);
    EXPECT_EQ(db.zany_question[1], "Which snowball never melts?");
    EXPECT_EQ(db.zany_answer[1], "A comet far from the Sun.");
    // The zany lines keep their slots and numbers after the split.
    EXPECT_EQ(db.clue_paragraph(3, 1), 12);
    EXPECT_EQ(db.clue_sentence(4, 1), 2);
    EXPECT_EQ(db.object_name[38], "OBJECT 38");
}

TEST(ContentDatabase, FieldRules) {
    struct Case {
        const char* line;
        const char* text;
        int paragraph;
        int sentence;
    };
    // In "x1y2" the pairs "x1" and "y2" read as 1 and 2, since x and y count as 0; a bare
    // four-digit prefix gives empty text.
    const Case cases[] = {
        {"0907Digits with a leading zero.", "Digits with a leading zero.", 9, 7},
        {"1210Two-digit numbers.", "Two-digit numbers.", 12, 10},
        {"x1y2Non-digits count as zero.", "Non-digits count as zero.", 1, 2},
        {"   0101Leading blanks are skipped.", "Leading blanks are skipped.", 1, 1},
        {"0101Semicolons; shown as commas;", "Semicolons, shown as commas,", 1, 1},
        {"0101", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string object = std::string("Mixed Case;Name$\r\n") + c.line + "\r\n0101b.\r\n0000q?\r\n0000a.\r\n";
        const ContentDatabase db = load(content_with(38, object));
        // The name is upper-cased but keeps its semicolon, unlike clue text.
        EXPECT_EQ(db.object_name[1], "MIXED CASE;NAME");
        EXPECT_EQ(db.clue_text(1, 1), c.text);
        EXPECT_EQ(db.clue_paragraph(1, 1), c.paragraph);
        EXPECT_EQ(db.clue_sentence(1, 1), c.sentence);
    }
}

TEST(ContentDatabase, EmptyLinesChangeNothing) {
    // Empty lines before the header, between the clues and between the zany lines are skipped, so
    // the counts match a tightly written object.
    const std::string spaced = "\r\n\r\nComet$\r\n\r\n0102A.bcd\r\n\r\n\r\n0305Two.\r\n0000q?\r\n\r\n0000a.\r\n";
    const ContentDatabase db = load(content_with(38, spaced));
    EXPECT_EQ(db.clue_count[1], 2);
    EXPECT_EQ(db.zany_answer[1], "a.");
}

TEST(ContentDatabase, AFileCutShortIsRefusedNotReadWithCluesForZanyLines) {
    const std::string whole = content_with(38);
    // last_object is everything from the 38th header to the end of the file, its final empty line
    // included.
    const std::string last_object = whole.substr(whole.rfind("Object 38$"));
    struct Case {
        const char* name;
        std::size_t cut_at;  // bytes kept of the last object
        const char* inside;
    };
    // Cutting at size - 2 drops only the last CRLF, so the closing empty line is gone; the second
    // case ends right after the clues, which must be refused rather than read with the last two
    // clues taken as zany lines.
    const Case cases[] = {
        {"without the final empty line", last_object.size() - 2, "the file ends inside object 38 (OBJECT 38)"},
        {"after a clue line", last_object.find("0000Zany question?"), "the file ends inside object 38 (OBJECT 38)"},
        {"inside a clue line", last_object.find("Second") + 3, "the file ends inside object 38 (OBJECT 38)"},
        {"after the header", last_object.find("0101"), "the file ends inside the header line \"Object 38$\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Keeps all bytes before the last object plus the first cut_at bytes of it.
            load(whole.substr(0, whole.size() - last_object.size() + c.cut_at));
            ADD_FAILURE() << "loaded without complaint";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "solar4z_numb.txt");
            EXPECT_NE(std::string(e.what()).find(c.inside), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("it is cut short"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(load(whole + "\r\n\r\n").clue_count[38], 2);  // more empty lines at the end are fine
}

TEST(ContentDatabase, ACommaSplitsALineIntoTwoFields) {
    // Each field carries its own four-digit prefix, so "0202Two" becomes clue 2 of object 1.
    const ContentDatabase db = load(content_with(38, "Comet$\r\n0101One,0202Two\r\n0000q?\r\n0000a.\r\n\r\n"));
    EXPECT_EQ(db.clue_count[1], 2);
    EXPECT_EQ(db.clue_text(1, 1), "One");
    EXPECT_EQ(db.clue_text(2, 1), "Two");
}

TEST(ContentDatabase, ReadsOnlyTheFirstThousandClueLines) {
    // 38 objects of 26 lines make 988 clue lines; the 39th object's 30 lines
    // cross the limit, so only its first 12 are read.
    std::string text;
    // Objects 1 to 38 get 26 lines each and object 39 gets 30; the test expects 24 clues for
    // object 38 once its last two lines go to the zany slots, and a count of 12 for the cut object
    // 39.
    for (int n = 1; n <= 39; ++n) {
        text += "Object " + std::to_string(n) + "$\r\n";
        for (int c = 0; c < (n <= 38 ? 26 : 30); ++c) text += "0101Clue line.\r\n";
    }
    text += "\r\n";
    const ContentDatabase db = load(text);
    // The object past the cut still counts toward objects_in_file.
    EXPECT_EQ(db.objects_in_file, 39);
    EXPECT_EQ(db.clue_count[38], 24);
    EXPECT_EQ(db.clue_count[39], 12);
}

TEST(ContentDatabase, LimitsEndTheLoadWithAMessageNamingTheFile) {
    std::string too_many_objects;
    // 61 objects holding only zany lines, one past the 60 limit; the expected message shows that
    // the object limit is what the load reports.
    for (int n = 1; n <= 61; ++n) too_many_objects += "O" + std::to_string(n) + "$\r\n0000q?\r\n0000a.\r\n";
    std::string too_many_clues = "Big$\r\n";
    // 31 clue lines in one object, one past the limit of 30.
    for (int c = 0; c < 31; ++c) too_many_clues += "0101Clue.\r\n";
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"", "empty"},
        {content_with(37) + "\r\n", "37 objects"},
        {too_many_objects + "\r\n", "more than 60 objects"},
        {content_with(38, too_many_clues), "more than 30 clue lines"},
        {content_with(38, "Short$\r\n0101ok.\r\nabc\r\n0000q?\r\n0000a.\r\n"), "shorter than 4"},
        {content_with(38, "Lonely$\r\n0000only one line\r\n"), "fewer than 2 clue lines"},
        {content_with(38, "Riddle$\r\n0000q?\r\n0000a.\r\n\r\n"),
         "object 1 (RIDDLE) has no clues besides its zany question and answer"},
        {content_with(38, "Comet$\r\n0101A Latin-1 caf\xE9.\r\n0102Two.\r\n0000q?\r\n0000a.\r\n\r\n"),
         "line 2 is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        try {
            load(c.text);
            ADD_FAILURE() << "loaded without complaint";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "solar4z_numb.txt");
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(ContentDatabase, ReadsUtf8WithOrWithoutAByteOrderMark) {
    const std::string comete =
        "Comet$\r\n0101Une boule de glace; de poussière et de roche.\r\n0102Ο κομήτης.\r\n0000Où va-t-elle?\r\n"
        "0000Très loin.\r\n\r\n";
    // The second run prefixes the three-byte UTF-8 byte order mark, which must not end up in the
    // first object's name.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
        const ContentDatabase db = load(content_with(38, mark + comete));
        EXPECT_EQ(db.object_name[1], "COMET");
        EXPECT_EQ(db.clue_text(1, 1), "Une boule de glace, de poussière et de roche.");
        EXPECT_EQ(db.clue_text(2, 1), "Ο κομήτης.");
        EXPECT_EQ(db.zany_question[1], "Où va-t-elle?");
    }
}

TEST(ContentDatabase, AMissingFileIsNamed) {
    ContentDatabase db;
    set_fixed_tables(db);
    EXPECT_THROW(load_content(db, "/nonexistent/solar4z_numb.txt"), DataFileError);
}

TEST(ContentDatabase, FixedSubjectTables) {
    ContentDatabase db;
    set_fixed_tables(db);
    // counted has six slots with index 0 unused, so subject numbers are taken to run up to 5; each
    // subject's tally must equal its fixed size.
    int counted[6] = {};
    for (int n = 1; n <= db.object_total; ++n) ++counted[db.object_subject[n]];
    for (int s = 1; s <= db.subject_total; ++s) EXPECT_EQ(counted[s], db.subject_size[s]) << "subject " << s;
}
