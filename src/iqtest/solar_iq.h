#pragma once
#include <array>
#include <string>

#include "content/content_database.h"
#include "content/essay.h"
#include "shell/app_state.h"
#include "shell/controls.h"
#include "shell/menu_bar.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// The IQ test: 20 questions, each a clue with every object of one subject
// offered as an answer card. The screen is closed and opened again for every
// question, so the test lives in the fields that `load` does not reset.
class SolarIq : public Screen {
public:
    static constexpr int questions_per_test = 20;
    static constexpr int points_per_answer = 5;
    static constexpr int card_total = 9;
    static constexpr int essay_right_margin = 425 - 30;  // lines wrap 30 pixels short of the box's edge

    enum class CardPart { name, picture };

    SolarIq(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds);

    // Sets up the next question. Throws DataFileError when its essay is missing.
    void load() override;
    // A click on the name or the picture of card i: the answer.
    void on_card_click(int i, CardPart part = CardPart::picture);
    void on_continue();
    bool close_requested() override;
    const ContentDatabase& content() const { return content_; }

    // The Level, Subject, Settings, Help and Exit menus; the first two start a new test.
    MenuBar menu;

    // The test, kept while the screen is closed between questions.
    int question_number = 0;  // 0 before the first question
    int game_total_score = 0;
    std::array<int, questions_per_test + 1> drawn_clue{};  // per question, 1..20
    std::array<int, 5> block_drawn{};                      // Everything: per place in the block of four, 1..4
    int answer_object = 0;
    int correct_card = 0;

    // Worked out by the load step; kept so that a reader can see the question.
    int question_subject = 0;
    int subject_clue_total = 0;
    int block_position = 0;
    int answer_clue = 0;

    // What the screen shows.
    std::string window_title;
    Control question_label;
    std::array<Control, card_total> card_border_shape;
    std::array<Control, card_total> capsule_title;
    std::array<Control, card_total> image1;
    // The cards' inner frames stay hidden on this screen and are not described.
    Control fact_list_rich;
    std::string essay_text;  // the answer's essay, prepared while the box is hidden
    ClueRange essay_clue;    // set in bold
    int essay_caret = 0;     // where the caret goes, scrolling the box
    Control continue_command;
    Control correct_circle_shape;
    Control big_red_x;
    Control reward;
    Control game_level_label;
    Control problem_number_label;
    Control total_game_score_label;

private:
    void place_card(int i, int shift_left = 0);
    void put_on_card(int i, int object, double font_size);
    void show_card(int i, bool shown);
    void draw_question_clue();
    void find_clue(int draw_in_subject);
    void prepare_essay();

    AppState& state_;
    const ContentDatabase& content_;
    Services& services_;
    SoundEffects& sounds_;
};

}  // namespace skylore
