// The authoring checks: clue notes in the object sources and the rules that
// look across objects, since a board can deal any two objects side by side.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/content_source.h"

using namespace skylore;

namespace {

// One object source: its header lines, then one paragraph holding `essay`.
std::string source_text(const std::string& header, const std::string& essay) {
    return header + "zany-question: Which riddle is this?\nzany-answer: A made-up one.\nessay:\n" + essay + "\n";
}

// The file name is the number with a leading 0, such as "02.txt", which the problem text cites
// together with the line.
ObjectContent object_of(int number, const std::string& header, const std::string& essay,
                        std::vector<Problem>& problems) {
    return object_content_of(parse_object_source(source_text(header, essay), "0" + std::to_string(number) + ".txt",
                                                 number, problems));
}

// Builds four objects with their avoid words: the Sun and the Solar System take each case's two
// essays, while Earth and Earth's Moon supply fixed clues so that names nested in longer names can
// be tested.
std::vector<Problem> check_pair(const std::string& first_essay, const std::string& second_essay) {
    std::vector<Problem> problems;
    std::vector<ObjectContent> objects;
    objects.push_back(object_of(1, "name: Sun\navoid: sun\n", first_essay, problems));
    objects.push_back(object_of(2, "name: Solar System (Ours)\navoid: solar system\navoid: solar\n", second_essay,
                                problems));
    objects.push_back(object_of(3, "name: Earth\n", "[It is the third planet out, home of everything alive.]", problems));
    objects.push_back(object_of(4, "name: Earth's Moon\navoid: moon\n", "[It is grey and dusty all over.]", problems));
    // The streamed message is built only when the expectation fails, so front() is reached only
    // when the vector holds problems.
    EXPECT_TRUE(problems.empty()) << problems.front().to_string();
    check_across_objects(objects, problems);
    return problems;
}

// Joins every problem's text, one per line, for failure messages.
std::string all_text(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) text += p.to_string() + "\n";
    return text;
}

}  // namespace

// A clue is the bracketed text in the essay, and a {mentions: ...} note right after it lists the
// objects it may name; a clue naming any other object, by name, possessive or avoid word, is one
// problem unless a note covers that object.
TEST(ContentAcrossObjects, ACluePointingAtAnotherObjectFailsUnlessItsNoteMentionsIt) {
    struct Case {
        const char* what;
        const char* first;   // the Sun's clues
        const char* second;  // the Solar System's clues
        std::vector<std::string> expected;  // every part must be in one problem; none means no problem
    };
    // The "(Ours)" case shows that the bracketed part of a name gives no word to match; "Sunlight"
    // shows that matching is by whole words; the Earth's Moon cases show that the longest name
    // wins where names nest, yet a shorter name elsewhere in the clue still counts.
    const Case cases[] = {
        {"another object's name", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds the Sun and everything that travels around it.] Filler sentence here.",
         {"02.txt:7", "object 2 (Solar System (Ours)): clue 1", "'sun'", "object 1 (Sun)",
          "It holds the Sun and everything", "{mentions: Sun}"}},
        {"a possessive of the name", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[The Sun's pull holds it together in one flat plane.] Filler sentence here.",
         {"object 2 (Solar System (Ours)): clue 1", "object 1 (Sun)"}},
        {"another object's avoid word, for a name with brackets",
         "[Its wind of charged particles fills the whole solar neighbourhood.] Filler sentence here.",
         "[It began as a flat cloud of dust about 4.6 billion years ago.] Filler sentence here.",
         {"object 1 (Sun): clue 1", "'solar'", "object 2 (Solar System (Ours))"}},
        {"the bracketed part of a name is no word of it",
         "[Its light is ours to enjoy every single morning.] Filler sentence here.",
         "[It began as a flat cloud of dust about 4.6 billion years ago.] Filler sentence here.", {}},
        {"a note mentioning the object", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds the Sun and everything that travels around it.]{mentions: Sun} Filler sentence here.", {}},
        {"a note is read case-insensitively, several names with a bar",
         "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds the Sun and Earth and all that travels around them.]{mentions: earth | SUN} Filler sentence here.",
         {}},
        {"repeated notes add up", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds the Sun and Earth and all that travels around them.]{mentions: Earth}{mentions: Sun} "
         "Filler sentence here.",
         {}},
        {"a note for one object does not cover another",
         "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds the Sun and Earth and all that travels around them.]{mentions: Sun} Filler sentence here.",
         {"object 2 (Solar System (Ours)): clue 1", "object 3 (Earth)"}},
        {"a name inside another object's longer name is only that one",
         "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[Earth's Moon is the fifth largest moon in it.] Filler sentence here.",
         {"object 2 (Solar System (Ours)): clue 1", "'earth's moon', 'moon'", "object 4 (Earth's Moon)"}},
        {"the shorter name standing alone still counts",
         "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[Earth's Moon and Earth travel round it together.]{mentions: Earth's Moon} Filler sentence here.",
         {"object 2 (Solar System (Ours)): clue 1", "object 3 (Earth)"}},
        {"whole words only", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[Sunlight crosses it from end to end in about four hours.] Filler sentence here.", {}},
        {"a note naming no object", "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds everything that travels around its star.]{mentions: Sol} Filler sentence here.",
         {"mentions 'Sol', which is no object's name"}},
        {"a note on a clue that does not name the object",
         "[Its light warms every planet out to the icy edge.] Filler sentence here.",
         "[It holds everything that travels around its star.]{mentions: Sun} Filler sentence here.",
         {"mentions Sun but does not name it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // check_pair starts from an empty problem list, so each case is judged alone.
        const std::vector<Problem> problems = check_pair(c.first, c.second);
        if (c.expected.empty()) {
            EXPECT_TRUE(problems.empty()) << all_text(problems);
            continue;
        }
        // Each failing case must give exactly one problem, and every expected part must appear
        // somewhere in its text.
        ASSERT_EQ(problems.size(), 1u) << all_text(problems);
        for (const std::string& part : c.expected) EXPECT_NE(problems[0].to_string().find(part), std::string::npos) << part << " in " << problems[0].to_string();
    }
}

// Two clues of different objects are reported as alike even when a note covers the name. The
// message lists the shared words sorted and with plurals reduced, so "atoms" and "degrees" appear
// as "atom" and "degree", and "Sun" is left out.
TEST(ContentAcrossObjects, AlikeCluesOfTwoObjectsFailNamingBothEvenWithNotes) {
    const std::vector<Problem> problems =
        check_pair("[Its core is about 15 million degrees, hot enough to fuse atoms.] Filler sentence here.",
                   "[Near the Sun, its centre was hot enough to fuse atoms, at 15 million degrees.]{mentions: Sun} "
                   "Filler sentence here.");
    ASSERT_EQ(problems.size(), 1u) << all_text(problems);
    const std::string text = problems[0].to_string();
    for (const char* part : {"object 2 (Solar System (Ours)): clue 1", "object 1 (Sun): clue 1", "are alike",
                             "15 atom degree enough fuse hot million", "Its core is about 15 million degrees",
                             "Near the Sun, its centre"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST(ContentAcrossObjects, LikenessCountsContentWordsOfTheShorterClue) {
    struct Case {
        const char* first;
        const char* second;
        bool alike;
    };
    // Per the case comments, the fourth case's shorter clue has five content words and shares
    // three of them (light, gas, dust). The fifth case's shorter clue has seven, and three of
    // seven is not enough.
    const Case cases[] = {
        // Names of objects and small words do not count: only "third" and "eighth" are left.
        {"It is the third planet from the Sun.", "It is the eighth planet from the Sun.", false},
        // Two shared words are never enough.
        {"It is a star, and the closest star to Earth by far.", "Its far edge holds a star or two.", false},
        // All three words of the shorter clue.
        {"Its gravity is so strong that not even light can escape.",
         "Near it, nothing is strong enough to escape, not even light, in a long fall.", true},
        // Three of five, then three of seven.
        {"Its pull keeps light, dust and gas from escaping into deep cold regions.",
         "Light and gas and dust stream out of it in every direction.", true},
        {"Its pull keeps light, dust and gas from escaping into deep cold regions.",
         "Light and gas and dust stream out of the bright ring at the rim.", false},
        // Plurals and numbers match their other forms.
        {"It spins once in 4.6 days around its axis.", "Every 4.6 days it spin once more.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        std::vector<Problem> problems;
        std::vector<ObjectContent> objects;
        // Each clue is wrapped in brackets and followed by a filler sentence, as in check_pair.
        objects.push_back(object_of(1, "name: Sun\n", std::string("[") + c.first + "] Filler sentence here.", problems));
        objects.push_back(object_of(2, "name: Gravity\n", std::string("[") + c.second + "] Filler sentence here.", problems));
        // Earth and Planet are added so their names, like Sun and Gravity, are dropped from the
        // word counts, as the first case needs.
        objects.push_back(object_of(3, "name: Earth\n", "[It is home to everything alive.] Filler.", problems));
        objects.push_back(object_of(4, "name: Planet\n", "[It is round and clears its path.] Filler.", problems));
        // Drops any problems from parsing, so only the cross-object check is looked at.
        problems.clear();
        check_across_objects(objects, problems);
        // Only "are alike" problems count; a clue that also names another object may add other
        // problems without changing the result.
        const bool alike = std::any_of(problems.begin(), problems.end(),
                                       [](const Problem& p) { return p.text.find("are alike") != std::string::npos; });
        EXPECT_EQ(alike, c.alike) << all_text(problems);
    }
}

TEST(ContentSource, ClueNotesAreReadAndTheirFormIsChecked) {
    std::vector<Problem> problems;
    // A note follows its clue with no space between them; bars separate the names, which are
    // trimmed of spaces, and the note is removed from the paragraph the player reads.
    const ObjectSource source = parse_object_source(
        source_text("name: Mercury\n",
                    "It is small. [It is the closest planet to the Sun.]{mentions: Sun | Planet} "
                    "[It has no air to speak of.] Its days are long."),
        "05.txt", 5, problems);
    EXPECT_TRUE(problems.empty()) << all_text(problems);
    // Two bracketed sentences make two clues; the plain sentences around them do not.
    ASSERT_EQ(source.clues.size(), 2u);
    EXPECT_EQ(source.clues[0].mentions, (std::vector<std::string>{"Sun", "Planet"}));
    EXPECT_TRUE(source.clues[1].mentions.empty());
    EXPECT_EQ(source.clues[0].line, 5);
    // The note is not part of what the player reads.
    EXPECT_EQ(source.paragraphs[0], "It is small. It is the closest planet to the Sun. It has no air to speak of. Its days are long.");

    struct Case {
        const char* essay;
        const char* expected;
    };
    // The malformed notes are an unclosed brace, a key other than mentions, an empty name after a
    // bar, a space before the note, and a brace with no clue right before it.
    const Case cases[] = {
        {"[It is the closest planet to the Sun.]{mentions: Sun Filler sentence here.", "never closed"},
        {"[It is the closest planet to the Sun.]{about: Sun} Filler sentence here.", "{mentions: Name | Name}"},
        {"[It is the closest planet to the Sun.]{mentions: Sun | } Filler sentence here.", "empty object"},
        {"[It is the closest planet to the Sun.] {mentions: Sun} Filler sentence here.", "right after a clue"},
        {"It is the closest planet to the {Sun}. Filler sentence here.", "right after a clue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.essay);
        problems.clear();
        parse_object_source(source_text("name: Mercury\n", c.essay), "05.txt", 5, problems);
        // A bad note is reported in problems rather than thrown, so the list must not be empty.
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(all_text(problems).find(c.expected), std::string::npos) << all_text(problems);
    }
}

TEST(ContentSource, PictureTextsArePresentShortAndDoNotNameTheirObject) {
    struct Case {
        const char* what;
        const char* sun_alt;    // empty: no alt line
        const char* earth_alt;
        const char* expected;   // empty: no problem
    };
    // long_text and longest must outlive cases, which holds their c_str pointers; the cases show
    // the limit as 80 characters fitting and 81 reported.
    const std::string long_text(max_alt_length + 1, 'a');
    const std::string longest(max_alt_length, 'a');
    // Alt texts are optional until any object has one; from then on each object needs one that is
    // no longer than max_alt_length and free of its own name or avoid words, "Earth's" included.
    const Case cases[] = {
        {"no object has one yet", "", "", ""},
        {"both have one", "a glowing yellow ball with dark spots", "a blue and white ball with green land", ""},
        {"80 characters fit", longest.c_str(), "a blue and white ball with green land", ""},
        {"one missing once another has one", "a glowing yellow ball with dark spots", "", "object 3 (Earth): the picture's 'alt:' text is missing"},
        {"too long", long_text.c_str(), "a blue ball", "object 1 (Sun): the picture's 'alt:' text is 81 characters long"},
        {"its name", "a glowing yellow ball", "a blue ball seen from its moon, Earth's only one", "object 3 (Earth): the picture's 'alt:' text gives the answer away with 'earth'"},
        {"an avoid word", "the sun's glowing yellow ball", "a blue ball", "object 1 (Sun): the picture's 'alt:' text gives the answer away with 'sun'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Problem> problems;
        std::vector<ObjectContent> objects;
        // An empty case string means the source gets no alt line at all.
        const std::string sun_alt = *c.sun_alt ? std::string("alt: ") + c.sun_alt + "\n" : "";
        const std::string earth_alt = *c.earth_alt ? std::string("alt: ") + c.earth_alt + "\n" : "";
        objects.push_back(object_of(1, "name: Sun\navoid: sun\n" + sun_alt, "[It shines.] Filler.", problems));
        // The object numbers 1 and 3 carry into the messages, as in "object 3 (Earth)".
        objects.push_back(object_of(3, "name: Earth\n" + earth_alt, "[It is home.] Filler.", problems));
        ASSERT_TRUE(problems.empty()) << all_text(problems);
        check_alt_texts(objects, problems);
        if (!*c.expected) {
            EXPECT_TRUE(problems.empty()) << all_text(problems);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << all_text(problems);
        EXPECT_NE(problems[0].to_string().find(c.expected), std::string::npos) << all_text(problems);
    }

    std::vector<Problem> problems;
    // Two alt lines in one source are reported while parsing, before any cross-object check.
    parse_object_source(source_text("name: Sun\nalt: a ball\nalt: a glowing ball\n", "[It shines.] Filler."), "06.txt", 6,
                        problems);
    EXPECT_NE(all_text(problems).find("more than one 'alt:'"), std::string::npos) << all_text(problems);
    problems.clear();
    // Alt text must be plain ASCII, so the two-byte non-ASCII sequence is reported.
    parse_object_source(source_text("name: Sun\nalt: a ball \xc3\xa9\n", "[It shines.] Filler."), "06.txt", 6, problems);
    EXPECT_NE(all_text(problems).find("plain ASCII"), std::string::npos) << all_text(problems);
}
