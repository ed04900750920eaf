#pragma once
// Test doubles for the services: a clock the test sets, scripted random
// draws, recorders of sounds, printed lines, messages and screen moves.
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "shell/screen.h"
#include "shell/services.h"

namespace skylore::fakes {

class FakeClock : public Clock {
public:
    float now = 36000.0f;
    std::string date = "03-14-2000";
    float seconds_since_midnight() override { return now; }
    std::string today() override { return date; }
};

// Hands out the queued numbers first, then a fixed fallback.
class ScriptedRandom : public Random {
public:
    std::deque<double> queue;
    double fallback = 0.0;
    std::vector<double> seeds;
    void seed(double value) override { seeds.push_back(value); }
    double next() override {
        if (queue.empty()) return fallback;
        const double v = queue.front();
        queue.pop_front();
        return v;
    }
    // Queues the number that makes draw(random, n) give `value`.
    void queue_draw(int value, int n) { queue.push_back((value - 0.5) / n); }
};

class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    int beeps = 0;
    void play(const std::string& file) override { played.push_back(file); }
    void beep() override { ++beeps; }
};

class RecordingPrinter : public Printer {
public:
    std::vector<std::string> lines;
    int documents = 0;
    void print_line(const std::string& text) override { lines.push_back(text); }
    void print_empty_line() override { lines.emplace_back(); }
    std::string end_document() override {
        ++documents;
        return {};
    }
};

class ScriptedMessages : public MessageBoxes {
public:
    std::vector<Message> shown;
    std::deque<MessageAnswer> answers;  // Yes/No answers in order; default Yes
    MessageAnswer show(const Message& message) override {
        shown.push_back(message);
        if (message.buttons == MessageButtons::ok) return MessageAnswer::ok;
        if (answers.empty()) return MessageAnswer::yes;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeDisplay : public Display {
public:
    int width_twips = 12000;
    int height_twips = 9000;
    double dpi = 96;
    int screen_width_twips() override { return width_twips; }
    int screen_height_twips() override { return height_twips; }
    double logical_dpi() override { return dpi; }
};

// Records the screens opened and closed; runs the close handler of the
// screen registered as current, as the real host does.
class RecordingNavigator : public Navigator {
public:
    std::vector<ScreenId> opened;
    int closes = 0;
    int refused_closes = 0;
    bool quitted = false;
    Screen* current = nullptr;
    bool close_current() override {
        if (current && !current->close_requested()) {
            ++refused_closes;
            return false;
        }
        ++closes;
        return true;
    }
    void open(ScreenId id) override { opened.push_back(id); }
    void quit() override { quitted = true; }
};

// Every service faked, with the draws scripted (FakeServices) or from a
// seeded generator (SeededServices).
template <class Draws>
struct ServicesOf {
    FakeClock clock;
    Draws random;
    RecordingSound sound;
    RecordingPrinter printer;
    ScriptedMessages messages;
    FakeDisplay display;
    RecordingNavigator navigator;
    Services services{clock, random, sound, printer, messages, display, navigator};
};
using FakeServices = ServicesOf<ScriptedRandom>;
using SeededServices = ServicesOf<SeededRandom>;

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("skylore_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

}  // namespace skylore::fakes
