/*
 * Finds the score file the game would use and reads it without ever writing to it.
 * game_history_path joins the game's chosen file to the working folder. load_history then checks
 * the path in stages: that it exists, that it is an ordinary file, and that it can be opened. Only
 * after all of these does it hand the path to read_scores. Each failure stops early and leaves a
 * readable `problem` with an empty history.
 */
#include "progress/history_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/data_file_error.h"

namespace skylore::progress {

std::string game_history_path(const RunPlace& place) {
    const std::filesystem::path file = choose_file_locations(place).score_file;
    // A relative file with no working folder known comes back relative, only normalised.
    if (file.is_absolute() || place.working_dir.empty()) return file.lexically_normal().string();
    return (std::filesystem::path(place.working_dir) / file).lexically_normal().string();
}

LoadedHistory load_history(const std::string& path) {
    LoadedHistory loaded;
    loaded.path = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A missing file, or a path through something that is not a folder, gets advice on where
        // to look. Any other stat failure gets the system's own reason.
        if (errno == ENOENT || errno == ENOTDIR)
            loaded.problem = "There is no score history at " + path +
                             ".\nNo game has been finished there yet, or the game keeps its scores elsewhere: "
                             "start Skylore Progress the way you start the game, or name the file "
                             "(skylore-progress FILE).";
        else
            loaded.problem = "The score history " + path + " cannot be read: " + std::strerror(errno) + ".";
        return loaded;
    }
    // Opening a pipe or a device to read could wait for ever, and a folder
    // holds no scores.
    if (!S_ISREG(info.st_mode)) {
        loaded.problem = path + (S_ISDIR(info.st_mode) ? " is a folder" : " is not an ordinary file") +
                         ", not a score history. Name the file skylore.txt itself.";
        return loaded;
    }
    // Asked first so that the message can name the cause (the reader's own
    // error says only that it failed).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The descriptor is used only to test permission and is closed at once; read_scores opens the
    // file again itself.
    if (fd < 0) {
        loaded.problem = "The score history " + path + " cannot be read: " + std::strerror(errno) +
                         ".\nAsk whoever looks after this computer to let you read it.";
        return loaded;
    }
    ::close(fd);
    // Only DataFileError is turned into a message; other exceptions from read_scores reach the
    // caller. On failure `history` keeps its default value.
    try {
        loaded.history = read_scores(path);
    } catch (const DataFileError& error) {
        loaded.problem = std::string("The score history cannot be read: ") + error.what() + ".";
    }
    return loaded;
}

}  // namespace skylore::progress
