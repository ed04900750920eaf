#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace skylore {

// Unicode simple case folding of one code point: the form in which letters
// that differ only in case are equal ("É" and "é", "Σ", "σ" and "ς"). Each
// letter folds to one letter, so ß stays ß.
char32_t fold_case(char32_t c);

// Folds every letter of a UTF-8 text; bytes that are not UTF-8 stay as they are.
std::string fold_case(std::string_view utf8);

// Whether two UTF-8 texts are equal once their letters are folded.
bool same_ignoring_case(std::string_view a, std::string_view b);

// The number of characters (code points) in a UTF-8 text; a byte that is not
// part of a UTF-8 character counts as one.
std::size_t character_count(std::string_view utf8);

}  // namespace skylore
