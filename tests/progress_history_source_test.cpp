// Where the teacher's view finds the score history (where the game keeps
// it), and how it opens it: read-only, never creating or changing anything,
// with a message a teacher can act on when it cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "fakes.h"
#include "progress/history_source.h"

using namespace skylore;
using namespace skylore::progress;
using skylore::fakes::TempDir;

// RunPlace replaces the disk and the environment, so the lookup is tested on paths alone. When the
// game's content file is in the working folder, the history sits beside it. When only the
// installed content exists, beside the executable's bin folder under share/skylore, the history
// goes under HOME. Otherwise it is in the working folder.
TEST(ProgressHistorySource, TheGamesOwnScoreFile) {
    struct Case {
        const char* what;
        std::string working_dir;
        std::set<std::string> files;
        std::string expected;
    };
    const std::string installed_content = "/opt/sky/share/skylore/solar4z_numb.txt";
    const Case cases[] = {
        {"started in the game's data folder", "/src/data", {"/src/data/solar4z_numb.txt", installed_content},
         "/src/data/skylore.txt"},
        {"installed", "/home/ann/Desktop", {installed_content}, "/home/ann/.local/share/skylore/skylore.txt"},
        {"neither: the working folder", "/home/ann", {}, "/home/ann/skylore.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPlace place;
        place.working_dir = c.working_dir;
        place.executable_dir = "/opt/sky/bin";
        // Only HOME has a value; every other variable reads as empty.
        place.environment = [](const std::string& name) { return name == "HOME" ? std::string("/home/ann") : ""; };
        place.file_exists = [&c](const std::string& path) { return c.files.count(path) > 0; };
        EXPECT_EQ(game_history_path(place), c.expected);
    }
}

// The file is made read-only and its write time taken, so any write or touch during loading would
// show in the later checks.
TEST(ProgressHistorySource, ReadOnlyWithAClearMessageWhenItCannotBeRead) {
    TempDir dir;
    const std::string bytes = "\"Ann\",\"03-14-2025\",1,0,90\r\nnot a record\r\n";
    dir.write("skylore.txt", bytes);
    ::chmod(dir.file("skylore.txt").c_str(), 0444);
    const auto written = std::filesystem::last_write_time(dir.file("skylore.txt"));

    // One good record and one damaged line, with no problem reported.
    const LoadedHistory loaded = load_history(dir.file("skylore.txt"));
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.history.records.size(), 1u);
    EXPECT_EQ(loaded.history.damaged_lines, 1);
    EXPECT_EQ(dir.read("skylore.txt"), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("skylore.txt")), written);

    struct Case {
        const char* what;
        std::string path;
        const char* says;
    };
    // A named pipe: opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder"));
    const Case cases[] = {
        {"a missing file", dir.file("none/skylore.txt"), "There is no score history at "},
        {"a folder", dir.file("folder"), " is a folder, not a score history"},
        // Reading a pipe would wait for a writer for ever.
        {"a pipe", dir.file("pipe"), " is not an ordinary file, not a score history"},
    };
    // Each message must name both the cause and the path, so the teacher knows which file to look
    // at.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedHistory failed = load_history(c.path);
        EXPECT_NE(failed.problem.find(c.says), std::string::npos) << failed.problem;
        EXPECT_NE(failed.problem.find(c.path), std::string::npos) << failed.problem;
        EXPECT_TRUE(failed.history.records.empty());
    }
    // Loading from a missing folder must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));  // nothing is created

    // Without the right to read (root may read anything, so only as a user).
    if (::geteuid() != 0) {
        // Mode 0 removes every permission, so the open fails. The message then carries the
        // system's error text.
        dir.write("locked.txt", bytes);
        ::chmod(dir.file("locked.txt").c_str(), 0);
        const LoadedHistory locked = load_history(dir.file("locked.txt"));
        EXPECT_NE(locked.problem.find("cannot be read: Permission denied"), std::string::npos) << locked.problem;
    }
}
