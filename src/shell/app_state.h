#pragma once
#include <array>
#include <string>
#include <vector>

#include "content/content_database.h"

namespace skylore {

// How a level joins its cards; the numbers are the game's own.
enum class GameMode {
    none = 0,
    clue_to_named_picture = 1,  // levels 2 and 4
    clue_to_picture = 2,        // levels 3 and 5
    picture_to_name = 3,        // level 1
    clue_to_clue = 5,           // levels 6 and 7
};

// Where the program finds its files. Both are relative to the working
// directory unless set otherwise (an installed game keeps them apart).
struct FileLocations {
    std::string data_dir;                      // read-only data: content, essays, pictures, sounds
    std::string score_file = "skylore.txt";    // the player's score history

    std::string data(const std::string& name) const {
        return data_dir.empty() ? name : data_dir + "/" + name;
    }
};

// The state every screen shares for the whole run.
struct AppState {
    std::array<int, max_objects + 1> object_used{};
    int rounds_played = 0;
    GameMode game_mode = GameMode::none;
    int current_subject = 0;
    std::string subject_title;
    bool leaving_screen = false;
    int current_level = 0;
    bool sound_on = false;
    std::string player_first_name;
    std::string player_name;
    std::vector<std::string> known_players;  // distinct names in order of first appearance
    int last_game_score = 0;
    int help_topic = 0;

    FileLocations files;
};

}  // namespace skylore
