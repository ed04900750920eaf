/*
 * Supplies the four help texts and the state the help window shows and acts on. The constructor
 * builds the instructions, scoring, features and IQ test texts once, in the same order as the
 * titles load() sets. load() picks the topic from the shared AppState, clamped into range, and
 * marks the form open. OK plays a sound and closes it, closing the window is always allowed, and
 * printing sends the caller's text under the shown topic's title with every line break made CR LF.
 */
#include "shell/help_form.h"

#include "shell/printing.h"

#include <algorithm>
#include <initializer_list>

namespace skylore {

namespace {

// Each text is kept as its lines; an empty entry is an empty line.
std::string joined(std::initializer_list<const char*> lines) {
    // Entries are joined with CR LF between them and none after the last. For example, {"a", "",
    // "b"} gives "a\r\n\r\nb", and an empty list gives an empty string.
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

// Each paragraph is one entry: its adjacent string literals join at compile time, so there is no
// line break inside a paragraph, and an empty entry between two paragraphs leaves one blank line.
std::string instructions_text() {
    return joined({
        "Skylore is an entertaining game that will teach you about astronomy, including planets, stars, and comets.  "
        "You will get to know 38 space objects, from tiny meteors to the whole universe, each with its picture and a "
        "handful of clues.  Every clue is a sentence from a short essay about its object, so every game you play "
        "teaches you a little more of the essays.",
        "",
        "The 38 objects are sorted into five subjects: The Nine Planets; Space Objects Smaller Than A Star; Stellar "
        "Objects; Space Objects Larger Than A Star; and Other.  The Subject menu at the top of the screen lets you "
        "play with all the objects at once (Everything) or with just one subject.  Choosing a new subject starts a "
        "new game.",
        "",
        "So that you can continue to challenge yourself as you learn, there are eight levels -- one study level and "
        "seven game levels.  The game levels ask you to connect what you know in four different ways, and each level "
        "makes the job a little harder than the one before.  The four ways are: associating the name to the picture, "
        "matching the name to a clue, associating the clue to a picture, and matching a clue to another clue.",
        "",
        "The study level, Level S, is always available from the pull-down menu at the top of the screen.  It shows "
        "one object at a time with its picture, its name and its essay, and every clue in the essay is set in bold "
        "type, because those are the sentences the games ask about.  Click \"Next Essay\" to go on to the next "
        "object, and \"Print Essay\" if you would like a copy on paper.",
        "",
        "Level one is the easiest level and is the default starting level of the game.  All you have to do is match "
        "the picture of each object with the name of that object.  Click one card, then click the card that goes "
        "with it.  Be quick: a Time Bonus counts down while you play, and a wrong answer cancels it.",
        "",
        "When every pair of a round is done, a zany bonus question pops up.  It is a funny question about one of the "
        "objects of the round; pick the right object and you earn 5 extra points.",
        "",
        "At the end of each round, a review screen appears.  It shows the objects of the round again, with the clues "
        "you just matched and the essays they come from, and each clue is in bold inside its essay.  For your "
        "convenience, three essays are presented on one screen so that you can compare and contrast.  On some "
        "levels an \"Essay\" button beside each object opens its essay instead.",
        "",
        "Level two requires you to match three clues to three names.  Each clue tells one fact about one object, so "
        "read it carefully and think about which object it fits.  In level three, you must match three clues to "
        "three pictures.  The names are gone now, so you need to know what each object looks like.",
        "",
        "Level four makes you match six clues to six names.  In level five, you must match six clues to six "
        "pictures.  With six pairs on the board there is a lot more to keep in mind, so read every clue before you "
        "start clicking.",
        "",
        "Level six makes you match three clues to three other clues, then identify the name associated with the "
        "clue.  Finally, in level seven, you must match six clues to six other clues, then identify the name "
        "associated with each clue.  These two levels are for real experts: both clues of a pair must tell about "
        "the same object.",
        "",
        "Here is a good way to work through the game.  Start with Level S and read the essays of one subject; The "
        "Nine Planets is a fine place to begin.  Then play level one with that subject until the pictures and names "
        "feel easy, and climb one level at a time.  When you reach the top, choose the next subject and start again "
        "at Level S.  Once you know every subject, play the levels again with Everything.",
        "",
        "When you think you know your stuff, take the IQ test from the Level menu: 20 multiple-choice questions, "
        "five points for each right answer.  After every game the score summary shows your score, your best score "
        "and the average of your recent games, each with a rank from Novice to Einstein.  When your average climbs "
        "high enough, you are promoted to a higher rank.",
        "",
        "Important!  The game remembers your scores under the name you signed in with, so always sign in with the "
        "same name.  Next time, pick your name from the list and you carry on at the level and subject of your last "
        "game.  Choosing another level or subject in the middle of a game ends that game without a score, so finish "
        "your games if you want them to count.",
    });
}

// Two empty entries before each heading ("Bonuses", "Ranks") give two blank lines above it and one
// below it.
std::string scoring_text() {
    return joined({
        "Your score is made up of three parts.  The first part is your percentage correct for the round, with a "
        "maximum value of 100.  The second part is your Time Bonus, with a maximum value of 20.  The third part is a "
        "\"Zany Clue\" Bonus, which is worth 5 points.  Thus, your maximum score for a round is 100 plus 20 plus 5 "
        "or 125.",
        "",
        "Your score for a game that has more than one round is your average score per round.  Again, your maximum "
        "score is 125.",
        "",
        "",
        "Bonuses",
        "",
        "The Time Bonus starts at 20 and decreases until it reaches zero.  However, anytime you answer a question "
        "wrong your Time Bonus is canceled.",
        "",
        "The Zany Clue bonus is worth 5 points.",
        "",
        "",
        "Ranks",
        "",
        "Every time you play a game, the computer remembers your score.  The scores for each level correspond to a "
        "rank.  For example, if you score 123 on Level 3 of the four-number problems, your rank for that game will "
        "be 'Einstein.'  You also receive a rank for the average of your scores for each level of each of the "
        "games.  If you've played more than 10 games, the computer only uses the scores from your last 10 games to "
        "compute your average.",
    });
}

// Each feature is one entry starting with an asterisk, with a blank line between features.
std::string features_text() {
    return joined({
        "*Teaches all the important facts about 38 space objects such as planets, moons, and stars.",
        "",
        "*Includes a study level and seven game levels to ensure continued challenge.",
        "",
        "*Enhances learning by allowing you to connect information in four different ways.",
        "",
        "*Lets you play with all 38 objects at once or with one of five subjects, from The Nine Planets to Space "
        "Objects Larger Than A Star.",
        "",
        "*Rewards quick thinking with a Time Bonus, and asks a zany bonus question in every round.",
        "",
        "*Provides a review screen after each round.",
        "",
        "*Shows every clue in bold inside its essay, so you always see where a fact comes from.",
        "",
        "*Prints the essays of the study level and these help pages.",
        "",
        "*Includes an IQ test of 20 multiple-choice questions that is different every time.",
        "",
        "*Remembers every game you play and shows your best score and your recent average.",
        "",
        "*Shows your progress as you advance from Learner to Scientist to Einstein.",
        "",
        "*Cheers you on with sound effects, which you can switch off in the Settings menu.",
    });
}

// Uses the same layout as the scoring text: paragraphs separated by one blank line, and headings
// with two blank lines above them.
std::string iq_test_text() {
    return joined({
        "The Skylore IQ test tells you how much you know about astronomy.  Answer 20 multiple-choice questions and "
        "see how you score.  Every question you answer correctly adds five points to your score.",
        "",
        "Each question is a clue about a space object.  Below it you see all the objects of one subject, each with "
        "its name and picture; click the one the clue is about.  A perfect test scores 100.",
        "",
        "",
        "Features",
        "",
        "The test is different every time, so you can re-test yourself again and again to see how much you are "
        "learning.",
        "",
        "You get immediate feedback on whether you're right or wrong.",
        "",
        "After every answer the essay of the right object appears with the clue in bold, so each question teaches "
        "you something, even a missed one.",
        "",
        "You can take the test on all 38 objects or on one subject, chosen from the Subject menu.",
        "",
        "Your score earns a rank from Novice to Einstein, and the score summary keeps your best score and your "
        "recent average.",
        "",
        "",
        "Recommended Use",
        "",
        "Take the test once before you start studying, to see how much you already know.  Then study and play for a "
        "while and take it again: watching your score climb shows you how much you have learned.",
        "",
        "Try the test on a single subject right after you have read its essays in Level S, and take it on "
        "Everything when you are ready for the full challenge.",
    });
}

// The text box hands over its lines joined by LF alone; printing counts
// lines by their carriage returns, so every line break becomes CR LF.
std::string with_cr_lf(const std::string& text) {
    // The reserve adds room for about one inserted CR per 40 characters, a guess that only affects
    // how often the string reallocates.
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is added only before an LF that has none already, so "a\nb\r\nc" becomes
        // "a\r\nb\r\nc". A lone CR is copied as it is. The i == 0 test keeps the look-back from
        // reading before the first character.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

// The four texts are built once, here, and their order must match help_titles in load(), since
// shown_topic picks both the topic's title and its text by position.
HelpForm::HelpForm(AppState& state, Services& services, SoundEffects& sounds)
    : explanation{instructions_text(), scoring_text(), features_text(), iq_test_text()},
      state_(state),
      services_(services),
      sounds_(sounds) {}

void HelpForm::load() {
    help_titles = {"Instructions", "Scoring", "Features", "IQ Test"};
    // Clamping keeps any stored topic a valid index into the four titles: a help_topic of 7 shows
    // topic 3 (IQ Test), and -1 shows topic 0 (Instructions).
    shown_topic = std::clamp(state_.help_topic, 0, 3);
    definition_caption = help_titles[std::size_t(shown_topic)];
    ok_hand_cursor = true;
    is_open = true;
}

// The close is always accepted; returning true only records that the form is no longer open.
bool HelpForm::close_requested() {
    is_open = false;
    return true;
}

void HelpForm::on_ok() {
    // The sound plays first, then the form is marked closed, just as a window close would leave
    // it.
    sounds_.play_musica_sound();
    is_open = false;
}

void HelpForm::on_print(const std::string& current_text) {
    // The title comes from the shown topic, but the text is whatever the caller hands over, not
    // the stored explanation. The conversion adds the CRs that printing counts its lines by.
    print_page(services_, help_titles[std::size_t(shown_topic)], with_cr_lf(current_text));
}

}  // namespace skylore
