#pragma once
#include <string>

#include "content/content_database.h"
#include "shell/app_state.h"
#include "shell/screen.h"
#include "shell/services.h"

namespace skylore {

// Makes sure the score history file exists, without opening it for writing:
// the start-up only reads it, and a file the player may not write still
// lists the players. A missing file is made empty. Throws ScoreFileError
// when the file is no regular file (a named pipe would hold the start-up
// for ever), cannot be read, or cannot be made.
void prepare_score_file(const std::string& path);

// The splash: checks the display, loads the content and the known players,
// then hands over to the sign-in screen on its third one-second tick.
class StartupForm : public Screen {
public:
    StartupForm(AppState& state, ContentDatabase& content, Services& services)
        : state_(state), content_(content), services_(services) {}

    // Throws DataFileError when the content file is missing or damaged.
    void load() override;
    void on_timer1();

    // False when the player chose to end the program at a display question.
    bool carrying_on() const { return carrying_on_; }

    int splash_ticks = 0;
    std::string diagnostic_line;  // written on the splash while it is hidden

    static const char* const resolution_message;
    static const char* const font_message;
    static constexpr const char* font_test_text = "test font length";
    // Its width in pixels in the default dialog font at small fonts (96 dpi).
    static constexpr int font_test_small_fonts_width = 67;
    // The width it takes on a desktop of this logical dpi, a whole number of
    // pixels as a label sized to its text takes.
    static int font_test_width(double logical_dpi);

private:
    bool display_question(const char* text);

    AppState& state_;
    ContentDatabase& content_;
    Services& services_;
    bool carrying_on_ = true;
};

}  // namespace skylore
