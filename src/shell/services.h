#pragma once
#include <functional>
#include <string>
#include <vector>

// The few things the screens need from the desktop, behind small interfaces:
// the Qt bindings live in the views, the tests bind fakes.
namespace skylore {

class Clock {
public:
    virtual ~Clock() = default;
    virtual float seconds_since_midnight() = 0;
    // Today's date as MM-DD-YYYY.
    virtual std::string today() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(double value) = 0;
    // The next uniform number in [0, 1).
    virtual double next() = 0;
};

// A uniform whole number from 1 to n.
int draw(Random& random, int n);

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts a wave file found by bare name and returns at once; a new sound
    // replaces the one playing; a missing file stays silent.
    virtual void play(const std::string& file) = 0;
    // The platform's warning beep.
    virtual void beep() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual void print_line(const std::string& text) = 0;
    virtual void print_empty_line() = 0;
    // Sends the page; returns a short note for the player when the page went
    // somewhere other than a printer (empty otherwise).
    virtual std::string end_document() = 0;
};

enum class MessageButtons { ok, yes_no };
enum class MessageIcon { none, exclamation, question, information, critical };
enum class MessageAnswer { ok, yes, no };

struct Message {
    std::string text;  // lines joined by single line breaks
    std::string title;
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    MessageAnswer default_answer = MessageAnswer::ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; returns the button chosen.
    virtual MessageAnswer show(const Message& message) = 0;
};

class Display {
public:
    virtual ~Display() = default;
    virtual int screen_width_twips() = 0;
    virtual int screen_height_twips() = 0;
    // Dots per inch of the desktop's logical coordinates: 96 at small fonts,
    // more when the desktop is set to larger text. A high-density display
    // whose pixels are doubled for sharpness keeps 96.
    virtual double logical_dpi() = 0;
};

enum class ScreenId {
    startup,
    sign_in,
    welcome,
    board3,
    board6,
    iq_test,
    study,
    score_summary,
    goodbye,
    help,
    about,
};

class Navigator {
public:
    virtual ~Navigator() = default;
    // Closes the current main screen, running its close handler; false when
    // the handler kept it open.
    virtual bool close_current() = 0;
    // Opens a screen: runs its load step and shows it. The help screen and
    // the about box open beside the current screen.
    virtual void open(ScreenId screen) = 0;
    // Ends the program at once, closing every window without questions.
    virtual void quit() = 0;
};

// Work that need not hold up the screens: the score file's sync to the disk,
// which can take long on a busy or a network disk. An exception the work
// throws reaches the screens' thread as if an event there had thrown it.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    virtual void run(std::function<void()> work) = 0;
};

// Runs the work at once, on the caller's thread.
BackgroundWork& work_at_once();

struct Services {
    Clock& clock;
    Random& random;
    SoundPlayer& sound;
    Printer& printer;
    MessageBoxes& messages;
    Display& display;
    Navigator& navigator;
    BackgroundWork& background = work_at_once();
};

// Production clock and generator; they need nothing from Qt.
class SystemClock : public Clock {
public:
    float seconds_since_midnight() override;
    std::string today() override;
};

class SeededRandom : public Random {
public:
    void seed(double value) override;
    double next() override;

private:
    unsigned long long state_ = 0x9e3779b97f4a7c15ULL;
};

}  // namespace skylore
