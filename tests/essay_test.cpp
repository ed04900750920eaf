// Cutting essays into paragraphs and sentences, and locating a clue's range.
#include <gtest/gtest.h>

#include "content/essay.h"
#include "content/data_file_error.h"
#include "fakes.h"

using namespace skylore;

// Each case feeds CR LF text to parse_essay. A blank line ends a paragraph only when the line
// before it has more than 15 characters. Otherwise the lines are joined with nothing between them,
// so "Short heading" and long1 become one paragraph.
TEST(Essay, Paragraphs) {
    struct Case {
        const char* name;
        std::string raw;
        std::vector<std::string> paragraphs;
    };
    // Both texts are well over 15 characters, so a blank line after either of them ends a
    // paragraph.
    const std::string long1 = "The first paragraph is long enough.";
    const std::string long2 = "The second paragraph is long too.";
    const Case cases[] = {
        {"two paragraphs", long1 + "\r\n\r\n" + long2 + "\r\n", {long1, long2}},
        {"a short heading joins the next paragraph", "Short heading\r\n\r\n" + long1 + "\r\n",
         {"Short heading" + long1}},
        {"a 15-character heading still joins", "Fifteen chars..\r\n\r\n" + long1 + "\r\n", {"Fifteen chars.." + long1}},
        {"a 16-character line ends its paragraph", "Sixteen chars...\r\n\r\n" + long1 + "\r\n",
         {"Sixteen chars...", long1}},
        {"three empty lines end a paragraph once", long1 + "\r\n\r\n\r\n\r\n" + long2 + "\r\n", {long1, long2}},
        {"a single line break joins lines without a blank", "One line\r\nnext line\r\n", {"One linenext line"}},
        {"a trailing empty line leaves an empty slot", long1 + "\r\n\r\n", {long1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EssayText essay = parse_essay(c.raw);
        // This is an ASSERT so that a wrong count stops the case before the loop below indexes
        // slots that may not exist.
        ASSERT_EQ(essay.paragraph_count, int(c.paragraphs.size()));
        std::string display;
        for (std::size_t i = 0; i < c.paragraphs.size(); ++i) {
            // Paragraph slots are numbered from 1, so the i-th expected paragraph sits in slot i +
            // 1 and slot 0 is never checked.
            EXPECT_EQ(essay.paragraphs[i + 1], c.paragraphs[i]);
            // display_text is the paragraphs joined by one blank line each. For example, {long1,
            // ""} must give long1 + "\r\n\r\n", which keeps the empty trailing slot.
            display += (i ? "\r\n\r\n" : "") + c.paragraphs[i];
        }
        EXPECT_EQ(essay.display_text, display);
    }
}

// There are 23 paragraphs, but the count stops at 20. The test finds "number 23" in slot 20, so
// every paragraph past the twentieth is gathered into that last slot.
TEST(Essay, MoreThanTwentyParagraphsStayInTheLastSlot) {
    std::string raw;
    // Each "Paragraph number N here." has more than 15 characters, so every blank line after one
    // of them ends a paragraph.
    for (int p = 1; p <= 23; ++p) raw += "Paragraph number " + std::to_string(p) + " here.\r\n\r\n";
    const EssayText essay = parse_essay(raw);
    EXPECT_EQ(essay.paragraph_count, 20);
    EXPECT_NE(essay.paragraphs[20].find("number 23"), std::string::npos);
}

// A full stop or question mark ends a sentence only once more than 15 characters have gathered.
// The next sentence keeps its leading blank, and the paragraph's last character belongs to no
// sentence.
TEST(Essay, Sentences) {
    struct Case {
        const char* name;
        const char* paragraph;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"full stops end sentences; the last character is dropped",
         "The first sentence is here. The second one follows. The last one ends.",
         {"The first sentence is here.", " The second one follows.", " The last one ends"}},
        {"a question mark ends a sentence", "Is this the first question? Yes it is indeed so.",
         {"Is this the first question?", " Yes it is indeed so"}},
        {"an exclamation mark does not", "What a lovely sight! It glows all night long.",
         {"What a lovely sight! It glows all night long"}},
        {"up to 15 characters run on", "It is so small. It runs on into this one. End of the text here.",
         {"It is so small. It runs on into this one.", " End of the text here"}},
        {"an abbreviation early in a sentence does not end it", "Dr. Smith saw the comet first. Then others did.",
         {"Dr. Smith saw the comet first.", " Then others did"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sentences s = split_sentences(c.paragraph);
        ASSERT_EQ(s.count, int(c.sentences.size()));
        // Sentence slots also start at 1, as paragraph slots do.
        for (std::size_t i = 0; i < c.sentences.size(); ++i) EXPECT_EQ(s.text[i + 1], c.sentences[i]);
    }
}

// There are 25 sentences of more than 15 characters each, yet the count stays at 20 and the tail
// from the twentieth onward lands in slot 20.
TEST(Essay, MoreThanTwentySentencesStayInTheLastSlot) {
    std::string paragraph;
    for (int i = 1; i <= 25; ++i) paragraph += "This is sentence number " + std::to_string(i) + ". ";
    const Sentences s = split_sentences(paragraph);
    EXPECT_EQ(s.count, 20);
    EXPECT_NE(s.text[20].find("number 25"), std::string::npos);
}

// Paragraph 1 holds 246 bytes. After the CR LF CR LF, paragraph 2 starts at 246 + 4 = 250. Its
// sentences s1, s2 and s3 end at 292, 329 and 380.
TEST(Essay, ClueRangeWorkedExample) {
    // Paragraph 2 begins at offset 250; its sentences are 42, 37 and 51 long.
    const std::string p1(246, 'a');
    const std::string s1 = std::string(41, 'b') + ".";
    const std::string s2 = " " + std::string(35, 'c') + ".";
    const std::string s3 = " " + std::string(50, 'd');
    // The final "." is paragraph 2's last character, so it belongs to no sentence and s3 stays 51
    // bytes long.
    const EssayText essay = parse_essay(p1 + "\r\n\r\n" + s1 + s2 + s3 + ".\r\n");
    // ClueRange holds {start, length, paragraph_start}. The second sentence starts at 250 + 42 =
    // 292 and runs for 37 bytes.
    EXPECT_EQ(clue_range(essay, 2, 2), (ClueRange{292, 37, 250}));
    // Paragraph 2 has no fourth sentence, so the range is empty and starts just past s3, at 250 +
    // 42 + 37 + 51 = 380.
    EXPECT_EQ(clue_range(essay, 2, 4), (ClueRange{380, 0, 250}));
    EXPECT_EQ(clue_range(essay, 2, 1), (ClueRange{250, 42, 250}));
    // Paragraph 1 has no full stop, so its single sentence is the 246 bytes minus the dropped last
    // one, giving 245.
    EXPECT_EQ(clue_range(essay, 1, 1), (ClueRange{0, 245, 0}));  // the last character is in no sentence
    // range_text cuts `length` bytes from display_text, starting at `start`. It gives back s2
    // exactly, with its leading blank and its full stop.
    EXPECT_EQ(range_text(essay, clue_range(essay, 2, 2)), s2);
}

// Any paragraph number outside 1..paragraph_count (here just 1) yields an all-zero range. This
// includes 0, negative numbers, and 20 and 21.
TEST(Essay, ClueRangeBeyondTheEssayIsEmpty) {
    const EssayText essay = parse_essay("The only paragraph of this essay.\r\n");
    for (int a : {2, 20, 21, 0, -1}) {
        SCOPED_TRACE(a);
        const ClueRange r = clue_range(essay, a, 1);
        EXPECT_EQ(r.length, 0);
        EXPECT_EQ(r.start, 0);
        EXPECT_EQ(r.paragraph_start, 0);
    }
}

// load_essay reads "a<number>.txt" from the folder it is given. When that file is missing, it
// throws DataFileError, and file() carries the missing name.
TEST(Essay, LoadsByObjectNumberAndNamesAMissingFile) {
    fakes::TempDir dir;
    dir.write("a7.txt", "A paragraph about the seventh object.\r\n");
    EXPECT_EQ(load_essay(7, dir.path()).paragraphs[1], "A paragraph about the seventh object.");
    try {
        load_essay(8, dir.path());
        // This is reached only if load_essay returned instead of throwing.
        FAIL();
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("a8.txt"), std::string::npos);
    }
}

// Essays are UTF-8. The rules that count characters (a paragraph or sentence
// ends only after more than 15) count letters, not bytes; the offsets of a
// clue count the bytes of `display_text`, which is what the essay box maps.
TEST(Essay, LettersOutsideAsciiCountAsOneCharacterEach) {
    const std::string long1 = "The first paragraph is long enough.";
    {
        SCOPED_TRACE("a 14-letter heading of 16 bytes still joins the next paragraph");
        // "Ç" and "è" take two bytes each, so this heading is 16 bytes long but only 14 letters.
        // It therefore still joins the paragraph after it.
        const EssayText essay = parse_essay("Ça, c'est très\r\n\r\n" + long1 + "\r\n");
        EXPECT_EQ(essay.paragraph_count, 1);
        EXPECT_EQ(essay.paragraphs[1], "Ça, c'est très" + long1);
    }
    struct Case {
        const char* name;
        const char* paragraph;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"15 letters in 19 bytes run on", "Né à Zürich là. Il y est resté toute sa vie. Fin de tout ça.",
         {"Né à Zürich là. Il y est resté toute sa vie.", " Fin de tout ça"}},
        {"16 letters end the sentence", "Né à Zürich, là. Il y est resté toute sa vie.",
         {"Né à Zürich, là.", " Il y est resté toute sa vie"}},
        {"Greek and Cyrillic", "Ο Άρης είναι κόκκινος. Марс — красная планета.",
         {"Ο Άρης είναι κόκκινος.", " Марс — красная планета"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sentences s = split_sentences(c.paragraph);
        ASSERT_EQ(s.count, int(c.sentences.size()));
        for (std::size_t i = 0; i < c.sentences.size(); ++i) EXPECT_EQ(s.text[i + 1], c.sentences[i]);
    }
}

// Offsets count bytes of display_text. The cut must therefore land on whole letters around the
// accented words and the four-byte star symbol.
TEST(Essay, ClueRangesOfANonAsciiEssayCoverTheirSentences) {
    const std::string p1 = "Émile a vu la comète de Halley en 1910. Elle était très brillante.";
    const std::string p2 =
        "Über den Wolken scheint die Sonne immer. Das Licht der Sterne 🌟 kommt von sehr weit her. Ende gut, alles gut.";
    const EssayText essay = parse_essay(p1 + "\r\n\r\n" + p2 + "\r\n");
    ASSERT_EQ(essay.paragraph_count, 2);
    const ClueRange clue = clue_range(essay, 2, 2);
    EXPECT_EQ(range_text(essay, clue), " Das Licht der Sterne 🌟 kommt von sehr weit her.");
    // p1 plus the CR LF CR LF between the paragraphs, counted in bytes.
    EXPECT_EQ(clue.paragraph_start, int(p1.size()) + 4);
    // The last sentence of p1 loses its final full stop, like every paragraph's last character.
    EXPECT_EQ(range_text(essay, clue_range(essay, 1, 2)), " Elle était très brillante");
}

TEST(Essay, FilesAreUtf8WithOrWithoutAByteOrderMark) {
    fakes::TempDir dir;
    // The three bytes at the front are the UTF-8 byte order mark. The displayed text must come out
    // without them.
    dir.write("a1.txt", "\xEF\xBB\xBF" "Ångström wrote about the light of the Sun.\r\n");
    EXPECT_EQ(load_essay(1, dir.path()).display_text, "Ångström wrote about the light of the Sun.");

    // \xE9 on its own is not valid UTF-8. It sits on the third line, counted from 1, with the
    // blank second line included.
    dir.write("a2.txt", "A first line in plain letters.\r\n\r\nThe comet Caf\xE9 is Latin-1.\r\n");
    try {
        load_essay(2, dir.path());
        FAIL() << "a Latin-1 essay was taken";
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("a2.txt"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("line 3 is not UTF-8"), std::string::npos) << e.what();
    }
}
