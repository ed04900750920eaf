#include "shell/file_locations.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "content/content_database.h"

// The installed data relative to the installed program; the build passes the
// real relation when the install folders are not the usual bin and share.
#ifndef SKYLORE_DATA_FROM_BIN
#define SKYLORE_DATA_FROM_BIN "../share/skylore"
#endif

namespace skylore {

namespace fs = std::filesystem;

namespace {

std::string joined(const std::string& dir, const std::string& name) {
    return (fs::path(dir) / name).lexically_normal().string();
}

std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The XDG base directory rules: a relative XDG_DATA_HOME is to be ignored.
std::string player_data_home(const RunPlace& place) {
    const std::string xdg = place.environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    const std::string home = place.environment("HOME");
    if (!home.empty()) return joined(home, ".local/share");
    return "";
}

}  // namespace

FileLocations choose_file_locations(const RunPlace& place) {
    const FileLocations as_built{};
    if (place.file_exists(joined(place.working_dir, content_file_name))) return as_built;
    if (place.executable_dir.empty()) return as_built;

    const std::string installed = without_trailing_slash(joined(place.executable_dir, SKYLORE_DATA_FROM_BIN));
    if (!place.file_exists(joined(installed, content_file_name))) return as_built;

    FileLocations files;
    files.data_dir = installed;
    const std::string home = player_data_home(place);
    // Without any home the scores can only go where the game was started.
    files.score_file = home.empty() ? as_built.score_file : joined(home, "skylore/" + as_built.score_file);
    return files;
}

RunPlace this_run_place(const std::string& executable_dir) {
    std::error_code error;
    RunPlace place;
    place.working_dir = fs::current_path(error).string();
    place.executable_dir = executable_dir;
    place.environment = [](const std::string& name) {
        const char* value = std::getenv(name.c_str());
        return std::string(value ? value : "");
    };
    place.file_exists = [](const std::string& path) {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored);
    };
    return place;
}

FileLocations locate_files(const std::string& executable_dir) {
    std::error_code error;
    FileLocations files = choose_file_locations(this_run_place(executable_dir));

    // Directories the game makes for the player's data are the player's
    // alone. A directory that cannot be made is reported by the start-up,
    // which names the score file it cannot create.
    fs::path made;
    for (const fs::path& part : fs::path(files.score_file).parent_path()) {
        made /= part;
        if (fs::exists(made, error)) continue;
        if (!fs::create_directory(made, error)) break;
        fs::permissions(made, fs::perms::owner_all, error);
    }
    return files;
}

}  // namespace skylore
