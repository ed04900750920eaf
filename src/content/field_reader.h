#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace skylore {

// Reads comma-separated fields the way the game's text files are written:
// leading blanks are skipped, a field ends at a comma or a line end, and a
// field that opens with a double quote runs to the next double quote (the
// quotes are dropped and commas inside belong to the text).
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    std::string next_field();
    // True once the last field read reached the end of the bytes.
    bool at_end() const { return pos_ >= bytes_.size(); }
    // True when the last field read ended its line (or the bytes).
    bool ended_line() const { return ended_line_; }
    // True when the last field read was enclosed in double quotes.
    bool was_quoted() const { return was_quoted_; }

private:
    void skip_delimiter();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ended_line_ = false;
    bool was_quoted_ = false;
};

}  // namespace skylore
