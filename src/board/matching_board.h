#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "shell/controls.h"
#include "content/content_database.h"
#include "shell/app_state.h"
#include "shell/menu_bar.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/sound_effects.h"

namespace skylore {

// The parts of a card, relative to its frame's top-left corner.
struct CardGeometry {
    int frame_width, frame_height;
    int border_inset, border_width, border_height, border_line;
    int title_x, title_y, title_width, title_height;  // the name strip at the top
    int panel_height;                                 // the panel behind a whole-card text
    bool panel_shown;
    Rgb panel_colour;
    int image_x, image_y, image_size;
};

// What tells the two boards apart, as data.
struct BoardRules {
    MenuScreen menu_screen;
    ScreenId screen;
    int pairs;            // pairs a round: 3 or 6
    int cards;            // cards on the board: 6 or 12
    int zany_first_card;  // index of the first zany card
    int zany_card_top;    // top of the zany cards' borders
    std::array<int, 3> zany_card_lefts;
    int points;                // a right pair's points, and a wrong answer's cost
    bool draw_frame_on_click;  // a click draws the card's frame line before anything else
    bool praise_on_match;      // the naming levels praise a matched pair before its naming
    bool beep_on_wrong_name;   // a wrong name also sounds the warning beep
    bool instruction_every_round;  // otherwise only in a game's first round
    std::array<int, 3> rounds;     // rounds of a game: over Everything, subject 4, the others
    CardGeometry card;
};

// What a card's marks say, for a reader and for the badges beside the colours.
enum class CardMark { none, picked, wrong_pair, matched, right_answer, wrong_answer };

struct TimeBonusRule {
    float limit;   // seconds after which no bonus is left
    float factor;  // bonus points a second before the limit
};

// The family of the two matching boards: the fields they share, the controls
// they show, and the steps both take alike (taking cards off, the frames'
// marks, the status strip, the zany cards, the reward, the game end).
class MatchingBoard : public Screen {
public:
    MatchingBoard(const BoardRules& rules, AppState& state, const ContentDatabase& content, Services& services,
                  SoundEffects& sounds);

    // The round set-up: the board opens anew for every round.
    void load() final;
    bool close_requested() override;

    // The board's events, as the view forwards them.
    void on_card_click(int card);
    void on_choice_click(int label);
    void on_timer1();
    void on_timer2();
    virtual void on_continue() = 0;
    void on_play_again();
    virtual void on_essay(int button) = 0;
    void on_go_back();

    // What essay box `box` will hold when this round's review starts, for a
    // view that lays it out ahead while the box is hidden (nothing when the
    // board cannot tell).
    virtual EssayBox essay_ahead(std::size_t) const { return {}; }

    const BoardRules& rules() const { return rules_; }
    const ContentDatabase& content() const { return content_; }

    // Card i's mark now: picked and waiting for its partner, half of a wrong
    // pair, half of a right pair, or on the zany question the circled right
    // answer and the crossed wrong one.
    CardMark card_mark(int card) const;

    // --- Game and round fields ---
    std::vector<int> pair_object, pair_card_a, pair_card_b, card_order, pair_clue, pair_second_clue;
    int zany_object = 0;
    int round_score = 0;
    bool clock_running = false;
    int time_bonus = 0;
    float round_start_time = 0;
    int pairs_done = 0;
    int wrong_count = 0;
    int pairs_cleared = 0;
    int pastindex = 0;
    int pick_count = 0;
    std::string past_stringz;
    int picked_object = 0, first_object = 0;
    int matched_card = 0, named_choice = 0;
    int choice_group = 1;  // the pairs whose names the naming step offers: 1 (pairs 1-3) or 2 (pairs 4-6)
    // The reward caption grows where it can be seen and hides nothing the
    // player needs: in the board's bottom right corner, over the status strip,
    // clear of the question, the circled card, the answer and Continue.
    int reward_right = 770, reward_bottom = 515;
    int marked_ticks = 0, pause_ticks = 0, animation_ticks = 0;
    int game_total_score = 0;
    int average_score = 0;
    bool last_round = false;
    int rotation_subject = 0, previous_rotation_subject = 0;
    std::array<bool, 31> subject_slot_used{};
    int subject_dealt_count = 0;
    int round_total = 0;

    // --- Controls ---
    std::string caption;  // window title
    std::string background_picture;  // "" shows the plain window colour
    Rgb window_colour = colours::white;
    std::vector<Frame> Shape1;
    std::vector<Frame> card_border_shape;
    std::vector<Control> capsule_title;
    std::vector<Control> capsule_title_background;
    std::vector<Control> Image1;
    std::vector<bool> picture_card;  // the card's kind tag: "1" picture card, "0" other
    std::vector<bool> card_clickable;
    Control instruction_label;
    Control game_level_label, Problem_number_label, average_score_label, time_status_bonus, score_status_label,
        total_game_score_label;
    std::array<Control, 3> correct_choice;
    Control play_again_command, CONTINUE_COMMAND, Command_off;
    std::vector<Control> command_facts;
    std::vector<EssayBox> fact_list_rich;
    Frame fact_list_background;
    Control reward, one_hundred_percent, GAME_OVER, zany_label, zany_q, zany_e;
    Frame correct_circle_shape;
    Control Big_red_X;

    MenuBar menu;

protected:
    // --- Steps both boards take alike ---
    void bring_to_front(Control& control) { control.z = ++z_counter_; }
    void bring_to_front(Frame& frame) { frame.z = ++z_counter_; }
    void bring_to_front(EssayBox& box) { box.z = ++z_counter_; }
    void send_to_back(Control& control) { control.z = -(++z_counter_); }

    static std::string picture_name(int object) { return "zsolar" + std::to_string(object) + ".BMP"; }
    void set_subject_title_and_caption();
    void write_status_labels();
    void write_score_labels();
    bool marked(int card) const;
    int marked_count() const;
    void mark(int card);
    void make_plain(int card);
    void take_off(int card);
    void take_off_blue_cards();
    void release_red_frames();
    void set_all_cards_clickable(bool clickable);
    // The object of card i; sets `picked_object`; returns its picture file name.
    std::string look_up(int card);
    // Font size of an object's name on a small strip: 8 points for long names.
    double name_font_size(int object, double normal) const;
    void praise();
    void error();

    // Deals from one subject without repeats; when the subject runs out the
    // round is the game's last and is filled from the whole subject again.
    void deal_one_subject();
    // A random permutation of the card positions; pair k gets its cards A and B.
    void place_pairs();
    // One of the first three pairs; loads its zany question and answer.
    void choose_zany_object();

    void show_zany_question();
    void answer_zany(int card);
    void continue_after_zany();
    void end_game();
    void next_round();

    // The time bonus for the time since the round began.
    void clock_step(float limit, float factor);

    // Returns every control to its look at the start of a round.
    void reset_controls();

    // --- What each board does its own way ---
    // Where card i's frame stands on the board.
    virtual std::pair<int, int> card_origin(int card) const = 0;
    // Gives card i its place and the look it has when a round begins.
    void place_card(int card);
    // Chooses the round's objects (the deal of cards and clues is shared).
    virtual void deal_objects() = 0;
    virtual void dress_cards() = 0;
    virtual TimeBonusRule time_bonus_rule() const = 0;
    // The look of a right pair, and of a named pair.
    virtual void show_right_pair(int card) = 0;
    virtual void show_named_pair() = 0;
    virtual void start_review() = 0;
    virtual void lay_out_review() = 0;
    // Whether the end of "Game Over" ends the timer's tick.
    virtual bool game_over_ends_tick() const { return false; }
    bool naming_level() const { return state_.current_level == 6 || state_.current_level == 7; }

    void wrong_answer();
    void score_pair();
    void match_pair(int card);
    void clear_named_pair();
    void round_end();

    const BoardRules& rules_;
    AppState& state_;
    const ContentDatabase& content_;
    Services& services_;
    SoundEffects& sounds_;
    int z_counter_ = 0;
};

}  // namespace skylore
