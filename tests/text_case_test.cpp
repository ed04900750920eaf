// Letter case across alphabets: the folding that lets sign-in refuse a name
// that differs from a known one only in case, whatever its letters.
#include <gtest/gtest.h>

#include <string>

#include "shell/text_case.h"

using namespace skylore;

// Each row names its case so a failure says which letter broke. The rows sit at range edges, such
// as the characters just outside A to Z and the first and last Latin-1 capitals. Some letters fold
// into another block: the micro sign goes to Greek mu, the Kelvin sign to k, and Cherokee small
// letters to their capitals. Letters with only a many-letter folding must come back unchanged.
TEST(FoldCase, OneLetterAtATime) {
    struct Case {
        const char* name;
        char32_t letter;
        char32_t folded;
    };
    // Latin-1 capitals À (U+00C0) to Þ (U+00DE) fold by adding 0x20, so À goes to U+00E0. The sign
    // × at U+00D7 sits inside that span but is no letter, so a plain add over the whole span would
    // fail its row.
    const Case cases[] = {
        {"A", U'A', U'a'},
        {"a stays", U'a', U'a'},
        {"a digit stays", U'7', U'7'},
        {"@ just before A", U'@', U'@'},
        {"[ just after Z", U'[', U'['},
        {"Latin-1 É", U'\u00C9', U'\u00E9'},
        {"Latin-1 À, the first", U'\u00C0', U'\u00E0'},
        {"Latin-1 Þ, the last", U'\u00DE', U'\u00FE'},
        {"Latin-1 × is no letter", U'\u00D7', U'\u00D7'},
        {"Latin-1 é stays", U'\u00E9', U'\u00E9'},
        {"micro sign to Greek mu", U'\u00B5', U'\u03BC'},
        {"sharp s stays one letter", U'\u00DF', U'\u00DF'},
        {"capital sharp s", U'\u1E9E', U'\u00DF'},
        {"Ÿ, whose small form is in Latin-1", U'\u0178', U'\u00FF'},
        {"Latin Extended-A pair Ā", U'\u0100', U'\u0101'},
        {"Latin Extended-A small ā stays", U'\u0101', U'\u0101'},
        {"Ł", U'\u0141', U'\u0142'},
        {"long s", U'\u017F', U's'},
        {"titlecase ǅ", U'\u01C5', U'\u01C6'},
        {"dotted capital I has no simple folding", U'\u0130', U'\u0130'},
        {"Greek Σ", U'\u03A3', U'\u03C3'},
        {"Greek final ς", U'\u03C2', U'\u03C3'},
        {"Greek Ά", U'\u0386', U'\u03AC'},
        {"Greek Ω", U'\u03A9', U'\u03C9'},
        {"Ohm sign", U'\u2126', U'\u03C9'},
        {"Cyrillic Ж", U'\u0416', U'\u0436'},
        {"Cyrillic Ё", U'\u0401', U'\u0451'},
        {"Cyrillic Ѣ (pairs side by side)", U'\u0462', U'\u0463'},
        {"Armenian Ա", U'\u0531', U'\u0561'},
        {"Georgian Ⴀ", U'\u10A0', U'\u2D00'},
        {"Cherokee small folds to capital", U'\uAB70', U'\u13A0'},
        {"Kelvin sign", U'\u212A', U'k'},
        {"fullwidth Ａ", U'\uFF21', U'\uFF41'},
        {"fullwidth ａ stays", U'\uFF41', U'\uFF41'},
        {"Deseret 𐐀, beyond the BMP", U'\U00010400', U'\U00010428'},
        {"Adlam 𞤀", U'\U0001E900', U'\U0001E922'},
        {"the last code point", U'\U0010FFFF', U'\U0010FFFF'},
    };
    // fold_case is called with a char32_t here, so this checks the one-letter form, not the text
    // form tested below.
    for (const Case& c : cases) EXPECT_EQ(fold_case(c.letter), c.folded) << c.name;
}

// Names are compared by simple folding only. Straße and STRASSE differ because ß is not widened to
// ss. A trailing space also makes two names differ, so neither trimming nor full folding may be
// added.
TEST(FoldCase, NamesThatDifferOnlyInCaseAreTheSame) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // In the Greek pair, final ς and Σ both fold to σ, so the whole word matches; two empty names
    // count as the same.
    const Case cases[] = {
        {"Émile", "émile", true},
        {"ÉMILE ZOLA", "émile zola", true},
        {"Emile", "Émile", false},  // an accent is not letter case
        {"Ödön", "ÖDÖN", true},
        {"ΟΔΥΣΣΕΎΣ", "Οδυσσεύς", true},
        {"Ёлка Иванова", "ЁЛКА ИВАНОВА", true},
        {"Łukasz", "łUKASZ", true},
        {"Straße", "STRASSE", false},  // simple folding keeps ß one letter
        {"Al", "Al ", false},
        {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(same_ignoring_case(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Bytes that do not decode as UTF-8 pass through as they are, while ASCII and whole letters around
// them still fold. "ABC\xC3" becomes "abc\xC3", with the cut letter left alone. Overlong,
// surrogate and beyond-U+10FFFF sequences count as damage, not letters.
TEST(FoldCase, BytesThatAreNotUtf8StayAsTheyAre) {
    struct Case {
        const char* name;
        std::string text;
        std::string folded;
    };
    const Case cases[] = {
        {"a Latin-1 É byte", "\xC9mile", "\xC9mile"},
        {"a cut two-byte letter at the end", "ABC\xC3", "abc\xC3"},
        {"a stray continuation byte", "A\x80Z", "a\x80z"},
        {"an overlong slash", "\xC0\xAF", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80X", "\xED\xA0\x80x"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        {"a letter after damage still folds", "\xFF\xC3\x89", "\xFF\xC3\xA9"},
    };
    // The explicit std::string_view selects the text overload of fold_case rather than the
    // one-letter one.
    for (const Case& c : cases) EXPECT_EQ(fold_case(std::string_view(c.text)), c.folded) << c.name;
}

// Letters are counted, not bytes: "Émile" takes 6 bytes but counts 5, and two Deseret letters take
// 8 bytes but count 2. Each byte that is not part of a whole letter counts once, so "ab" plus a
// cut three-byte letter of two bytes counts 4.
TEST(CharacterCount, CountsLettersNotBytes) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"Ada", 3},
        {"Émile", 5},
        {"Οδυσσεύς", 8},
        {"日本", 2},
        {"𐐀𐐁", 2},
        {"\xC9mile", 5},     // a Latin-1 byte counts as one
        {"ab\xE6\x97", 4},  // so does each byte of a letter cut short
    };
    for (const Case& c : cases) EXPECT_EQ(character_count(c.text), c.count) << c.text;
}
