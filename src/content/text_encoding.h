#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Every text file of the game is UTF-8: the content file, the essays and the
// score history (whose names are typed by the players).
namespace skylore {

struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;  // bytes taken; 0 when the bytes at the front are not UTF-8
};

// The character at the front of `bytes` (not empty), checked strictly: no
// overlong forms, no surrogates, nothing above U+10FFFF.
Utf8Char decode_utf8(std::string_view bytes);

// Appends the UTF-8 bytes of one code point.
void append_utf8(char32_t code, std::string& out);

// Where the first byte that is not part of a UTF-8 character stands;
// std::string_view::npos when the text is all UTF-8.
std::size_t first_non_utf8(std::string_view bytes);

// The number of characters; a byte that is not part of a UTF-8 character
// counts as one.
std::size_t utf8_length(std::string_view bytes);

// The byte-order mark some editors put at the front of a UTF-8 file.
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

}  // namespace skylore
