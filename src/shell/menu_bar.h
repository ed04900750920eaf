#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "shell/services.h"

namespace skylore {

// The captions of one menu, each with an access key marked by "&" (a "&"
// of the caption itself doubled): the first letter or digit of a word that no
// caption before it took, else any other of its letters; none when all are taken.
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions);

// The View menu's zoom, in percent of the screens' design size: from 100 up
// to what fits the screen, by these steps.
constexpr std::array<int, 9> zoom_steps = {100, 125, 150, 175, 200, 250, 300, 350, 400};
// Zoom In: the next step, but never past `largest` (what fits the screen).
int zoom_in_step(int current, int largest);
// Zoom Out: the step below, never below 100.
int zoom_out_step(int current);
// The largest zoom at which a drawing area of the design size fits the room
// (the screen less what does not grow with the zoom); never below 100.
int fitting_zoom(int room_width, int room_height, int design_width, int design_height);

// The screens that carry the menu bar (Level, Subject, Settings > Sound, Help, Exit).
enum class MenuScreen { board3, board6, iq_test, study, score_summary };

// The menu bar's logic, the same on every screen that has it: the captions,
// the check marks, and what each entry does.
class MenuBar {
public:
    // `clear_running_scores` empties the scores of the screen being left, so
    // that its next opening starts a new game.
    MenuBar(MenuScreen screen, AppState& state, Services& services, std::function<void()> clear_running_scores = {})
        : screen_(screen), state_(state), services_(services), clear_running_scores_(std::move(clear_running_scores)) {}

    std::array<std::string, 9> level_captions() const;
    const char* subject_menu_title() const;
    static std::array<std::string, 6> subject_captions();
    static constexpr std::array<const char*, 4> help_captions = {"Game Instructions", "Game Features",
                                                                 "Game Scoring", "IQ Test"};
    // The help topic of each Help entry, in the menu's order.
    static constexpr std::array<int, 4> help_topics = {0, 2, 1, 3};

    // Sets the check marks from the shared state (each load step does this).
    void refresh_checks();

    void on_level(int entry);
    void on_subject(int entry);
    void on_sound(bool on);
    void on_help(int entry);
    void on_about();
    void on_exit();

    int checked_level_entry = 0;
    int checked_subject_entry = 0;
    bool sound_checked_on = true;

private:
    void start_over();

    MenuScreen screen_;
    AppState& state_;
    Services& services_;
    std::function<void()> clear_running_scores_;
};

}  // namespace skylore
