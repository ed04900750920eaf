/*
 * Logic of the study screen. load() sets the window title and the essay count of the current
 * subject, hides the buttons, then calls show_next. show_next advances rounds_played and fills in
 * the essay, its clue ranges, the name, the picture file and the captions, all read by the view.
 * Next Essay reopens the study screen with the counter kept. Review Again first sets the counter
 * and the used objects back to zero, and the first-level button does the same before moving to
 * level 1.
 */
#include "study/solarez_study.h"

#include "shell/printing.h"
#include "shell/screen_flow.h"

namespace skylore {

SolarezStudy::SolarezStudy(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds)
    : menu(MenuScreen::study, state, services), state_(state), content_(content), services_(services), sounds_(sounds) {
    // The fields run caption, left, top, width, height, visible, clickable. Print is visible from
    // the start; the other two stay hidden until show_next.
    Print_essay_command = {print_caption, 40, 3, 111, 23, true, false};
    play_again_command = {"", 330, 3, 111, 23, false, true};
    play_first_level_command = {first_level_caption, 528, 3, 177, 23, false, true};
    lay_out();
}

int SolarezStudy::essay_total_of(int subject) {
    // Index 0 is "every object" and holds objects_in_game. Any subject outside 1..subjects_in_game
    // falls back to it; subject 3, for example, has 9 essays.
    constexpr int totals[] = {objects_in_game, 9, 7, 9, 6, 7};
    return subject >= 1 && subject <= subjects_in_game ? totals[subject] : totals[0];
}

int SolarezStudy::object_of_essay(int subject, int n) const {
    // With no single subject, the n-th essay is simply object n. Otherwise objects are scanned in
    // number order up to the smaller of object_total and max_objects, and the n-th one in the
    // subject is returned. If subject 2 held objects 4, 9 and 15, n = 2 would give 9.
    if (subject < 1 || subject > subjects_in_game) return n;
    int seen = 0;
    for (int object = 1; object <= content_.object_total && object <= max_objects; ++object)
        if (content_.object_subject[std::size_t(object)] == subject && ++seen == n) return object;
    return 0;
}

void SolarezStudy::lay_out() {
    // The frame is 5.15 picture widths wide; name, picture and essay hang from its middle.
    const double frame_width = 5.15 * 143;
    Shape1 = {"", 20, 50, frame_width, 528, true, false};
    // The frame is 736.45 wide, so its middle is 20 + 368.225 = 388.225; the 100-wide picture
    // starts 50 left of that, at 338.225.
    const double picture_left = Shape1.left + frame_width / 2 - 50;
    Image1.left = picture_left;
    Image1.top = 78;
    Image1.width = 100;
    Image1.height = 100;
    Image1.clickable = false;
    capsule_title.left = picture_left - 10;
    capsule_title.top = 50;
    // 119.9 wide from 328.225, so the name box is centred on the frame's middle, about as the
    // picture is.
    capsule_title.width = 143 - 23.1;
    capsule_title.height = Image1.top - capsule_title.top;  // room for a long name to wrap
    capsule_title.clickable = false;
    fact_list_rich.left = 28;
    fact_list_rich.top = Image1.top + Image1.height + 10;
    fact_list_rich.width = frame_width - 8;
    fact_list_rich.height = 300;
    // int(728.45) - 20 = 708 pixels.
    essay_wrap_width = int(fact_list_rich.width) - 20;
    // Inside the status strip along the bottom.
    Problem_number_label.left = 96;
    Problem_number_label.top = 3;
}

void SolarezStudy::load() {
    state_.leaving_screen = false;
    menu.refresh_checks();
    const int subject = state_.current_subject;
    // A subject outside 0..subjects_in_game takes title 0, matching the essay-count fallback.
    state_.subject_title = subject_titles[std::size_t(subject >= 0 && subject <= subjects_in_game ? subject : 0)];
    window_title = std::string(" Skylore ") + "           Level S Study           " + state_.subject_title;

    essay_total = essay_total_of(subject);
    // The essay box and the two moving buttons are hidden and cleared here; show_next makes them
    // visible again with fresh captions.
    fact_list_rich.visible = false;
    lay_out();
    play_again_command.caption.clear();
    play_again_command.visible = false;
    play_first_level_command.visible = false;
    show_next();
}

void SolarezStudy::show_next() {
    // The counter is incremented before use, so a fresh start at 0 shows essay 1. With 7 essays
    // and a counter of 7, n becomes 8 and is reset to 1.
    int n = ++state_.rounds_played;
    // Arriving with a counter past the subject's end (or a broken one) starts it over.
    if (n < 1 || n > essay_total) n = state_.rounds_played = 1;
    Problem_number_label.caption = "Essay " + std::to_string(n) + " of " + std::to_string(essay_total);
    Problem_number_label.visible = true;

    study_object = object_of_essay(state_.current_subject, n);
    essay = load_essay(study_object, state_.files.data_dir);
    bold_ranges.clear();
    const int clues = content_.clue_count[std::size_t(study_object)];
    // One bold range per clue of the object, found in the essay by the clue's paragraph and
    // sentence numbers.
    for (int j = 1; j <= clues; ++j)
        bold_ranges.push_back(
            clue_range(essay, content_.clue_paragraph(j, study_object), content_.clue_sentence(j, study_object)));
    caret_offset = 0;
    fact_list_rich.visible = true;

    const std::string& name = content_.object_name[std::size_t(study_object)];
    capsule_title.caption = name;
    // Names longer than 16 characters drop to 8 points.
    capsule_title_points = name.size() > 16 ? 8 : 9;
    capsule_title.visible = true;

    // Named from the object number: object 12 gives "zsolar12.BMP".
    picture_file = "zsolar" + std::to_string(study_object) + ".BMP";
    Image1.visible = true;

    // On the last essay the button reads Review Again and the first-level button appears; on any
    // other essay it reads Next Essay.
    const bool last = n == essay_total;
    play_again_command.caption = last ? review_caption : next_caption;
    play_again_command.visible = true;
    play_first_level_command.visible = last;
}

void SolarezStudy::start_over() {
    state_.rounds_played = 0;
    state_.object_used.fill(0);
}

void SolarezStudy::on_play_again() {
    // Only Review Again resets the counter, so the reopened screen shows essay 1; Next Essay keeps
    // it, and the reopened screen moves on by one.
    if (play_again_command.caption == review_caption) start_over();
    play_again_command.caption.clear();
    move_to(ScreenId::study, state_, services_.navigator);
}

void SolarezStudy::on_play_first_level() {
    start_over();
    play_again_command.caption.clear();
    // Counter and used objects are cleared first, so level 1 begins with none marked as used.
    state_.current_level = 1;
    move_to_level(state_.current_level, state_, services_.navigator);
}

// Prints the object's name with the essay's raw text, not the display text the box shows.
void SolarezStudy::on_print_essay() { print_page(services_, capsule_title.caption, essay.raw_text); }

bool SolarezStudy::close_requested() { return confirm_close(state_, services_); }

}  // namespace skylore
