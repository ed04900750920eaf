// Where the game finds its data and keeps its scores: as built and run in its
// data folder, installed under a prefix, and without any data at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "fakes.h"
#include "shell/file_locations.h"

using namespace skylore;

namespace {

// Describes a fake place to run from: the working folder, the executable's folder, the environment
// variables and the set of files that exist. It also holds the data_dir and score_file expected
// for that place.
struct Case {
    const char* what;
    std::string working_dir;
    std::string executable_dir;
    std::map<std::string, std::string> environment;
    std::set<std::string> files;
    std::string data_dir;
    std::string score_file;
};

// The lambdas capture c by reference, so the returned RunPlace may only be used while the Case is
// alive.
RunPlace place_of(const Case& c) {
    RunPlace place;
    place.working_dir = c.working_dir;
    place.executable_dir = c.executable_dir;
    place.environment = [&c](const std::string& name) {
        const auto it = c.environment.find(name);
        // An unset variable reads as an empty string, so these fakes cannot tell "unset" apart
        // from "empty".
        return it == c.environment.end() ? std::string() : it->second;
    };
    place.file_exists = [&c](const std::string& path) { return c.files.count(path) > 0; };
    return place;
}

// This is the content file of an install under /opt/sky: the executable's folder is bin, and the
// data sits beside it in share/skylore.
const std::string installed_content = "/opt/sky/share/skylore/solar4z_numb.txt";
const std::map<std::string, std::string> ann = {{"HOME", "/home/ann"}};

}  // namespace

// The cases show the order of checks. A content file in the working folder wins, and then both
// paths are bare names relative to it. Next comes share/skylore beside the executable's bin.
// Scores go under an absolute XDG_DATA_HOME, otherwise under HOME/.local/share, otherwise a bare
// name.
TEST(FileLocations, FollowTheContentFileAndThePlayersDataDirectory) {
    const Case cases[] = {
        {"a folder holding the content file keeps everything there, by bare name", "/src/data", "/opt/sky/bin",
         {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/x"}}, {"/src/data/solar4z_numb.txt", installed_content}, "",
         "skylore.txt"},
        {"installed: data beside bin, scores under XDG_DATA_HOME", "/home/ann", "/opt/sky/bin",
         {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/x/data"}}, {installed_content}, "/opt/sky/share/skylore",
         "/x/data/skylore/skylore.txt"},
        {"installed: scores under ~/.local/share by default", "/", "/opt/sky/bin", ann, {installed_content},
         "/opt/sky/share/skylore", "/home/ann/.local/share/skylore/skylore.txt"},
        {"a relative XDG_DATA_HOME is ignored", "/", "/opt/sky/bin/", {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "x"}},
         {installed_content}, "/opt/sky/share/skylore", "/home/ann/.local/share/skylore/skylore.txt"},
        {"installed without any home: scores where the game started", "/tmp", "/opt/sky/bin", {}, {installed_content},
         "/opt/sky/share/skylore", "skylore.txt"},
        {"no content anywhere: as built, so the start-up names the missing file", "/home/ann", "/opt/sky/bin", ann,
         {}, "", "skylore.txt"},
        {"an unknown executable folder: as built", "/home/ann", "", ann, {installed_content}, "", "skylore.txt"},
    };
    for (const Case& c : cases) {
        const FileLocations files = choose_file_locations(place_of(c));
        EXPECT_EQ(files.data_dir, c.data_dir) << c.what;
        EXPECT_EQ(files.score_file, c.score_file) << c.what;
    }
}

// Runs locate_files against the real file system and a real environment variable, and checks that
// it creates the score folder.
TEST(FileLocations, TheInstalledGameMakesThePlayersScoreFolder) {
    const fakes::TempDir prefix;
    std::filesystem::create_directories(prefix.file("bin"));
    std::filesystem::create_directories(prefix.file("share/skylore"));
    prefix.write("share/skylore/solar4z_numb.txt", "");
    const char* old = std::getenv("XDG_DATA_HOME");
    // The old value is copied now because the pointer from getenv may not stay valid after setenv.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", prefix.file("home/data").c_str(), 1);

    const FileLocations files = locate_files(prefix.file("bin"));

    // The variable is put back before any check runs, so a failing expectation cannot leave the
    // process environment changed.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(files.data_dir, prefix.file("share/skylore"));
    EXPECT_EQ(files.score_file, prefix.file("home/data/skylore/skylore.txt"));
    const auto made = std::filesystem::status(prefix.file("home/data/skylore"));
    EXPECT_EQ(made.type(), std::filesystem::file_type::directory);
    // The permission bits are masked to owner, group and others, and they must be exactly read,
    // write and execute for the owner.
    EXPECT_EQ(made.permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}
