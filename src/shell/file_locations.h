#pragma once
#include <functional>
#include <string>

#include "shell/app_state.h"

namespace skylore {

// What the program can learn about the place it was started in.
struct RunPlace {
    std::string working_dir;
    std::string executable_dir;
    // The value of an environment variable, "" when it is not set.
    std::function<std::string(const std::string& name)> environment;
    std::function<bool(const std::string& path)> file_exists;
};

// Where this run finds its data and keeps the score history.
//
// Started in a folder that holds the content file (the game as built, run in
// its data folder), everything stays there and is opened by bare name, as it
// always was. Otherwise an installed game reads its data from the share
// folder beside its bin folder and keeps the scores in the player's own data
// directory, $XDG_DATA_HOME/skylore (~/.local/share/skylore by default),
// since the installed data is read-only and shared by every user.
// When neither holds the content file, the working directory is used, so the
// start-up names the missing file.
FileLocations choose_file_locations(const RunPlace& place);

// The place of this process, started from `executable_dir`.
RunPlace this_run_place(const std::string& executable_dir);

// The same for this process; also creates the score file's directory.
FileLocations locate_files(const std::string& executable_dir);

}  // namespace skylore
