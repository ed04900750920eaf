#pragma once
#include <stdexcept>
#include <string>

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

}  // namespace skylore
