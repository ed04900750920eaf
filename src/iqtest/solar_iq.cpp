#include "iqtest/solar_iq.h"

#include <algorithm>

#include "content/data_file_error.h"
#include "scores/score_history.h"
#include "shell/screen_flow.h"

namespace skylore {

namespace {

// Card origins of the 3 x 3 grid: card i sits in row i / 3 and column i % 3.
constexpr std::array<int, 3> column_left = {100, 220, 340};
constexpr std::array<int, 3> row_top = {100, 230, 360};

// Long names drop to a smaller type so they stay on their 84-pixel strip.
// Names start at 8 points and shrink to fit their card (see the view); the
// few too long for one line at 7 points wrap at 6 points.
double name_font_size(const std::string&) { return 8; }

std::string picture_of(int object) { return "zsolar" + std::to_string(object) + ".BMP"; }

// A control at its place; a font size of 0 keeps the view's own font.
Control control_at(int left, int top, int width, int height, double font_size = 0) {
    Control c;
    c.place(left, top, width, height);
    c.clickable = false;
    c.font_size = font_size;
    return c;
}

}  // namespace

SolarIq::SolarIq(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds)
    : menu(MenuScreen::iq_test, state, services,
           [this] {
               game_total_score = 0;
               question_number = 0;
           }),
      state_(state),
      content_(content),
      services_(services),
      sounds_(sounds) {
    question_label = control_at(100, 36, 569, 65, 12);
    fact_list_rich = control_at(328, 72, 425, 409, 8.5);
    continue_command = control_at(20, 440, 100, 23, 12);
    correct_circle_shape = control_at(0, 0, 145, 161);
    big_red_x = control_at(0, 0, 109, 127);
    // Its place in the layout lies below the drawing area; under the circled
    // answer it is seen, beside the card it praises and clear of the essay.
    reward = control_at(76, 256, 0, 0, 9.75);
    // The status labels stand inside the strip, placed from its corner.
    game_level_label = control_at(10, 3, 0, 0, 12);
    game_level_label.text = " IQ Level";
    game_level_label.visible = true;
    problem_number_label = control_at(96, 3, 0, 0, 12);
    total_game_score_label = control_at(652, 3, 0, 0, 12);
    total_game_score_label.visible = true;
}

void SolarIq::place_card(int i, int shift_left) {
    const int left = column_left[std::size_t(i % 3)] - shift_left;
    const int top = row_top[std::size_t(i / 3)];
    card_border_shape[std::size_t(i)].place(left + 4, top + 4, 92, 111);
    capsule_title[std::size_t(i)].place(left + 8, top + 8, 84, 19);
    image1[std::size_t(i)].place(left + 8, top + 27, 84, 84);
}

void SolarIq::put_on_card(int i, int object, double font_size) {
    capsule_title[std::size_t(i)].text = content_.object_name[std::size_t(object)];
    capsule_title[std::size_t(i)].font_size = font_size;
    capsule_title[std::size_t(i)].fit_width = true;
    image1[std::size_t(i)].text = picture_of(object);
}

void SolarIq::show_card(int i, bool shown) {
    card_border_shape[std::size_t(i)].visible = shown;
    capsule_title[std::size_t(i)].visible = shown;
    image1[std::size_t(i)].visible = shown;
}

void SolarIq::load() {
    state_.leaving_screen = false;
    state_.subject_title = subject_titles[std::size_t(state_.current_subject)];
    menu.refresh_checks();
    window_title = std::string(" Skylore ") + "          IQ Test " + "          " + state_.subject_title;

    fact_list_rich.visible = false;
    big_red_x.visible = false;
    correct_circle_shape.visible = false;
    // The praise is seen only for the question it praises.
    reward.visible = false;
    for (int i = 0; i < card_total; ++i) {
        show_card(i, false);
        capsule_title[std::size_t(i)].clickable = false;
        image1[std::size_t(i)].clickable = false;
        place_card(i);
    }

    // Defensive: a test always ends at 20, but never write past the draws.
    if (question_number >= questions_per_test) question_number = 0;
    const int q = ++question_number;
    question_subject = state_.current_subject == 0 ? (q - 1) / 4 + 1 : state_.current_subject;

    const int n = content_.subject_size[std::size_t(question_subject)];
    for (int i = 0; i < n && i < card_total; ++i) {
        capsule_title[std::size_t(i)].clickable = true;
        image1[std::size_t(i)].clickable = true;
    }

    subject_clue_total = 0;
    for (int o = 1; o <= content_.object_total; ++o)
        if (content_.object_subject[std::size_t(o)] == question_subject)
            subject_clue_total += content_.clue_count[std::size_t(o)];

    draw_question_clue();
    find_clue(drawn_clue[std::size_t(q)]);
    question_label.text = content_.clue_text(answer_clue, answer_object);
    question_label.visible = true;

    int k = 0;
    for (int o = 1; o <= content_.object_total && k < card_total; ++o) {
        if (content_.object_subject[std::size_t(o)] != question_subject) continue;
        put_on_card(k, o, name_font_size(content_.object_name[std::size_t(o)]));
        show_card(k, true);
        if (o == answer_object) correct_card = k;
        ++k;
    }

    total_game_score_label.text = "Total Score " + std::to_string(game_total_score);
    problem_number_label.text = "Q " + std::to_string(q) + " of " + std::to_string(questions_per_test);
    problem_number_label.visible = true;

    prepare_essay();

    continue_command.visible = false;
    continue_command.clickable = true;
    continue_command.text.clear();
}

// The clue is drawn as a position among all ordinary clues of the subject.
// Earlier draws are checked in three passes, and a fresh draw is not checked
// again against the entries already passed, so repeats grow rarer without
// becoming impossible.
void SolarIq::draw_question_clue() {
    const int q = question_number;
    services_.random.seed(services_.clock.seconds_since_midnight());
    block_position = q % 4 == 0 ? 4 : q % 4;

    int& new_draw = drawn_clue[std::size_t(q)];
    new_draw = draw(services_.random, subject_clue_total);

    auto avoid_repeats = [&](const int* earlier, int count) {
        for (int pass = 0; pass < 3; ++pass)
            for (int j = 1; j <= count; ++j)
                if (earlier[j] == new_draw) new_draw = draw(services_.random, subject_clue_total);
    };
    if (state_.current_subject != 0) {
        if (q > 1) avoid_repeats(drawn_clue.data(), q - 1);
    } else {
        // Under Everything each block of four questions has its own subject.
        if (block_position > 1) avoid_repeats(block_drawn.data(), block_position - 1);
        block_drawn[std::size_t(block_position)] = new_draw;
    }
}

void SolarIq::find_clue(int draw_in_subject) {
    int running_total = 0;
    for (int o = 1; o <= content_.object_total; ++o) {
        if (content_.object_subject[std::size_t(o)] != question_subject) continue;
        const int before = running_total;
        running_total += content_.clue_count[std::size_t(o)];
        if (before < draw_in_subject && running_total >= draw_in_subject) {
            answer_object = o;
            answer_clue = draw_in_subject - before;
            return;
        }
    }
    throw DataFileError(content_file_name, "the subject \"" +
                                               std::string(subject_titles[std::size_t(question_subject)]) +
                                               "\" has no clues to ask");
}

void SolarIq::prepare_essay() {
    const EssayText essay = load_essay(answer_object, state_.files.data_dir);
    essay_text = essay.display_text;
    essay_clue = clue_range(essay, content_.clue_paragraph(answer_clue, answer_object),
                            content_.clue_sentence(answer_clue, answer_object));
    // Far enough past the paragraph's start that the box scrolls down to the clue.
    essay_caret = std::min(essay_clue.paragraph_start + 1000, int(essay_text.size()));
}

void SolarIq::on_card_click(int i, CardPart part) {
    if (i < 0 || i >= card_total) return;
    const Control& clicked = part == CardPart::name ? capsule_title[std::size_t(i)] : image1[std::size_t(i)];
    if (!clicked.visible || !clicked.clickable) return;

    continue_command.text = "Continue";
    continue_command.visible = true;
    fact_list_rich.visible = true;

    if (i == correct_card) {
        put_on_card(0, answer_object, name_font_size(content_.object_name[std::size_t(answer_object)]));
        capsule_title[0].clickable = false;
        image1[0].clickable = false;
        correct_circle_shape.left = card_border_shape[0].left - 26;
        correct_circle_shape.top = card_border_shape[0].top - 24;
        correct_circle_shape.visible = true;
        for (int c = 1; c < card_total; ++c) show_card(c, false);
        reward.text = "!!!   CORRECT   !!!";
        reward.font_size = 10;
        reward.visible = true;
        if (state_.sound_on) sounds_.play_praise_sound();
        game_total_score += points_per_answer;
        total_game_score_label.text = "Total Score " + std::to_string(game_total_score);
        return;
    }

    if (state_.sound_on) sounds_.play_error_sound();
    big_red_x.left = card_border_shape[1].left - 8;
    big_red_x.top = card_border_shape[1].top - 6;
    big_red_x.visible = true;
    // Card 1 takes the player's choice before card 0 is overwritten, so a
    // wrong click on card 0 itself still shows under the X.
    capsule_title[1].text = capsule_title[std::size_t(i)].text;
    capsule_title[1].font_size = capsule_title[std::size_t(i)].font_size;
    image1[1].text = image1[std::size_t(i)].text;
    put_on_card(0, answer_object, name_font_size(content_.object_name[std::size_t(answer_object)]));
    for (int c = 0; c < 2; ++c) {
        capsule_title[std::size_t(c)].clickable = false;
        image1[std::size_t(c)].clickable = false;
    }
    place_card(0, 10);
    correct_circle_shape.left = card_border_shape[0].left - 26;
    correct_circle_shape.top = card_border_shape[0].top - 24;
    correct_circle_shape.visible = true;
    for (int c = 2; c < card_total; ++c) show_card(c, false);
}

void SolarIq::on_continue() {
    if (!continue_command.visible) return;
    big_red_x.visible = false;
    correct_circle_shape.visible = false;
    continue_command.visible = false;
    continue_command.text.clear();

    if (question_number != questions_per_test) {
        move_to(ScreenId::iq_test, state_, services_.navigator);
        return;
    }
    state_.last_game_score = game_total_score;
    game_total_score = 0;
    state_.current_level = -1;
    append_score(state_.files.score_file,
                 {state_.player_name, services_.clock.today(), -1, state_.current_subject, state_.last_game_score},
                 services_.background);
    question_number = 0;
    move_to(ScreenId::score_summary, state_, services_.navigator);
}

bool SolarIq::close_requested() { return confirm_close(state_, services_); }

}  // namespace skylore
