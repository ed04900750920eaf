// The help screen: its texts, the topic it shows, OK and the close box, and
// printing the shown text with its long lines broken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "shell/help_form.h"
#include "shell/printing.h"
#include "shell/menu_bar.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// This text is exactly 200 characters long, as checked below. Its blanks give break_print_lines
// places to break once lines pass 70 characters.
const std::string two_hundred =
    "Comets are lumps of ice and dust that travel around the Sun on long paths. When one comes close to the Sun, the "
    "ice warms up and a glowing tail grows behind it, pointing away from the Sun at all times";

// Splits on CR LF only. A lone LF stays inside a line, and a trailing CR LF produces a final empty
// line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A printer that, like one with no device behind it, says where the page went.
class NotingPrinter : public RecordingPrinter {
public:
    // Returns a note where the base class returns nothing. The help screen shows a non-empty note
    // to the player in a message box.
    std::string end_document() override {
        RecordingPrinter::end_document();
        return "No printer is set up, so the page was saved as /tmp/page.pdf";
    }
};

// The help screen, its sound effects and the shared state are all wired to fakes. sounds reads
// state.files, so state must be built before it.
struct HelpFixture : ::testing::Test {
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    HelpForm form{state, fakes.services, sounds};

    // help_topic must be set before load(), because load() reads the topic.
    void open(int topic) {
        state.help_topic = topic;
        form.load();
    }
};

}  // namespace

// Once a line holds more than 70 characters, CR LF goes in before the next blank, and the blank
// opens the new line. After a CR LF the count restarts with those two characters included: "ab"
// then CR LF plus 69 letters makes 71, which breaks, while CR LF plus 68 makes 70, which does not.
TEST(BreakPrintLines, BreaksAtTheFirstBlankAfterSeventyCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string printed;
    };
    // a70 reaches the limit exactly, and a71 is one character past it.
    const std::string a70(70, 'a'), a71(71, 'a'), c68(68, 'c'), c69(69, 'c');
    std::string accented;  // 70 letters of two bytes each
    // Each "é" takes two bytes, so this is 140 bytes but 70 letters, and 70 letters do not yet
    // force a break.
    for (int i = 0; i < 70; ++i) accented += "\xC3\xA9";
    const Case cases[] = {
        {"short text stays as it is", "Short line.\r\nAnother one.", "Short line.\r\nAnother one."},
        {"200 characters of words make three lines",
         two_hundred,
         "Comets are lumps of ice and dust that travel around the Sun on long paths.\r\n When one comes close to the "
         "Sun, the ice warms up and a glowing tail grows\r\n behind it, pointing away from the Sun at all times"},
        {"seventy characters are not yet too many", a70 + " x", a70 + " x"},
        {"seventy-one are", a71 + " x", a71 + "\r\n x"},
        {"a long run without blanks waits for one", a71 + a71 + " x", a71 + a71 + "\r\n x"},
        {"a carriage return starts the count again", a70 + "\r\n" + c68 + " x", a70 + "\r\n" + c68 + " x"},
        {"the CR LF itself counts on the new line", "ab\r\n" + c69 + " d", "ab\r\n" + c69 + "\r\n d"},
        {"letters count, not bytes", accented + " x", accented + " x"},
        {"one letter more breaks", accented + "e x", accented + "e\r\n x"},
    };
    // Each case names itself in the failure message instead of a SCOPED_TRACE.
    for (const Case& c : cases) EXPECT_EQ(break_print_lines(c.text), c.printed) << c.name;
}

// Rejoining the three lines must give back the original text. This shows that a break only inserts
// CR LF and never drops or moves a character.
TEST(BreakPrintLines, TwoHundredCharactersPrintAsThreeLinesBrokenAtBlanks) {
    ASSERT_EQ(two_hundred.size(), 200u);
    const std::vector<std::string> lines = lines_of(break_print_lines(two_hundred));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].back(), '.');  // nothing lost at the break
    // Each break comes just before a blank, so every line after the first begins with that blank.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].front(), ' ') << "line " << i;
    std::string rejoined;
    for (const std::string& line : lines) rejoined += line;
    EXPECT_EQ(rejoined, two_hundred);
}

using HelpScreen = HelpFixture;

// Topics 0 to 3 each set their own caption and shown_topic. The hand cursor and open flag are
// checked for every topic.
TEST_F(HelpScreen, OpeningShowsTheChosenTopicAlone) {
    const char* const titles[] = {"Instructions", "Scoring", "Features", "IQ Test"};
    for (int topic = 0; topic < 4; ++topic) {
        open(topic);
        EXPECT_EQ(form.definition_caption, titles[topic]);
        EXPECT_EQ(form.shown_topic, topic);
        EXPECT_TRUE(form.ok_hand_cursor);
        EXPECT_TRUE(form.is_open);
    }
    // This is checked once after the loop, so the text box keeps the same place and size whichever
    // topic was shown last.
    EXPECT_EQ(form.explanation_box.x, 32);
    EXPECT_EQ(form.explanation_box.y, 47);
    EXPECT_EQ(form.explanation_box.width, 437);
    EXPECT_EQ(form.explanation_box.height, 251);
}

// The menu's help choices map to topics: choice 0 gives topic 0 and choice 2 gives topic 1.
// Choosing one asks the navigator to open the help screen and sets leaving_screen.
TEST_F(HelpScreen, GameScoringChosenOverTheInstructionsReplacesTextAndTitle) {
    MenuBar menu{MenuScreen::board3, state, fakes.services};
    menu.on_help(0);  // "Game Instructions"
    ASSERT_EQ(fakes.navigator.opened.back(), ScreenId::help);
    // The menu itself does not reload the form, so the test calls load() each time, as the host
    // would.
    form.load();  // the host reloads the help screen each time it opens it
    EXPECT_EQ(form.definition_caption, "Instructions");
    EXPECT_EQ(form.shown_topic, 0);

    menu.on_help(2);  // "Game Scoring"
    form.load();
    EXPECT_EQ(form.definition_caption, "Scoring");
    EXPECT_EQ(form.shown_topic, 1);
    EXPECT_TRUE(state.leaving_screen);
}

// OK plays the chime even when sound_on is false. It marks only this form closed and never calls
// the navigator's close.
TEST_F(HelpScreen, OkAlwaysChimesAndClosesOnlyTheHelpScreen) {
    for (const bool sound_on : {true, false}) {
        fakes.sound.played.clear();
        state.sound_on = sound_on;
        open(1);
        form.on_ok();
        EXPECT_EQ(fakes.sound.played, std::vector<std::string>{"Musica.wav"}) << "sound_on " << sound_on;
        EXPECT_FALSE(form.is_open);
    }
    EXPECT_EQ(fakes.navigator.closes, 0);  // the main screen behind stays open
}

// The close box answers true to close_requested and shuts the form, with no sound and no message.
TEST_F(HelpScreen, TheCloseBoxClosesSilently) {
    state.sound_on = true;
    open(2);
    EXPECT_TRUE(form.close_requested());
    EXPECT_FALSE(form.is_open);
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A print is the title, an empty line, then the typed text split at LF or CR LF. Each typed line
// is broken on its own. A trailing CR LF adds no empty line, and empty text prints only the title
// and the empty line.
TEST_F(HelpScreen, PrintsTitleEmptyLineAndTheTextAsTyped) {
    struct Case {
        int topic;
        std::string typed;  // as the text box hands it over
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {0, "Hello", {"Instructions", "", "Hello"}},
        {1, "One\nTwo\n\nThree", {"Scoring", "", "One", "Two", "", "Three"}},
        {2, "One\r\nTwo\r\n", {"Features", "", "One", "Two"}},
        {3, "Typed here: " + two_hundred,
         {"IQ Test", "", "Typed here: Comets are lumps of ice and dust that travel around the Sun",
          " on long paths. When one comes close to the Sun, the ice warms up and a",
          " glowing tail grows behind it, pointing away from the Sun at all times"}},
        {1, "", {"Scoring", ""}},
        {0, std::string(70, 'a') + "\n" + std::string(68, 'b') + " c",  // each typed line counts from its start
         {"Instructions", "", std::string(70, 'a'), std::string(68, 'b') + " c"}},
    };
    for (const Case& c : cases) {
        fakes.printer.lines.clear();
        // The recorder is reset before every case so that each case counts one document of its
        // own.
        fakes.printer.documents = 0;
        open(c.topic);
        form.on_print(c.typed);
        EXPECT_EQ(fakes.printer.lines, c.printed) << c.typed;
        // end_document must be called exactly once for each print.
        EXPECT_EQ(fakes.printer.documents, 1) << c.typed;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    // Printing never closes the window, and it shows no message when end_document returns an empty
    // note.
    EXPECT_TRUE(form.is_open);  // printing leaves the window open
}

// A non-empty note from end_document is shown once, as an OK box titled "Print", after the lines
// are printed.
TEST_F(HelpScreen, ShowsTheNoteWhenThePageWentElsewhere) {
    NotingPrinter printer;
    // Only the printer is swapped. The other services are the fixture's fakes, so the message
    // shows up in fakes.messages.
    Services services{fakes.clock, fakes.random, fakes.sound, printer, fakes.messages, fakes.display, fakes.navigator};
    HelpForm noted{state, services, sounds};
    state.help_topic = 3;
    noted.load();
    noted.on_print("Line");
    EXPECT_EQ(printer.lines, (std::vector<std::string>{"IQ Test", "", "Line"}));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Print");
    EXPECT_EQ(fakes.messages.shown[0].text, "No printer is set up, so the page was saved as /tmp/page.pdf");
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::ok);
}

// Each expected line has to match the start of some line of the topic's text. A whole line passes,
// and so does a line that only begins with it.
TEST_F(HelpScreen, TextsCarryTheirGivenLines) {
    struct Case {
        int topic;
        const char* line;  // a whole line of the text, or the start of one
    };
    const Case cases[] = {
        {0, "Skylore is an entertaining game that will teach you about astronomy, including planets, stars, and "
            "comets.  "},
        {0, "Important!"},
        {1, "Bonuses"},
        {1, "Ranks"},
        {1, "The Zany Clue bonus is worth 5 points."},
        {2, "*Teaches all the important facts about 38 space objects such as planets, moons, and stars."},
        {2, "*Includes a study level and seven game levels to ensure continued challenge."},
        {2, "*Enhances learning by allowing you to connect information in four different ways."},
        {2, "*Provides a review screen after each round."},
        {2, "*Shows your progress as you advance from Learner to Scientist to Einstein."},
        {3, "The Skylore IQ test tells you how much you know about astronomy.  Answer 20 multiple-choice questions "
            "and see how you score.  Every question you answer correctly adds five points to your score."},
        {3, "Features"},
        {3, "Recommended Use"},
        {3, "The test is different every time, so you can re-test yourself again and again to see how much you are "
            "learning."},
        {3, "You get immediate feedback on whether you're right or wrong."},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const std::string& line : lines_of(form.explanation[std::size_t(c.topic)]))
            found = found || line.rfind(c.line, 0) == 0;
        EXPECT_TRUE(found) << c.topic << ": " << c.line;
    }
}

// The Instructions text must be 13 non-empty paragraphs with exactly one empty line between each
// pair. The first and last paragraphs are pinned, and every listed sentence must appear somewhere
// in the text.
TEST_F(HelpScreen, InstructionsStateTheLevelsInThirteenParagraphs) {
    const std::vector<std::string> lines = lines_of(form.explanation[0]);
    std::vector<std::string> paragraphs;
    for (const std::string& line : lines)
        if (!line.empty()) paragraphs.push_back(line);
    ASSERT_EQ(paragraphs.size(), 13u);
    EXPECT_EQ(paragraphs.front().rfind("Skylore is an entertaining game", 0), 0u);
    EXPECT_EQ(paragraphs.back().rfind("Important!", 0), 0u);
    // The paragraphs sit at even line indexes, so each odd index has to be the empty line between
    // two of them.
    for (std::size_t i = 1; i < lines.size(); i += 2) EXPECT_EQ(lines[i], "") << "between paragraphs, line " << i;

    const char* const sentences[] = {
        "So that you can continue to challenge yourself as you learn, there are eight levels -- one study level and "
        "seven game levels.",
        "The four ways are: associating the name to the picture, matching the name to a clue, associating the clue "
        "to a picture, and matching a clue to another clue.",
        "For your convenience, three essays are presented on one screen so that you can compare and contrast.",
        "The study level, Level S, is always available from the pull-down menu at the top of the screen.",
        "Level one is the easiest level and is the default starting level of the game.",
        "All you have to do is match the picture of each object with the name of that object.",
        "At the end of each round, a review screen appears.",
        "Level two requires you to match three clues to three names.",
        "In level three, you must match three clues to three pictures.",
        "Level four makes you match six clues to six names.",
        "In level five, you must match six clues to six pictures.",
        "Level six makes you match three clues to three other clues, then identify the name associated with the "
        "clue.",
        "Finally, in level seven, you must match six clues to six other clues, then identify the name associated "
        "with each clue.",
    };
    for (const char* sentence : sentences)
        EXPECT_NE(form.explanation[0].find(sentence), std::string::npos) << sentence;
}

// The Scoring text is compared whole, line by line. This includes the double empty lines before
// the "Bonuses" and "Ranks" headings.
TEST_F(HelpScreen, ScoringTextIsWhole) {
    const std::vector<std::string> expected = {
        "Your score is made up of three parts.  The first part is your percentage correct for the round, with a "
        "maximum value of 100.  The second part is your Time Bonus, with a maximum value of 20.  The third part is a "
        "\"Zany Clue\" Bonus, which is worth 5 points.  Thus, your maximum score for a round is 100 plus 20 plus 5 "
        "or 125.",
        "",
        "Your score for a game that has more than one round is your average score per round.  Again, your maximum "
        "score is 125.",
        "", "", "Bonuses", "",
        "The Time Bonus starts at 20 and decreases until it reaches zero.  However, anytime you answer a question "
        "wrong your Time Bonus is canceled.",
        "",
        "The Zany Clue bonus is worth 5 points.",
        "", "", "Ranks", "",
        "Every time you play a game, the computer remembers your score.  The scores for each level correspond to a "
        "rank.  For example, if you score 123 on Level 3 of the four-number problems, your rank for that game will "
        "be 'Einstein.'  You also receive a rank for the average of your scores for each level of each of the "
        "games.  If you've played more than 10 games, the computer only uses the scores from your last 10 games to "
        "compute your average.",
    };
    EXPECT_EQ(lines_of(form.explanation[1]), expected);
}

// In the Features text, lines alternate: even indexes begin with '*' and odd indexes are empty. A
// trailing CR LF would add a final empty line at an even index.
TEST_F(HelpScreen, FeatureLinesAllBeginWithAStarBetweenEmptyLines) {
    const std::vector<std::string> lines = lines_of(form.explanation[2]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_EQ(lines[i].front(), '*') << lines[i];
        } else {
            EXPECT_EQ(lines[i], "") << "line " << i;
        }
    }
}
