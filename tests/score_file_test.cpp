// The score history file as the start-up and the game's end meet it: a file
// the player may only read still lists the players; anything but a regular
// file, and a file or folder that cannot be written, stop the game with the
// real cause and what to do about it, never with a hang.
//
// Each case runs in a child process with a time limit, so that a start-up
// that hangs on a named pipe fails the case instead of the test program.
// Run as root (which may write any file), the child becomes the user nobody.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/alt_texts.h"
#include "content/data_file_error.h"
#include "fakes.h"
#include "scores/score_history.h"
#include "shell/startup_form.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// What `body` returns, run in a child process (as nobody when `other_user`
// and the tests run as root); "hung" when it takes more than five seconds.
std::string in_child(const std::function<std::string()>& body, bool other_user) {
    // Without a pipe the result "no pipe" matches no expected outcome, so the case fails instead
    // of running.
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    // The body runs in the child, and the parent only reads what comes through the pipe, so a user
    // change or a hang stays in the child.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string result;
        // The group is dropped before the user, because a process that is no longer root cannot
        // change its group afterwards. The switch happens only under root, since other users
        // already lack the write rights these cases depend on.
        if (other_user && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            result = "cannot become nobody";
        } else {
            try {
                // A DataFileError becomes text starting "error: "; otherwise the body's own result
                // is sent.
                result = body();
            } catch (const DataFileError& e) {
                result = std::string("error: ") + e.what();
            }
        }
        // One write sends the result, and _exit then ends the child without running the test
        // program's exit handlers. A child that dies before writing yields an empty result, which
        // fails the comparison.
        [[maybe_unused]] const ssize_t written = ::write(out[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    // The parent closed its copy of the write end, so read returns 0 once the child has exited,
    // and the loop ends. The five-second limit applies to each wait for more data.
    pollfd waiting{out[0], POLLIN, 0};
    for (;;) {
        // A timeout or a poll error kills the child, throws away any partial output and returns
        // "hung".
        if (::poll(&waiting, 1, 5000) <= 0) {
            ::kill(child, SIGKILL);
            result = "hung";
            break;
        }
        char buffer[512];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.append(buffer, std::size_t(got));
    }
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

std::string small_content() {
    std::string text;
    // Thirty-eight objects in the content format. The cases expecting "started" show this is
    // enough for the start-up form to load its game data and go on to the score file.
    for (int n = 1; n <= 38; ++n) text += "Object " + std::to_string(n) + "$\r\n0101A clue.\r\n0000q?\r\n0000a.\r\n\r\n";
    return text;
}

// One picture description a line, for the 38 objects.
std::string small_picture_texts() {
    std::string text;
    for (int n = 1; n <= 38; ++n) text += "a picture\r\n";
    return text;
}

}  // namespace

TEST(ScoreFileAtStartUp, OnlyARegularFileThatCanBeReadOrMadeIsTaken) {
    struct Case {
        const char* name;
        std::function<void(TempDir&, std::string& score_file)> arrange;
        bool other_user;
        std::string outcome;  // "started, N players" or the start of an error
    };
    // Two records under two different names, so the read-only case expects 2 players.
    const std::string two_players = format_score_line({"Ada", "03-14-2000", 1, 0, 90}) +
                                    format_score_line({"Bob", "03-14-2000", 2, 0, 80});
    const Case cases[] = {
        {"missing: made empty", [](TempDir&, std::string&) {}, false, "started, 0 players"},
        {"a file the player may only read",
         [&](TempDir& dir, std::string& file) {
             // The file is made read-only and the child runs as nobody, since root could write it
             // regardless; the start-up must still list both players.
             dir.write("skylore.txt", two_players);
             ::chmod(file.c_str(), 0444);
         },
         true, "started, 2 players"},
        {"a folder", [](TempDir&, std::string& file) { std::filesystem::create_directory(file); }, false,
         "error: ${file}: the score file is not a regular file but a folder"},
        {"a named pipe", [](TempDir&, std::string& file) { ::mkfifo(file.c_str(), 0644); }, false,
         "error: ${file}: the score file is not a regular file but a named pipe"},
        {"a device", [](TempDir&, std::string& file) { std::filesystem::create_symlink("/dev/null", file); }, false,
         "error: ${file}: the score file is not a regular file but a device"},
        {"a link to nothing",
         [](TempDir& dir, std::string& file) { std::filesystem::create_symlink(dir.file("gone"), file); }, false,
         "error: ${file}: the score file is not a regular file but a link to nothing"},
        {"missing in a folder the player may not write",
         [](TempDir& dir, std::string& file) {
             // A folder nobody may write; as root the mode would not stop the file being made, so
             // this case also runs as nobody.
             std::filesystem::create_directory(dir.file("locked"));
             ::chmod(dir.file("locked").c_str(), 0555);
             // The arrange step can move the score file path, and the expected text uses the moved
             // path.
             file = dir.file("locked/skylore.txt");
         },
         true, "error: ${file}: the score file cannot be made: permission denied"},
        {"missing with its folder", [](TempDir& dir, std::string& file) { file = dir.file("gone/skylore.txt"); },
         false, "error: ${file}: the score file cannot be made: its folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so a pipe or link made by one case cannot reach the next.
        TempDir dir;
        // Content and picture texts must be present, or load would stop before the score file is
        // looked at.
        dir.write("solar4z_numb.txt", small_content());
        dir.write(alt_file_name, small_picture_texts());
        std::string score_file = dir.file("skylore.txt");
        c.arrange(dir, score_file);
        const std::string outcome = in_child(
            [&] {
                FakeServices fakes;
                AppState state;
                state.files.data_dir = dir.path();
                state.files.score_file = score_file;
                ContentDatabase content;
                StartupForm form(state, content, fakes.services);
                form.load();
                // The count comes from state.known_players, filled from the score file during
                // load.
                return "started, " + std::to_string(state.known_players.size()) + " players";
            },
            c.other_user);
        std::string expected = c.outcome;
        // Only the first "${file}" is replaced, 7 being its length. For the folder case this gives
        // "<path>: the score file is not a regular file but a folder".
        if (const auto at = expected.find("${file}"); at != std::string::npos) expected.replace(at, 7, score_file);
        EXPECT_EQ(outcome, expected);
        // For the missing-file case the parent also checks that the child's start-up left a
        // regular file behind.
        if (c.outcome == "started, 0 players") EXPECT_TRUE(std::filesystem::is_regular_file(score_file));
    }
}

TEST(ScoreFileAtGameEnd, AScoreThatCannotBeSavedIsToldWithItsCause) {
    struct Case {
        const char* name;
        std::function<void(TempDir&, const std::string& score_file)> arrange;
        bool other_user;
        std::string problem;
    };
    const Case cases[] = {
        {"a file the player may only read",
         [](TempDir& dir, const std::string& file) {
             // An existing empty file made read-only, with the append run as nobody so the
             // permission bits count.
             dir.write("skylore.txt", "");
             ::chmod(file.c_str(), 0444);
         },
         true, "this game's score cannot be saved: permission denied"},
        {"a named pipe", [](TempDir&, const std::string& file) { ::mkfifo(file.c_str(), 0644); }, false,
         "the score file is not a regular file but a named pipe"},
        {"a device", [](TempDir&, const std::string& file) { std::filesystem::create_symlink("/dev/full", file); },
         false, "the score file is not a regular file but a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string score_file = dir.file("skylore.txt");
        // For the /dev/full link a write would fail as a full disk, yet the expected text names
        // the file kind, so the kind is what gets reported.
        c.arrange(dir, score_file);
        const std::string outcome = in_child(
            [&] {
                try {
                    append_score(score_file, {"Ada", "03-14-2000", 1, 0, 90});
                } catch (const ScoreFileError& e) {
                    // The technical line and the player's message are joined by a newline. The
                    // first check sees only what(), and the next two search both parts.
                    return std::string("score file error: ") + e.what() + "\n" + e.message_for_player();
                }
                return std::string("saved");
            },
            c.other_user);
        // what() reads "<path>: <problem>", with the problem worded as the case lists it.
        EXPECT_EQ(outcome.substr(0, outcome.find('\n')), "score file error: " + score_file + ": " + c.problem);
        EXPECT_EQ(outcome.find("reinstall"), std::string::npos) << outcome;
        // The player's message must contain the advice to start Skylore again, and no part of the
        // outcome may mention a reinstall.
        EXPECT_NE(outcome.find("then start Skylore again."), std::string::npos) << outcome;
    }
}

TEST(ScoreFileAtGameEnd, TheRecordIsReadableBeforeItsSyncAndTheSyncClosesTheFile) {
    // Keeps the sync for later, as the program's worker thread may.
    struct Later : BackgroundWork {
        std::vector<std::function<void()>> kept;
        void run(std::function<void()> work) override { kept.push_back(std::move(work)); }
    };
    // Counts this process's open descriptors through /proc. The iterator's own descriptor is
    // counted in every call alike, so the differences stay exact.
    const auto open_files = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
    };
    TempDir dir;
    const std::string score_file = dir.file("skylore.txt");
    const auto before = open_files();
    Later later;
    // Two appends through the deferred path each hand one sync job to later.
    append_score(score_file, {"Ada", "03-14-2000", 1, 0, 90}, later);
    append_score(score_file, {"Ada", "03-14-2000", 1, 0, 95}, later);
    ASSERT_EQ(later.kept.size(), 2u);
    // Both records read back though no sync has run, so the line is written before the sync, not
    // by it.
    const ScoreHistory history = read_scores(score_file);
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[1].score, 95);
    // Each append keeps its file open until its sync job runs: two descriptors here.
    EXPECT_EQ(open_files(), before + 2);
    for (auto& work : later.kept) work();
    // Running the kept jobs closes both, returning to the count from before.
    EXPECT_EQ(open_files(), before);
}

TEST(ScoreFileError, NamesTheCauseAndWhatToDoNeverAReinstall) {
    struct Case {
        int error_number;
        const char* cause;
        const char* advice;
    };
    // EACCES and EPERM share one wording, as do ENOSPC and EDQUOT. EMFILE has no wording of its
    // own and shows the system's message for that error.
    const Case cases[] = {
        {EACCES, "permission denied", "let you write to this file and its folder"},
        {EPERM, "permission denied", "let you write to this file and its folder"},
        {ENOSPC, "the disk is full", "Make room on the disk"},
        {EDQUOT, "the disk is full", "Make room on the disk"},
        {EROFS, "the disk can only be read", "make the disk writable"},
        {EISDIR, "it is a folder, not a file", "Move the folder out of the way"},
        {ENOENT, "its folder does not exist", "Make the folder"},
        {EIO, "the disk reported an error", "Have the disk checked"},
        {EMFILE, "Too many open files", "Check the file and its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        // The path, the action and the error number make what() read "<path>: <action>: <cause>".
        const ScoreFileError e = score_file_error("/home/ada/skylore.txt", "this game's score cannot be saved",
                                                  c.error_number);
        EXPECT_EQ(std::string(e.what()),
                  std::string("/home/ada/skylore.txt: this game's score cannot be saved: ") + c.cause);
        const std::string message = e.message_for_player();
        // rfind from position 0 returning 0 means the message begins with that heading and then
        // the path.
        EXPECT_EQ(message.rfind("Skylore cannot keep the score history:\n\n/home/ada/skylore.txt: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.advice), std::string::npos) << message;
        // Score-file problems never ask for a reinstall, unlike the damaged-data message checked
        // below.
        EXPECT_EQ(message.find("reinstall"), std::string::npos) << message;
    }
    // Damaged game data still asks for the file back.
    EXPECT_NE(DataFileError("a7.txt", "the file is missing").message_for_player().find("reinstall"),
              std::string::npos);
}
