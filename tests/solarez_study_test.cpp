// The study level, played through its logic on a small made-up content:
// the walk through a subject's essays, the buttons at its end, the clues in
// bold and the printed page.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/data_file_error.h"
#include "fakes.h"
#include "shell/sound_effects.h"
#include "shell/printing.h"
#include "study/solarez_study.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Two paragraphs are separated by an empty CRLF line. The second paragraph has three sentences,
// which the clue tests rely on.
const std::string universe_essay =
    "The universe is everything that exists. It began in a hot dense state long ago.\r\n"
    "\r\n"
    "Galaxies are scattered all through it like islands. Most of it is empty space between them. "
    "Nobody has ever seen its edge.\r\n";

// The first paragraph is far longer than 70 characters, so printing must break it. The second is
// short and prints as it is.
const std::string venus_essay =
    "Venus is the hottest planet of all, hotter even than Mercury which lies closer to the Sun. "
    "Its thick clouds of carbon dioxide trap the heat like a blanket that never comes off.\r\n"
    "\r\n"
    "A day there lasts longer than its year.\r\n";

// Builds made-up content. The fixed tables supply each object's subject. Every object gets the
// name "OBJECT n", one clue at paragraph 1 sentence 2, and a one-paragraph essay in the temporary
// directory, which serves as data_dir.
struct StudyFixture : ::testing::Test {
    TempDir dir;
    FakeServices fakes;
    AppState state;
    ContentDatabase content;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    SolarezStudy study{state, content, fakes.services, sounds};

    StudyFixture() {
        state.files.data_dir = dir.path();
        state.current_level = 0;
        set_fixed_tables(content);
        for (int n = 1; n <= objects_in_game; ++n) {
            content.object_name[n] = "OBJECT " + std::to_string(n);
            content.clue_count[n] = 1;
            content.clues[n][1] = {"It has a second sentence as well.", 1, 2};
            dir.write(essay_file_name(n), "Object " + std::to_string(n) +
                                              " is the star of this essay. It has a second sentence as well.\r\n");
        }
        fakes.navigator.current = &study;
    }

    // Opens the screen on the n-th essay of a subject.
    void show_essay(int subject, int n) {
        state.current_subject = subject;
        state.rounds_played = n - 1;
        study.load();
    }
};

using StudyLevel = StudyFixture;

// Successive loads show a subject's objects in ascending order as "Essay i of total". Only on the
// last essay does the button read "Review Again" and the first-level button appear. Subject 0
// walks all 38 objects.
TEST_F(StudyLevel, EachSubjectWalksItsObjectsInNumberOrder) {
    struct Case {
        int subject;
        std::vector<int> objects;
    };
    std::vector<int> everything;
    for (int n = 1; n <= 38; ++n) everything.push_back(n);
    const Case cases[] = {
        {0, everything},
        {1, {5, 7, 8, 12, 13, 14, 15, 16, 17}},
        {2, {2, 3, 4, 20, 21, 22, 23}},
        {3, {24, 25, 26, 27, 28, 29, 30, 31, 32}},
        {4, {33, 34, 35, 36, 37, 38}},
        {5, {1, 6, 9, 10, 11, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        state.current_subject = c.subject;
        state.rounds_played = 0;
        const int total = int(c.objects.size());
        for (int i = 1; i <= total; ++i) {
            SCOPED_TRACE(i);
            study.load();
            const int object = c.objects[std::size_t(i - 1)];
            EXPECT_EQ(study.essay_total, total);
            EXPECT_EQ(state.rounds_played, i);  // one more for every essay shown
            EXPECT_EQ(study.study_object, object);
            EXPECT_EQ(study.Problem_number_label.caption,
                      "Essay " + std::to_string(i) + " of " + std::to_string(total));
            EXPECT_EQ(study.capsule_title.caption, "OBJECT " + std::to_string(object));
            EXPECT_EQ(study.picture_file, "zsolar" + std::to_string(object) + ".BMP");
            EXPECT_EQ(study.play_again_command.caption, i == total ? "Review Again" : "Next Essay");
            EXPECT_TRUE(study.play_again_command.visible);
            EXPECT_EQ(study.play_first_level_command.visible, i == total);
        }
    }
}

// Load clears leaving_screen, sets the titles from the subject, checks level entry 1 and the
// subject's entry, and mirrors sound being off. The essay box is 8 pixels narrower than the frame
// and wraps at 708. The caret starts at 0.
TEST_F(StudyLevel, LoadSetsTitleMenusAndLayout) {
    state.leaving_screen = true;
    state.sound_on = false;
    show_essay(2, 1);
    EXPECT_FALSE(state.leaving_screen);
    EXPECT_EQ(state.subject_title, "Space Objects Smaller Than A Star");
    EXPECT_EQ(study.window_title, " Skylore            Level S Study           Space Objects Smaller Than A Star");
    EXPECT_EQ(study.menu.checked_level_entry, 1);
    EXPECT_EQ(study.menu.checked_subject_entry, 2);
    EXPECT_FALSE(study.menu.sound_checked_on);
    EXPECT_EQ(study.game_level_label, "Level S");
    EXPECT_EQ(study.Print_essay_command.caption, "Print Essay");
    EXPECT_TRUE(study.Print_essay_command.visible);

    EXPECT_DOUBLE_EQ(study.Shape1.width, 736.45);
    EXPECT_DOUBLE_EQ(study.Image1.left, 338.225);  // centred in the frame
    EXPECT_DOUBLE_EQ(study.Image1.top, 78);
    EXPECT_DOUBLE_EQ(study.capsule_title.left, 328.225);
    EXPECT_DOUBLE_EQ(study.capsule_title.width, 119.9);
    EXPECT_FALSE(study.capsule_title.clickable);
    EXPECT_FALSE(study.Image1.clickable);
    EXPECT_DOUBLE_EQ(study.fact_list_rich.top, 188);  // 10 pixels below the picture
    EXPECT_DOUBLE_EQ(study.fact_list_rich.width, 728.45);
    EXPECT_DOUBLE_EQ(study.fact_list_rich.height, 300);
    EXPECT_EQ(study.essay_wrap_width, 708);
    EXPECT_TRUE(study.fact_list_rich.visible);
    EXPECT_EQ(study.caret_offset, 0);
}

// Names of up to 16 characters get 9 points and names of 17 or more get 8. "SOLAR SYSTEM (OU" has
// 16 characters and "SOLAR SYSTEM (OUR" has 17.
TEST_F(StudyLevel, LongNamesGetTheSmallerFont) {
    struct Case {
        const char* name;
        double points;
    };
    const Case cases[] = {{"COMET", 9}, {"SOLAR SYSTEM (OU", 9}, {"SOLAR SYSTEM (OUR", 8}, {"MAIN-SEQUENCE STAR", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.object_name[1] = c.name;
        show_essay(0, 1);
        EXPECT_EQ(study.capsule_title.caption, c.name);
        EXPECT_EQ(study.capsule_title_points, c.points);
    }
}

// Only clues 1 to clue_count get a bold range, so entries 5 and 6, past the count of 4, add none.
// Clue 4 points at sentence 9 of a three-sentence paragraph and gives an empty range. As the
// expected texts show, a later sentence keeps its leading blank, and a paragraph's last sentence
// ends without its full stop.
TEST_F(StudyLevel, EveryOrdinaryClueIsBoldAndAMissingSentenceAddsNothing) {
    dir.write("a33.txt", universe_essay);
    content.clue_count[33] = 4;
    content.clues[33][1] = {"", 1, 2};
    content.clues[33][2] = {"", 2, 1};
    content.clues[33][3] = {"", 2, 3};
    content.clues[33][4] = {"", 2, 9};  // the paragraph has three sentences
    content.clues[33][5] = {"zany question", 1, 1};
    content.clues[33][6] = {"zany answer", 2, 2};
    show_essay(4, 1);
    ASSERT_EQ(study.study_object, 33);
    const char* expected[] = {
        " It began in a hot dense state long ago",
        "Galaxies are scattered all through it like islands.",
        " Nobody has ever seen its edge",
        "",
    };
    ASSERT_EQ(study.bold_ranges.size(), std::size(expected));
    for (std::size_t j = 0; j < std::size(expected); ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(range_text(study.essay, study.bold_ranges[j]), expected[j]);
    }
    EXPECT_EQ(study.bold_ranges[3].length, 0);
}

// Mid-subject, on_play_again marks the screen as being left, clears the caption, closes once and
// reopens the study screen. Because rounds_played stays 1, the next load shows object 25 as essay
// 2 of 9.
TEST_F(StudyLevel, NextEssayReopensTheScreenOnTheNextEssay) {
    show_essay(3, 1);
    study.on_play_again();
    EXPECT_TRUE(state.leaving_screen);
    EXPECT_EQ(state.rounds_played, 1);
    EXPECT_EQ(study.play_again_command.caption, "");
    EXPECT_EQ(fakes.navigator.closes, 1);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::study});
    study.load();
    EXPECT_EQ(study.study_object, 25);
    EXPECT_EQ(study.Problem_number_label.caption, "Essay 2 of 9");
}

// On the last of subject 4's six essays, the button resets rounds_played and the object_used
// flags, then reopens the study screen at essay 1.
TEST_F(StudyLevel, ReviewAgainStartsTheSubjectOver) {
    show_essay(4, 6);
    state.object_used[34] = 1;
    study.on_play_again();
    EXPECT_EQ(state.rounds_played, 0);
    EXPECT_EQ(state.object_used[34], 0);
    EXPECT_TRUE(state.leaving_screen);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::study});
    study.load();
    EXPECT_EQ(study.study_object, 33);
    EXPECT_EQ(study.Problem_number_label.caption, "Essay 1 of 6");
    EXPECT_EQ(study.play_again_command.caption, "Next Essay");
    EXPECT_FALSE(study.play_first_level_command.visible);
}

// Moves to level 1 and keeps the subject. It clears the counter and the used flags, closes once
// and opens board3.
TEST_F(StudyLevel, PlayFirstGameLevelOpensTheBoardWithTheSameSubject) {
    show_essay(5, 7);
    state.object_used[6] = 1;
    study.on_play_first_level();
    EXPECT_EQ(state.current_level, 1);
    EXPECT_EQ(state.current_subject, 5);
    EXPECT_EQ(state.rounds_played, 0);
    EXPECT_EQ(state.object_used[6], 0);
    EXPECT_TRUE(state.leaving_screen);
    EXPECT_EQ(study.play_again_command.caption, "");
    EXPECT_EQ(fakes.navigator.closes, 1);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::board3});
}

// A counter of 8 is past subject 4's six essays, so load wraps to the first essay and sets the
// counter to 1.
TEST_F(StudyLevel, ACounterPastTheSubjectsEndStartsAtTheFirstEssay) {
    show_essay(4, 9);
    EXPECT_EQ(state.rounds_played, 1);
    EXPECT_EQ(study.study_object, 33);
}

// Object 12 is subject 1's fourth essay in the walk order, so deleting a12.txt makes that load
// throw an error naming the file.
TEST_F(StudyLevel, AMissingEssayIsNamed) {
    std::filesystem::remove(dir.file("a12.txt"));
    try {
        show_essay(1, 4);
        FAIL();
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("a12.txt"), std::string::npos);
    }
}

// A screen being left closes without a message. Otherwise "yes" closes it and opens the goodbye
// screen, and "no" keeps it open.
TEST_F(StudyLevel, TheCloseBoxAsksUnlessTheScreenIsBeingLeft) {
    struct Case {
        bool leaving;
        MessageAnswer answer;
        bool closes;
        std::vector<ScreenId> opened;
    };
    const Case cases[] = {
        {true, MessageAnswer::yes, true, {}},
        {false, MessageAnswer::yes, true, {ScreenId::goodbye}},
        {false, MessageAnswer::no, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leaving) + " " + std::to_string(int(c.answer)));
        fakes.messages.shown.clear();
        fakes.messages.answers = {c.answer};
        fakes.navigator.opened.clear();
        state.leaving_screen = c.leaving;
        EXPECT_EQ(study.close_requested(), c.closes);
        EXPECT_EQ(fakes.messages.shown.size(), c.leaving ? 0u : 1u);
        EXPECT_EQ(fakes.navigator.opened, c.opened);
    }
}

// A subject entry resets rounds_played and reopens the study screen on the new subject. The first
// level caption names the IQ test.
TEST_F(StudyLevel, TheSubjectMenuRestartsTheStudyLevel) {
    show_essay(1, 5);
    EXPECT_EQ(study.menu.level_captions()[0], "IQ Test - Answer 20 Questions");
    study.menu.on_subject(4);
    EXPECT_EQ(state.rounds_played, 0);
    EXPECT_EQ(state.current_subject, 4);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::study});
}

// Characters are counted since the last line break, including a break's CR and LF. Once more than
// 70 have passed, a CRLF goes in before the next blank, so that blank opens the continued line and
// counts toward the next limit. With "\r\n" and 69 letters the count is 71, so it breaks; with 68
// it is 70, so it does not. Lines break only at blanks, so a longer word stays whole.
TEST(PrintLines, BreakAtTheFirstBlankAfterSeventyCharacters) {
    const std::string a68(68, 'a'), a69(69, 'a'), a70(70, 'a'), a71(71, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"short lines stay", "A short line.\r\n\r\nAnother.\r\n", "A short line.\r\n\r\nAnother.\r\n"},
        {"70 characters then a blank", a70 + " b", a70 + " b"},
        {"71 characters then a blank", a71 + " b", a71 + "\r\n b"},
        {"the blank after the limit, not the one before", "ab " + a70 + " c", "ab " + a70 + "\r\n c"},
        {"a line break counts its CR and LF", "\r\n" + a69 + " b", "\r\n" + a69 + "\r\n b"},
        {"one under the limit after a line break", "\r\n" + a68 + " b", "\r\n" + a68 + " b"},
        {"a long word is not cut", std::string(100, 'w'), std::string(100, 'w')},
        {"the continued line counts its blank", a71 + " " + a70 + " c", a71 + "\r\n " + a70 + "\r\n c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(break_print_lines(c.text), c.printed);
    }
}

// Prints the object name, an empty line, then the broken essay split at each CRLF, with continued
// lines starting on their blank. It prints one document and shows no message.
TEST_F(StudyLevel, PrintEssaySendsTheNameAnEmptyLineAndTheBrokenEssay) {
    dir.write("a7.txt", venus_essay);
    show_essay(1, 2);
    ASSERT_EQ(study.study_object, 7);
    study.on_print_essay();
    const std::vector<std::string> expected = {
        "OBJECT 7",
        "",
        "Venus is the hottest planet of all, hotter even than Mercury which lies",
        " closer to the Sun. Its thick clouds of carbon dioxide trap the heat like",
        " a blanket that never comes off.",
        "",
        "A day there lasts longer than its year.",
    };
    EXPECT_EQ(fakes.printer.lines, expected);
    EXPECT_EQ(fakes.printer.documents, 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A printer that saved the page to a file instead.
class SavingPrinter : public RecordingPrinter {
public:
    // Returns a note from end_document. The screen must show a non-empty note to the player.
    std::string end_document() override {
        RecordingPrinter::end_document();
        return "No printer is set up, so the page was saved as page.pdf";
    }
};

// A second screen is built on its own Services so that only the printer differs from the fixture.
// With subject 0 it loads the first essay, and the printer's note appears in one OK box titled
// "Print".
TEST_F(StudyLevel, APrintNoteIsShownInAnOkBox) {
    SavingPrinter printer;
    Services services{fakes.clock, fakes.random, fakes.sound, printer, fakes.messages, fakes.display, fakes.navigator};
    SolarezStudy screen(state, content, services, sounds);
    state.current_subject = 0;
    screen.load();
    screen.on_print_essay();
    EXPECT_EQ(printer.documents, 1);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Print");
    EXPECT_EQ(fakes.messages.shown[0].text, "No printer is set up, so the page was saved as page.pdf");
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::ok);
}

}  // namespace
