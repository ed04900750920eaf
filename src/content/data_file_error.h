#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace skylore {

// A data file the game cannot do without is missing or damaged. The message
// names the file, so the player (or a packager) knows what to put back.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, const std::string& problem)
        : std::runtime_error(file + ": " + problem), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// Reads a whole file as bytes; throws DataFileError when it cannot be opened.
std::string read_whole_file(const std::string& path);

// The text of a data file, which must be UTF-8: without the byte-order mark
// an editor may have put in front. Throws DataFileError naming the file and
// the first line that is not UTF-8.
std::string_view utf8_text(std::string_view bytes, const std::string& file);

}  // namespace skylore
