#pragma once
#include <QObject>
#include <QSoundEffect>
#include <map>
#include <memory>

#include "shell/services.h"

namespace skylore {

// Plays each wave file through one QSoundEffect kept per file; starting a
// sound stops the one playing. A missing or unplayable file stays silent.
class QtSoundPlayer : public SoundPlayer {
public:
    void play(const std::string& file) override;
    void beep() override;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const Message& message) override;
};

class QtDisplay : public Display {
public:
    int screen_width_twips() override;
    int screen_height_twips() override;
    double logical_dpi() override;
};

// Prints to the default printer without a dialog; with no printer set up,
// writes the page to a PDF file in the working directory instead.
class QtPrinter : public Printer {
public:
    void print_line(const std::string& text) override;
    void print_empty_line() override;
    std::string end_document() override;

private:
    std::vector<std::string> lines_;
};

// Maps the typefaces the screens name onto the fonts installed with the game.
void install_font_substitutions();

}  // namespace skylore
