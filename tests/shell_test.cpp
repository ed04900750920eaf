// Start-up, sign-in, welcome and goodbye, the quit question and the sounds,
// played through the screens' logic with fake services.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/alt_texts.h"
#include "content/data_file_error.h"
#include "fakes.h"
#include "scores/score_history.h"
#include "shell/name_form.h"
#include "shell/screen_flow.h"
#include "shell/sound_effects.h"
#include "shell/startup_form.h"
#include "shell/welcome_form.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Builds a content file of 38 entries, each a name line ending in a dollar sign followed by four
// more lines and a blank line, all with CRLF endings; Startup expects the loader to count exactly
// 38 objects and to upper-case each name, so "Object 38$" becomes "OBJECT 38".
std::string small_content() {
    std::string text;
    for (int n = 1; n <= 38; ++n)
        text += "Object " + std::to_string(n) + "$\r\n0101First clue.\r\n0102Second clue.\r\n0000q?\r\n0000a.\r\n\r\n";
    return text;
}

// Each test gets its own temporary data directory, fake services and state. The content and
// picture-description files are written before any form loads. The score file's path is set but
// the file is not written here, so a test that never calls write_scores exercises start-up
// creating it.
struct ShellFixture : ::testing::Test {
    TempDir dir;
    FakeServices fakes;
    AppState state;
    ContentDatabase content;
    // Declared after fakes and state because members are constructed in declaration order, so both
    // already exist when the sound effects are built from them.
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};

    ShellFixture() {
        state.files.data_dir = dir.path();
        state.files.score_file = dir.file("skylore.txt");
        // The picture-description file holds one line per object, 38 in all;
        // AMissingOrDamagedPictureDescriptionFileIsNamed shows that a shorter file makes loading
        // throw.
        dir.write("solar4z_numb.txt", small_content());
        std::string descriptions;
        for (int n = 1; n <= 38; ++n) descriptions += "picture " + std::to_string(n) + "\r\n";
        dir.write(alt_file_name, descriptions);
    }
    // Appends through the same append_score the game uses, so the records are in exactly the
    // format the start-up reader parses.
    void write_scores(const std::vector<ScoreRecord>& records) {
        for (const ScoreRecord& r : records) append_score(state.files.score_file, r);
    }
    // Loads a StartupForm with the fixture's state, content and fakes; the known players and
    // content are filled in by load, not by construction.
    StartupForm start() {
        StartupForm form(state, content, fakes.services);
        form.load();
        return form;
    }
};

using Startup = ShellFixture;

// The default fake display passes both screen checks, so no message is shown and loading runs to
// the end.
TEST_F(Startup, AnOrdinaryDisplayAsksNothingAndLoadsEverything) {
    StartupForm form = start();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(form.diagnostic_line, "DONE READING FILE");
    EXPECT_EQ(content.object_name[38], "OBJECT 38");
    EXPECT_EQ(content.picture_description[38], "picture 38");
    EXPECT_EQ(state.current_level, 1);
    EXPECT_EQ(state.current_subject, 1);
    EXPECT_EQ(state.game_mode, GameMode::clue_to_named_picture);
    EXPECT_TRUE(state.sound_on);
    EXPECT_TRUE(std::filesystem::exists(state.files.score_file));  // created empty
    EXPECT_EQ(dir.read("skylore.txt"), "");
    EXPECT_TRUE(state.known_players.empty());
}

// Each case pairs a display size with the answers queued for the questions. Widths of 15000 and
// 9600 twips ask the resolution question, while 12000 does not. Dots per inch of 96 and exactly
// 100 pass, and 100.5, 101, 120 and 144 ask the font question, so it is asked only above 100. When
// both apply, the resolution question comes first, and a No to it quits without asking the font
// question.
TEST_F(Startup, DisplayQuestions) {
    struct Case {
        const char* name;
        int width_twips;
        double dpi;
        std::vector<MessageAnswer> answers;
        std::vector<const char*> asked;
        bool carries_on;
    };
    const Case cases[] = {
        {"small fonts", 12000, 96, {}, {}, true},
        {"wider screen, Yes", 15000, 96, {MessageAnswer::yes}, {StartupForm::resolution_message}, true},
        {"wider screen, No", 15000, 96, {MessageAnswer::no}, {StartupForm::resolution_message}, false},
        {"large fonts, No", 12000, 120, {MessageAnswer::no}, {StartupForm::font_message}, false},
        {"100 dpi still passes", 12000, 100, {}, {}, true},
        {"just above 100 dpi asks", 12000, 100.5, {MessageAnswer::yes}, {StartupForm::font_message}, true},
        {"101 dpi asks", 12000, 101, {MessageAnswer::yes}, {StartupForm::font_message}, true},
        {"both, Yes twice", 9600, 144, {MessageAnswer::yes, MessageAnswer::yes},
         {StartupForm::resolution_message, StartupForm::font_message}, true},
        {"both, No at the first", 9600, 144, {MessageAnswer::no},
         {StartupForm::resolution_message}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes, state and database per case keep queued answers and the quit flag from
        // leaking between cases; only the file locations are shared, so every case reads the
        // fixture's content files.
        FakeServices f;
        f.display.width_twips = c.width_twips;
        f.display.dpi = c.dpi;
        f.messages.answers.assign(c.answers.begin(), c.answers.end());
        AppState s;
        s.files = state.files;
        ContentDatabase db;
        StartupForm form(s, db, f.services);
        form.load();
        // ASSERT rather than EXPECT, so a wrong count stops the case before the loop indexes past
        // the shown messages.
        ASSERT_EQ(f.messages.shown.size(), c.asked.size());
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            EXPECT_EQ(f.messages.shown[i].text, c.asked[i]);
            EXPECT_EQ(f.messages.shown[i].title, "Please Change Screen Resolution");
            EXPECT_EQ(f.messages.shown[i].default_answer, MessageAnswer::yes);
        }
        EXPECT_EQ(form.carrying_on(), c.carries_on);
        EXPECT_EQ(f.navigator.quitted, !c.carries_on);
        EXPECT_EQ(db.object_total == 38, c.carries_on);  // No stops before the content loads
    }
}

// "Bob" appears twice but is listed once, "bob" is a separate player, and the list keeps the order
// of first appearance in the file.
TEST_F(Startup, KnownPlayersAreDistinctAndCaseSensitive) {
    write_scores({{"Bob", "03-14-2000", 1, 0, 90}, {"Ann", "03-14-2000", 1, 0, 90},
                  {"Bob", "03-14-2000", 2, 0, 90}, {"bob", "03-14-2000", 1, 0, 90}});
    start();
    EXPECT_EQ(state.known_players, (std::vector<std::string>{"Bob", "Ann", "bob"}));
}

TEST_F(Startup, ADamagedScoreFileIsReadAroundAndLeftAlone) {
    // A good record, then a line of control bytes and text, then a record cut off inside its date
    // with no line ending; only the good record may yield a player.
    const std::string damaged = "\"Ann\",\"03-14-2000\",1,0,90\r\n\x01\x02\x03 nonsense\r\n\"Bob\",\"03-1";
    dir.write("skylore.txt", damaged);
    start();
    EXPECT_EQ(state.known_players, (std::vector<std::string>{"Ann"}));
    // The file must come back byte for byte, so start-up may skip bad lines but must not rewrite
    // or repair them.
    EXPECT_EQ(dir.read("skylore.txt"), damaged);
}

// With the content file gone, load must throw a DataFileError whose file() names it; FAIL is
// reached only if load returns normally.
TEST_F(Startup, AMissingContentFileIsNamed) {
    std::filesystem::remove(dir.file("solar4z_numb.txt"));
    StartupForm form(state, content, fakes.services);
    try {
        form.load();
        FAIL();
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("solar4z_numb.txt"), std::string::npos);
    }
}

TEST_F(Startup, AMissingOrDamagedPictureDescriptionFileIsNamed) {
    // The two damages run in turn on the same directory and database: the first removes the file,
    // and the second writes a one-line file in its place.
    for (const char* damage : {"missing", "one line short"}) {
        SCOPED_TRACE(damage);
        if (std::string(damage) == "missing")
            std::filesystem::remove(dir.file(alt_file_name));
        else
            dir.write(alt_file_name, "only one line\r\n");
        StartupForm form(state, content, fakes.services);
        try {
            form.load();
            FAIL();
        } catch (const DataFileError& e) {
            EXPECT_NE(e.file().find(alt_file_name), std::string::npos);
        }
    }
}

// The first two timer ticks do nothing; the third opens the sign-in screen.
TEST_F(Startup, TheThirdTickOpensTheSignIn) {
    StartupForm form = start();
    form.on_timer1();
    form.on_timer1();
    EXPECT_TRUE(fakes.navigator.opened.empty());
    form.on_timer1();
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::sign_in});
}

// The scores name "Mary Ann Smith" twice, with the later record last, and include a lower-case
// "zed". start() reads them into known_players before the name form loads and builds its list from
// them.
struct SignIn : ShellFixture {
    NameForm form{state, fakes.services, sounds};
    SignIn() {
        write_scores({{"Mary Ann Smith", "03-14-2000", 3, 2, 90},
                      {"zed", "03-14-2000", 5, 2, 80},
                      {"Mary Ann Smith", "03-15-2000", -1, 4, 85},
                      {"Al", "03-15-2000", 2, 1, 70}});
        start();
        fakes.navigator.current = &form;
        form.load();
    }
    // Sends the whole name as one text change and then presses OK, as a player typing and
    // confirming would.
    void type(const std::string& name) {
        form.on_text_changed(name);
        form.on_ok();
    }
};

// The duplicated "Mary Ann Smith" appears once and the list is sorted. OK stays disabled until the
// first text change.
TEST_F(SignIn, TheListIsAlphabeticalAndOkStartsDisabled) {
    EXPECT_EQ(form.list_entries, (std::vector<std::string>{"Al", "Mary Ann Smith", "zed"}));
    EXPECT_FALSE(form.ok_enabled);
    form.on_text_changed("M");
    EXPECT_TRUE(form.ok_enabled);
    form.on_text_changed("");
    EXPECT_TRUE(form.ok_enabled);  // deleting the text again leaves it enabled
}

// Names equal to a known player in another letter case are taken. A double quote or a line break
// is unfit. A name over 60 characters is too long, "Ada " plus 57 letters being 61. An empty name
// gets its own message under the title "Name". Every refusal disables OK, opens no screen and sets
// no player name.
TEST_F(SignIn, RefusedNames) {
    struct Case {
        std::string name;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"", NameForm::empty_name_message, "Name"},
        {"al", NameForm::name_taken_message, "Name Error"},
        {"MARY ANN SMITH", NameForm::name_taken_message, "Name Error"},
        {"Zed", NameForm::name_taken_message, "Name Error"},
        {"The \"Ace\"", NameForm::name_unfit_message, "Name Error"},
        {"Line\nbreak", NameForm::name_unfit_message, "Name Error"},
        {std::string(61, 'x'), NameForm::name_too_long_message, "Name Error"},
        {"Ada " + std::string(57, 'y'), NameForm::name_too_long_message, "Name Error"},
        {std::string(200, 'z'), NameForm::name_too_long_message, "Name Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake keeps every message shown, so it is cleared to make each case's count start at
        // zero.
        fakes.messages.shown.clear();
        type(c.name);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, c.message);
        EXPECT_EQ(fakes.messages.shown[0].title, c.title);
        EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::exclamation);
        EXPECT_FALSE(form.ok_enabled);
        EXPECT_TRUE(fakes.navigator.opened.empty());
        EXPECT_TRUE(state.player_name.empty());
    }
}

// The taken-name check ignores letter case in accented Latin, Greek (final ς against Σ), Cyrillic
// (Ё against ё) and Polish Ł. It does not ignore accents or a trailing blank, so "Emile Zola",
// "Lucja" and "Émile Zola " are accepted.
TEST_F(SignIn, KnownNamesAreRefusedInAnyCaseOfAnyAlphabet) {
    // Replaces the players read from the score file, so only these four names count as taken in
    // this test.
    state.known_players = {"Émile Zola", "Οδυσσεύς", "Ёлка Иванова", "Łucja"};
    struct Case {
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {"émile zola", true}, {"ÉMILE ZOLA", true},     {"ΟΔΥΣΣΕΎΣ", true}, {"ёлка иванова", true},
        {"ŁUCJA", true},      {"Emile Zola", false},    {"Émile Zola ", false}, {"Lucja", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fakes.messages.shown.clear();
        fakes.navigator.opened.clear();
        // Cleared so an accepted case is judged on its own name, not on one left by an earlier
        // case.
        state.player_name.clear();
        type(c.typed);
        if (c.refused) {
            ASSERT_EQ(fakes.messages.shown.size(), 1u);
            EXPECT_EQ(fakes.messages.shown[0].text, NameForm::name_taken_message);
            EXPECT_TRUE(state.player_name.empty());
        } else {
            EXPECT_TRUE(fakes.messages.shown.empty());
            EXPECT_EQ(state.player_name, c.typed);
        }
    }
}

// The 60-character limit counts characters, not bytes: sixty "é" take 120 bytes and are still
// accepted whole, while 61 plain letters are refused.
TEST_F(SignIn, ANameOfSixtyCharactersIsTakenWhole) {
    struct Case {
        const char* what;
        std::string name;
    };
    std::string accented;
    for (int i = 0; i < 60; ++i) accented += "é";  // 120 bytes
    const Case cases[] = {{"letters", std::string(60, 'w')}, {"accented letters", accented}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.messages.shown.clear();
        type(c.name);
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(state.player_name, c.name);
    }
}

// A new player keeps the name exactly as typed, while the first name stops at the first blank.
// Sound is on after start-up, so Musica.wav plays from the data directory. The form marks itself
// as leaving, closes once and opens the welcome screen.
TEST_F(SignIn, ANewPlayerGoesToTheWelcomeScreen) {
    type("Al ");  // differs from a known name by a trailing blank
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(state.player_name, "Al ");
    EXPECT_EQ(state.player_first_name, "Al");
    EXPECT_EQ(fakes.sound.played, std::vector<std::string>{dir.file("Musica.wav")});
    EXPECT_TRUE(state.leaving_screen);
    EXPECT_EQ(fakes.navigator.closes, 1);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::welcome});
}

// Indexes are into the alphabetical list, and the game resumed is the one in that player's last
// record in the file, not their highest level.
TEST_F(SignIn, AReturningPlayerResumesTheirLastGame) {
    form.on_list_chosen(1);  // "Mary Ann Smith": the IQ test in subject 4 was last
    EXPECT_EQ(state.player_name, "Mary Ann Smith");
    EXPECT_EQ(state.player_first_name, "Mary");
    EXPECT_EQ(state.current_level, -1);
    EXPECT_EQ(state.current_subject, 4);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::iq_test});

    fakes.navigator.opened.clear();
    form.on_list_chosen(2);  // "zed": level 5 in subject 2 goes to the six-card board
    EXPECT_EQ(state.current_level, 5);
    EXPECT_EQ(state.current_subject, 2);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::board6});
}

// The file may hold a later record with a level or subject the game does
// not have (written by hand or by another program): the player still
// resumes a game that exists, the last one recorded.
TEST_F(SignIn, ARecordOfNoKnownLevelOrSubjectIsNotResumed) {
    // Adds a record with level 12 in subject 2 and then one with level 2 in subject 9, so both a
    // bad level and a bad subject must be skipped for the earlier level 5 in subject 2 to be
    // resumed.
    dir.write("skylore.txt", dir.read("skylore.txt") + "\"zed\",\"03-16-2000\",12,2,80\r\n" +
                                 "\"zed\",\"03-17-2000\",2,9,80\r\n");
    form.on_list_chosen(2);  // "zed"
    EXPECT_EQ(state.current_level, 5);
    EXPECT_EQ(state.current_subject, 2);
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::board6});
}

// An index of -1 means no list entry is selected: nothing opens and no sound plays.
TEST_F(SignIn, ChoosingWithNothingSelectedDoesNothing) {
    form.on_list_chosen(-1);
    EXPECT_TRUE(fakes.navigator.opened.empty());
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(SignIn, ExitAndTheCloseBoxAskTheQuitQuestion) {
    state.sound_on = false;
    fakes.messages.answers = {MessageAnswer::no};
    form.on_exit();
    // Unlike the display questions, the quit question defaults to No.
    EXPECT_EQ(fakes.messages.shown.at(0).text, "Are You Sure You Want To Quit?");
    EXPECT_EQ(fakes.messages.shown.at(0).default_answer, MessageAnswer::no);
    EXPECT_TRUE(fakes.navigator.opened.empty());
    EXPECT_TRUE(fakes.sound.played.empty());  // sound off: silent

    fakes.messages.answers = {MessageAnswer::no};
    // close_requested asks the same question. It returns false on No, leaving the window open, and
    // true on Yes, which also opens the goodbye screen.
    EXPECT_FALSE(form.close_requested());
    fakes.messages.answers = {MessageAnswer::yes};
    EXPECT_TRUE(form.close_requested());
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::goodbye});

    fakes.navigator.opened.clear();
    fakes.messages.answers = {MessageAnswer::yes};
    form.on_exit();
    EXPECT_EQ(fakes.navigator.opened, std::vector<ScreenId>{ScreenId::goodbye});
}

// The first name is the text before the first blank: the whole name when there is no blank, and
// empty when the name starts with one.
TEST(FirstName, UpToTheFirstBlank) {
    EXPECT_EQ(first_name_of("Mary Ann Smith"), "Mary");
    EXPECT_EQ(first_name_of("Cher"), "Cher");
    EXPECT_EQ(first_name_of(" Leading"), "");
}

// Levels -1 and 0 open the IQ test and study screens, 1 to 3 and 6 the three-card board, and 4, 5
// and 7 the six-card board; 8 and -2 open nothing.
TEST(ScreenFlow, EachLevelOpensItsScreen) {
    const std::pair<int, std::vector<ScreenId>> cases[] = {
        {-1, {ScreenId::iq_test}}, {0, {ScreenId::study}},  {1, {ScreenId::board3}}, {2, {ScreenId::board3}},
        {3, {ScreenId::board3}},   {4, {ScreenId::board6}}, {5, {ScreenId::board6}}, {6, {ScreenId::board3}},
        {7, {ScreenId::board6}},   {8, {}},                 {-2, {}},
    };
    for (const auto& [level, expected] : cases) {
        RecordingNavigator navigator;
        open_screen_for_level(level, navigator);
        EXPECT_EQ(navigator.opened, expected) << level;
    }
}

// Each welcome button sets its level and resets the subject from 3 to 0 before opening its screen;
// the greeting is built from the first name at load.
TEST(Welcome, ButtonsStartOverEverySubject) {
    const std::pair<void (WelcomeForm::*)(), std::pair<int, ScreenId>> cases[] = {
        {&WelcomeForm::on_game, {1, ScreenId::board3}},
        {&WelcomeForm::on_iq_test, {-1, ScreenId::iq_test}},
        {&WelcomeForm::on_study, {0, ScreenId::study}},
    };
    for (const auto& [button, expected] : cases) {
        FakeServices f;
        AppState s;
        s.current_subject = 3;
        s.player_first_name = "Mary";
        WelcomeForm form(s, f.services);
        form.load();
        EXPECT_EQ(form.welcome_line, "Welcome to Skylore Mary!!!");
        (form.*button)();
        EXPECT_EQ(s.current_level, expected.first);
        EXPECT_EQ(s.current_subject, 0);
        EXPECT_EQ(f.navigator.opened, std::vector<ScreenId>{expected.second});
    }
}

// load builds the farewell from the first name, and on_exit quits the program.
TEST(GoodBye, GreetsAndEnds) {
    FakeServices f;
    AppState s;
    s.player_first_name = "Mary";
    GoodByeForm form(s, f.services);
    form.load();
    EXPECT_EQ(form.goodbye_line, "Goodbye, Mary!!!");
    form.on_exit();
    EXPECT_TRUE(f.navigator.quitted);
}

// Each queued draw from 1 to 5 picks the matching one of the five praise files in order; with
// default FileLocations the played path is the bare file name.
TEST(Sound, PraiseDrawsEachOfTheFiveEffects) {
    FakeServices f;
    FileLocations files;
    SoundEffects sounds(f.sound, f.clock, f.random, files);
    const char* expected[] = {"tada.wav", "good.wav", "excellent.wav", "yes2.wav", "greatjob.wav"};
    for (int choice = 1; choice <= 5; ++choice) {
        f.random.queue_draw(choice, 5);
        sounds.play_praise_sound();
        EXPECT_EQ(f.sound.played.back(), expected[choice - 1]);
    }
    EXPECT_EQ(f.random.seeds.size(), 5u);  // seeded from the clock every time
    // The last seed is the fake clock's current time converted to double.
    EXPECT_EQ(f.random.seeds.back(), double(f.clock.now));
}

}  // namespace
