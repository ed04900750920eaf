#pragma once
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/services.h"

namespace skylore {

// Plays the wave files through the sound module (see shell/modules/), loaded
// on the first sound or by preload(): the program starts without the sound
// libraries. Starting a sound returns at once and stops the one playing; a
// missing or unplayable file, no audio device or no module stays silent.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const std::string& file) override;
    void beep() override;
    // Loads the module and readies the audio device, so that the first
    // sound is not late; done once the first window has been drawn.
    void preload();

private:
    SoundPlayer* player();
    std::unique_ptr<SoundPlayer> player_;
    bool loaded_ = false;
    QPointer<QObject> guard_;  // waits for the first window to show
};

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const Message& message) override;
};

// Runs the work on a thread of its own, one piece after another; an
// exception a piece throws is thrown again on the screens' thread, as the
// next event there. Waits for the pieces still running when it goes.
class QtBackgroundWork : public BackgroundWork {
public:
    QtBackgroundWork();
    ~QtBackgroundWork() override;
    void run(std::function<void()> work) override;

private:
    QThreadPool pool_;
};

class QtDisplay : public Display {
public:
    int screen_width_twips() override;
    int screen_height_twips() override;
    double logical_dpi() override;
};

// Prints to the default printer without a dialog; with no printer set up,
// writes the page to a PDF file in the working directory instead. The
// printing libraries come with the printing module, loaded on the first page.
class QtPrinter : public Printer {
public:
    void print_line(const std::string& text) override;
    void print_empty_line() override;
    std::string end_document() override;

private:
    std::vector<std::string> lines_;
};

// Runs `then` once, just after the program's first window has been put on
// screen and drawn: work that can wait until the splash shows.
void after_first_window(std::function<void()> then);

// Maps the typefaces the screens name onto the fonts installed with the game.
void install_font_substitutions();

}  // namespace skylore
