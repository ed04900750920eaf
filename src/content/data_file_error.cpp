/*
 * Turns file failures into DataFileError or ScoreFileError messages for the player, and reads the
 * game's data files. Read failures use the plain DataFileError advice to reinstall. Score-file
 * failures use advice chosen from the system error number or the file's stat mode. utf8_text then
 * checks the bytes that read_whole_file returns and reports the first line that is not UTF-8.
 */
#include "content/data_file_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "content/text_encoding.h"

namespace skylore {

// what() already reads "file: problem", so the player sees the heading, that line and the advice
// as three blocks separated by blank lines.
std::string DataFileError::message_for_player() const { return heading_ + "\n\n" + what() + "\n\n" + advice_; }

namespace {

// The leading space matters: each advice ends with a comma, and this phrase finishes that
// sentence.
const char* const try_again = " then start Skylore again.";

struct Cause {
    std::string words;
    std::string advice;
};

// Maps an error number to a cause in plain words plus matching advice. Unknown numbers fall back
// to the system's own strerror text with general advice. EDQUOT is guarded because not every
// platform defines it.
Cause cause_of(int error_number) {
    switch (error_number) {
        case EACCES:
        case EPERM:
            return {"permission denied",
                    std::string("Ask whoever looks after this computer to let you write to this file and its folder,") +
                        try_again};
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return {"the disk is full", std::string("Make room on the disk by removing files you no longer need,") +
                                            try_again};
        case EROFS:
            return {"the disk can only be read",
                    std::string("Ask whoever looks after this computer to make the disk writable,") + try_again};
        case EISDIR:
            return {"it is a folder, not a file",
                    std::string("Move the folder out of the way (Skylore makes a new score file),") + try_again};
        case ENOENT:
            return {"its folder does not exist", std::string("Make the folder,") + try_again};
        case ENOTDIR:
            return {"a part of its path is a file, not a folder",
                    std::string("Move that file out of the way,") + try_again};
        case EIO:
            return {"the disk reported an error",
                    std::string("Have the disk checked, or play from a folder on another disk,") + try_again};
        default:
            return {std::strerror(error_number), std::string("Check the file and its folder,") + try_again};
    }
}

}  // namespace

ScoreFileError score_file_error(const std::string& path, const std::string& what_failed, int error_number) {
    const Cause cause = cause_of(error_number);
    // For example, "the score file cannot be made" with ENOSPC gives "the score file cannot be
    // made: the disk is full".
    return ScoreFileError(path, what_failed + ": " + cause.words, cause.advice);
}

ScoreFileError not_a_regular_score_file(const std::string& path, mode_t mode) {
    // The tests run in order and the first match wins. Modes that match none read "something
    // else".
    const char* kind = S_ISDIR(mode)                      ? "a folder"
                       : S_ISFIFO(mode)                   ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode)   ? "a device"
                       : S_ISSOCK(mode)                   ? "a socket"
                       : S_ISLNK(mode)                    ? "a link to nothing"
                                                          : "something else";
    return ScoreFileError(path, std::string("the score file is not a regular file but ") + kind,
                          std::string("Move it out of the way (Skylore makes a new score file),") + try_again);
}

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "the file is missing or cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Only bad() is tested, so a read error is reported, not the end of the file.
    if (in.bad()) throw DataFileError(path, "the file cannot be read");
    return std::move(bytes).str();
}

std::string_view utf8_text(std::string_view bytes, const std::string& file) {
    // The mark is dropped before checking, so it never counts as bad text. The returned view
    // points into the caller's bytes, which must outlive it.
    if (bytes.substr(0, utf8_bom.size()) == utf8_bom) bytes.remove_prefix(utf8_bom.size());
    const std::size_t bad = first_non_utf8(bytes);
    if (bad == std::string_view::npos) return bytes;
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(bad), '\n');
    throw DataFileError(file, "line " + std::to_string(line) +
                                  " is not UTF-8 text (the game reads its text files as UTF-8; save the file "
                                  "in that encoding)");
}

}  // namespace skylore
