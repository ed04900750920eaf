#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/content_database.h"
#include "content/essay.h"
#include "shell/app_state.h"
#include "shell/controls.h"
#include "shell/menu_bar.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// Level S: one object at a time, its name, picture and essay with every clue
// in bold, walking the objects of the chosen subject in number order. The
// screen is closed and opened again for each essay; `rounds_played` counts
// the essays shown.
class SolarezStudy : public Screen {
public:
    // A control as the screen shows it, in pixels of the drawing area.
    struct Control {
        std::string caption;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        bool visible = false;
        bool clickable = false;  // shows the hand cursor
    };

    SolarezStudy(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds);

    // Throws DataFileError when the essay of the object is missing.
    void load() override;
    bool close_requested() override;

    void on_play_again();  // "Next Essay", or "Review Again" after the last essay
    void on_play_first_level();
    void on_print_essay();

    // The number of essays of a subject (0: every object).
    static int essay_total_of(int subject);
    // The object shown as the n-th essay of a subject; 0 when there is none.
    int object_of_essay(int subject, int n) const;

    MenuBar menu;

    int essay_total = 0;
    int study_object = 0;
    EssayText essay;
    std::vector<ClueRange> bold_ranges;  // every ordinary clue of the object
    int caret_offset = 0;
    int essay_wrap_width = 0;            // lines wrap this many pixels into the box
    Rgb essay_background = colours::white;  // the frame's fill, under the white screen

    std::string window_title;
    Control Print_essay_command;
    Control play_again_command;
    Control play_first_level_command;
    Control Shape1;         // the frame around name, picture and essay
    // Name and picture show the no-drop cursor: they do not react to clicks.
    Control capsule_title;  // the object's name
    double capsule_title_points = 9;
    Control Image1;         // the object's picture
    std::string picture_file;
    Control fact_list_rich;  // the essay box
    std::string game_level_label = "Level S";
    Control Problem_number_label;

    static constexpr const char* next_caption = "Next Essay";
    static constexpr const char* review_caption = "Review Again";
    static constexpr const char* first_level_caption = "Play First Game Level";
    static constexpr const char* print_caption = "Print Essay";
    static constexpr const char* bold_note = "Note - Clues in the game appear in ";
    static constexpr const char* bold_note_end = "bold.";

private:
    void lay_out();
    void show_next();
    void start_over();

    AppState& state_;
    const ContentDatabase& content_;
    Services& services_;
    SoundEffects& sounds_;
};

}  // namespace skylore
