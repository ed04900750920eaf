#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace skylore {

// A file the game cannot do without is missing or damaged, or cannot be
// written. The message names the file, so the player (or a packager) knows
// what to put back, and says what to do about it.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, const std::string& problem)
        : DataFileError(std::move(file), problem,
                        "Skylore cannot go on because one of its files is missing or damaged:",
                        "Please reinstall the game or put the file back.") {}
    const std::string& file() const { return file_; }
    // The whole message for the player: what happened, to which file, and what to do.
    std::string message_for_player() const;

protected:
    DataFileError(std::string file, const std::string& problem, std::string heading, std::string advice)
        : std::runtime_error(file + ": " + problem),
          file_(std::move(file)),
          heading_(std::move(heading)),
          advice_(std::move(advice)) {}

private:
    std::string file_;
    std::string heading_;
    std::string advice_;
};

// The score history cannot be kept: nothing of the game is damaged, the file
// or its disk refuses to be written (or is no file at all). The advice fits
// the cause and never asks for a new installation.
class ScoreFileError : public DataFileError {
public:
    ScoreFileError(std::string file, const std::string& problem, const std::string& advice)
        : DataFileError(std::move(file), problem, "Skylore cannot keep the score history:", advice) {}
};

// The error for `what_failed` (e.g. "the score file cannot be made") on the
// score file, from the system's error number: its cause in plain words and
// what to do about it.
ScoreFileError score_file_error(const std::string& path, const std::string& what_failed, int error_number);

// The error for a score file that is a folder, a named pipe, a device or
// anything else but a regular file (`mode` as stat gives it).
ScoreFileError not_a_regular_score_file(const std::string& path, mode_t mode);

// Reads a whole file as bytes; throws DataFileError when it cannot be opened.
std::string read_whole_file(const std::string& path);

// The text of a data file, which must be UTF-8: without the byte-order mark
// an editor may have put in front. Throws DataFileError naming the file and
// the first line that is not UTF-8.
std::string_view utf8_text(std::string_view bytes, const std::string& file);

}  // namespace skylore
