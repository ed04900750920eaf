#pragma once
#include <string>

#include "scores/score_history.h"
#include "shell/file_locations.h"

namespace skylore::progress {

// The score history the game keeps when started in the same place: the
// working folder's skylore.txt when that folder holds the game's content,
// else the installed game's per-user file. Always an absolute path.
std::string game_history_path(const RunPlace& place);

// The history read from a file opened read-only, or why it could not be:
// `problem` says so in words a teacher can act on ("" when it was read).
// Nothing is ever created or written.
struct LoadedHistory {
    std::string path;
    ScoreHistory history;
    std::string problem;
};
LoadedHistory load_history(const std::string& path);

}  // namespace skylore::progress
