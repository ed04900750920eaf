/*
 * Runs one round of the matching board and links rounds into a game. load resets the controls and
 * per-round counters, deals objects into pairs numbered from 1, and puts each pair on two shuffled
 * cards; game-wide state (object-used marks, last_round, the pick count) is reset only on a game's
 * first round or by end_game. Clicks pick two cards: equal picture names score a pair, which on
 * naming levels must then be named with the three choice labels, and unequal names cost points and
 * turn both frames red. A card's pick state lives in its Shape1 frame, and the two timers read it
 * to clear judged pairs, end the round, run the banners and the zany bonus question, and start the
 * review.
 */
#include "board/matching_board.h"

#include "scores/ranks.h"
#include "scores/score_history.h"
#include "shell/screen_flow.h"

namespace skylore {

// Builds the controls only in load, but sizes the index tables here because their sizes depend
// only on the rules.
MatchingBoard::MatchingBoard(const BoardRules& rules, AppState& state, const ContentDatabase& content,
                             Services& services, SoundEffects& sounds)
    : menu(rules.menu_screen, state, services,
           [this] {
               // This callback, handed to the menu, zeroes both scores; when it runs is left to
               // the menu.
               round_score = 0;
               game_total_score = 0;
           }),
      rules_(rules),
      state_(state),
      content_(content),
      services_(services),
      sounds_(sounds) {
    // The pair tables are read from index 1 to pairs, so slot 0 is never used; with 3 pairs each
    // table has 4 entries. card_order is likewise read from 1 to cards.
    const std::size_t pairs = std::size_t(rules.pairs) + 1;
    pair_object.assign(pairs, 0);
    pair_card_a.assign(pairs, 0);
    pair_card_b.assign(pairs, 0);
    pair_clue.assign(pairs, 0);
    pair_second_clue.assign(pairs, 0);
    card_order.assign(std::size_t(rules.cards) + 1, 0);
}

bool MatchingBoard::close_requested() { return confirm_close(state_, services_); }

namespace {

// Levels 6, 7 and any level outside 1 to 5 fall to clue_to_clue.
GameMode game_mode_of(int level) {
    switch (level) {
        case 1: return GameMode::picture_to_name;
        case 2: case 4: return GameMode::clue_to_named_picture;
        case 3: case 5: return GameMode::clue_to_picture;
        default: return GameMode::clue_to_clue;
    }
}

// Levels 2 to 5 and any other level not listed get the clue-to-picture text.
const char* instruction_of(int level) {
    switch (level) {
        case 1: return "Match the picture to its name using the mouse.";
        case 6: case 7: return "Match the pair of clues that describe each object.";
        default: return "Match the clue to the picture using the mouse.";
    }
}

}  // namespace

// Starts a round. The order matters: controls are rebuilt before they are filled, rounds_played is
// incremented before the status labels are written, and objects are dealt before they are placed
// on cards and before the zany object is drawn from them.
void MatchingBoard::load() {
    reset_controls();
    state_.leaving_screen = false;
    menu.refresh_checks();
    set_subject_title_and_caption();
    state_.game_mode = game_mode_of(state_.current_level);
    round_score = 0;
    clock_running = true;
    const int subject = state_.current_subject;
    // Subject 0 takes rules_.rounds[0], subject 4 takes rules_.rounds[1], and every other subject
    // takes rules_.rounds[2].
    round_total = rules_.rounds[subject == 0 ? 0 : subject == 4 ? 1 : 2];
    instruction_label.text = instruction_of(state_.current_level);
    // rounds_played has not been incremented yet, so a value of 0 here means this is the game's
    // first round.
    instruction_label.visible = rules_.instruction_every_round || state_.rounds_played == 0;
    one_hundred_percent.left = 60;
    one_hundred_percent.top = 100;
    std::fill(pair_object.begin(), pair_object.end(), 0);
    // place_pairs compares each new draw against every slot, including slots it has not filled
    // yet, so those slots must hold 0 rather than last round's numbers.
    std::fill(card_order.begin(), card_order.end(), 0);
    pairs_cleared = 0;
    round_start_time = services_.clock.seconds_since_midnight();
    pairs_done = 0;
    wrong_count = 0;
    pastindex = 0;
    // Reseeded from the wall clock each round, so the same second of the day gives the same deal.
    services_.random.seed(services_.clock.seconds_since_midnight());
    // Incremented before write_status_labels, so the first round reads "Round 1 of N".
    ++state_.rounds_played;
    write_status_labels();
    // Only a game's first round clears the record of which objects are used; later rounds keep it,
    // so the same object is not dealt twice in one game.
    if (state_.rounds_played == 1) {
        rotation_subject = 1;
        previous_rotation_subject = 1;
        state_.object_used.fill(0);
        subject_slot_used.fill(false);
        pick_count = 0;
        last_round = false;
        subject_dealt_count = 0;
    }
    zany_label.left = 20;
    zany_label.top = 24;
    zany_q.left = 20;
    zany_q.top = 70;
    zany_e.left = 20;
    zany_e.top = 370;
    // dress_cards runs last because it needs both the dealt objects and the card positions they
    // were given.
    deal_objects();
    place_pairs();
    choose_zany_object();
    dress_cards();
}

// Rebuilds every card part and status control from scratch, then places the cards. The card-part
// vectors have at least seven entries, while Shape1 has exactly one entry per card, so only Shape1
// is limited to the real cards.
void MatchingBoard::reset_controls() {
    z_counter_ = 0;
    const std::size_t cards = std::size_t(rules_.cards);
    // The zany cards reach one card beyond the six of the small board.
    const std::size_t parts = std::max<std::size_t>(cards, 7);
    Shape1.assign(cards, Frame{});
    card_border_shape.assign(parts, Frame{});
    // The capsule titles get at least 12 entries, even when there are fewer parts.
    capsule_title.assign(std::max<std::size_t>(parts, 12), Control{});
    capsule_title_background.assign(parts, Control{});
    Image1.assign(parts, Control{});
    picture_card.assign(parts, false);
    card_clickable.assign(parts, true);
    // Every border, the extra zany card's on the small board too, has the cards' line.
    for (Frame& border : card_border_shape) {
        border.line_drawn = true;
        border.line_width = rules_.card.border_line;
        border.colour = colours::olive;
        border.visible = false;
    }
    for (Control& title : capsule_title) {
        title.has_background = true;
        title.background = colours::white;
    }
    for (Control& panel : capsule_title_background) {
        panel.has_background = true;
        panel.background = colours::white;
    }
    for (Control& image : Image1) image.clickable = true;

    // Every status label sits on the top strip at y 3 with height 17; only its left edge, width
    // and text change.
    auto status = [](int left, int width, const char* text, bool visible = true) {
        Control c;
        c.place(left, 3, width, 17);
        c.text = text;
        c.visible = visible;
        c.font_size = 12;
        return c;
    };
    game_level_label = status(10, 73, "Level ");
    Problem_number_label = status(96, 120, "");
    average_score_label = status(234, 169, "Average Score ", false);
    // The six-card board (3 pairs) shows a placeholder value until clock_step writes the real
    // bonus.
    time_status_bonus = status(414, 121, rules_.pairs == 3 ? "Time Bonus xx" : "Time Bonus");
    score_status_label = status(552, 89, "Score ");
    total_game_score_label = status(652, 129, "Total Score ");

    for (Control& choice : correct_choice) {
        choice = Control{};
        choice.font_size = rules_.pairs == 3 ? 14.25 : 12;
        choice.has_background = true;
        choice.background = colours::light_cyan;
        choice.clickable = true;
        choice.fit_width = true;
    }
    // One Essay button per pair.
    command_facts.assign(std::size_t(rules_.pairs), Control{});
    for (Control& button : command_facts) {
        button.clickable = true;
        button.text = "Essay";
        button.width = 60;
        button.height = 20;
    }
    // The six-card board gets three essay boxes; any other board gets one. on_go_back only ever
    // closes box 0.
    fact_list_rich.assign(std::size_t(rules_.pairs == 3 ? 3 : 1), EssayBox{});
    fact_list_background = Frame{};
    fact_list_background.visible = false;
    fact_list_background.filled = true;

    play_again_command = Control{};
    CONTINUE_COMMAND = Control{};
    Command_off = Control{};
    for (Control* button : {&play_again_command, &CONTINUE_COMMAND, &Command_off}) button->clickable = true;
    Command_off.text = "Go Back";
    reward = Control{};
    reward.text = "!!!   CORRECT   !!!";
    reward.font_size = 10;
    reward.centred = true;
    reward.has_background = true;
    reward.background = colours::magenta;
    reward.colour = colours::blue;
    one_hundred_percent = Control{};
    one_hundred_percent.text = "100 Percent Correct!!!";
    one_hundred_percent.font_size = 48;
    one_hundred_percent.colour = colours::yellow;
    one_hundred_percent.centred = true;
    one_hundred_percent.width = 673;
    one_hundred_percent.height = 75;
    GAME_OVER = Control{};
    GAME_OVER.text = "Game Over";
    GAME_OVER.font_size = 72;
    GAME_OVER.colour = colours::red;
    GAME_OVER.centred = true;
    GAME_OVER.width = 511;
    GAME_OVER.height = 111;
    GAME_OVER.top = rules_.pairs == 3 ? 150 : 72;
    GAME_OVER.left = 130;
    zany_label = Control{};
    zany_label.text = "Zany Bonus Question:";
    zany_label.font_size = 15.75;
    zany_label.italic = true;
    zany_label.colour = colours::yellow;
    for (Control* zany : {&zany_q, &zany_e}) {
        *zany = Control{};
        zany->width = 300;
        zany->font_size = 12;
        zany->italic = true;
        zany->colour = colours::yellow;
    }
    zany_q.height = 91;
    zany_e.height = 104;
    correct_circle_shape = Frame{};
    correct_circle_shape.width = 200;
    correct_circle_shape.height = 209;
    correct_circle_shape.line_drawn = true;
    correct_circle_shape.line_width = 5;
    correct_circle_shape.colour = colours::red;
    correct_circle_shape.visible = false;
    Big_red_X = Control{};
    Big_red_X.text = "big_red_x.png";
    Big_red_X.width = 140;
    Big_red_X.height = 140;

    instruction_label = Control{};
    instruction_label.font_size = 15.75;
    instruction_label.italic = true;
    instruction_label.centred = true;
    instruction_label.colour = colours::yellow;
    instruction_label.height = 35;
    instruction_label.width = 657;
    instruction_label.left = rules_.pairs == 3 ? 0 : 16;

    window_colour = colours::white;
    background_picture = "galaxy4.bmp";
    // The cards are placed last because place_card writes into the part vectors sized above.
    for (int i = 0; i < rules_.cards; ++i) place_card(i);
}

// Lays out one card from card_origin and the rules' geometry, and leaves it unmarked, clickable
// and showing its title but not its picture.
void MatchingBoard::place_card(int card) {
    const std::size_t i = std::size_t(card);
    const auto [left, top] = card_origin(card);
    const CardGeometry& g = rules_.card;
    // Resetting the frame clears line_drawn, so the card starts unmarked (see marked).
    Shape1[i] = Frame{};
    Shape1[i].place(left, top, g.frame_width, g.frame_height);
    Frame& border = card_border_shape[i];
    border.place(left + g.border_inset, top + g.border_inset, g.border_width, g.border_height);
    border.visible = true;
    Control& panel = capsule_title_background[i];
    panel.place(left + g.title_x, top + g.title_y, g.title_width, g.panel_height);
    panel.background = g.panel_colour;
    panel.visible = g.panel_shown;
    // The panel is placed at the same spot as the title, so it goes to the back to keep the title
    // readable.
    if (g.panel_shown) send_to_back(panel);
    Control& title = capsule_title[i];
    title.place(left + g.title_x, top + g.title_y, g.title_width, g.title_height);
    title.visible = true;
    Image1[i].place(left + g.image_x, top + g.image_y, g.image_size, g.image_size);
    Image1[i].visible = false;
    picture_card[i] = false;
    card_clickable[i] = true;
}

// subject_titles is indexed directly by current_subject, so the subject number must be within that
// table.
void MatchingBoard::set_subject_title_and_caption() {
    state_.subject_title = subject_titles[std::size_t(state_.current_subject)];
    caption = " Skylore           Level " + std::to_string(state_.current_level) + "          " +
              state_.subject_title;
}

void MatchingBoard::write_score_labels() {
    score_status_label.text = "Score " + std::to_string(round_score);
    total_game_score_label.text = "Total Score " + std::to_string(game_total_score);
}

// The average is only shown from the third round on; answer_zany shows it from the second round
// on, once that round's zany answer has been scored.
void MatchingBoard::write_status_labels() {
    total_game_score_label.text = "Total Score " + std::to_string(game_total_score);
    if (state_.rounds_played > 2) {
        average_score_label.text = "Average Score " + std::to_string(average_score);
        average_score_label.visible = true;
    }
    Problem_number_label.text =
        "Round " + std::to_string(state_.rounds_played) + " of " + std::to_string(round_total);
    Problem_number_label.visible = true;
    game_level_label.text = "Level " + std::to_string(state_.current_level);
}

// A card counts as marked when its frame line is drawn and its width is not 2. make_plain sets the
// width to 2, so a frame can stay drawn and still be unmarked.
bool MatchingBoard::marked(int card) const {
    const Frame& f = Shape1[std::size_t(card)];
    return f.line_drawn && f.line_width != 2;
}

// Reports what a card shows for drawing or tests. While the zany question is up, only the three
// zany cards count, and the circle or cross belongs to a card only when it sits at the offsets
// answer_zany used. Otherwise, a red frame is a wrong pair and a blue frame is either the single
// pending pick or a card of a right pair.
CardMark MatchingBoard::card_mark(int card) const {
    if (card < 0 || std::size_t(card) >= card_border_shape.size()) return CardMark::none;
    const std::size_t i = std::size_t(card);
    if (zany_q.visible) {
        const Frame& border = card_border_shape[i];
        if (!border.visible || card < rules_.zany_first_card || card > rules_.zany_first_card + 2)
            return CardMark::none;
        // These offsets (-34, -40 for the circle and -4, -4 for the cross) must match the
        // placement in answer_zany, or no card would report the mark.
        if (correct_circle_shape.visible && correct_circle_shape.left == border.left - 34 &&
            correct_circle_shape.top == border.top - 40)
            return CardMark::right_answer;
        if (Big_red_X.visible && Big_red_X.left == border.left - 4 && Big_red_X.top == border.top - 4)
            return CardMark::wrong_answer;
        return CardMark::none;
    }
    if (card >= rules_.cards || !marked(card)) return CardMark::none;
    if (Shape1[i].colour == colours::red) return CardMark::wrong_pair;
    // Only the first pick of a pair is pending: pick_count is 1 and pastindex holds that card. A
    // blue card in any other case is a matched pair waiting to leave the board.
    return pick_count == 1 && pastindex == card ? CardMark::picked : CardMark::matched;
}

int MatchingBoard::marked_count() const {
    int count = 0;
    for (int i = 0; i < rules_.cards; ++i) count += marked(i) ? 1 : 0;
    return count;
}

void MatchingBoard::mark(int card) {
    Frame& f = Shape1[std::size_t(card)];
    f.line_drawn = true;
    f.line_width = 6;
    f.colour = colours::blue;
}

void MatchingBoard::make_plain(int card) {
    Frame& f = Shape1[std::size_t(card)];
    f.line_width = 2;
    f.colour = colours::window_text;
}

// Removes a card or zany part from view. The index can go past the real cards (the seventh part on
// the six-card board), so the frame is only touched when it exists.
void MatchingBoard::take_off(int card) {
    const std::size_t i = std::size_t(card);
    Image1[i].visible = false;
    capsule_title[i].visible = false;
    capsule_title[i].text.clear();
    capsule_title_background[i].visible = false;
    card_border_shape[i].visible = false;
    // Shape1 has one entry per real card, while the other vectors have at least seven.
    if (i < Shape1.size()) {
        Shape1[i].line_drawn = false;
        Shape1[i].colour = colours::window_text;
    }
}

// Blue frames mark right or picked pairs, so this is how a matched pair leaves the board.
void MatchingBoard::take_off_blue_cards() {
    for (int i = 0; i < rules_.cards; ++i)
        if (Shape1[std::size_t(i)].line_drawn && Shape1[std::size_t(i)].colour == colours::blue) take_off(i);
}

// Wrong-pair cards stay on the board but lose their red mark.
void MatchingBoard::release_red_frames() {
    for (int i = 0; i < rules_.cards; ++i)
        if (Shape1[std::size_t(i)].line_drawn && Shape1[std::size_t(i)].colour == colours::red) make_plain(i);
}

void MatchingBoard::set_all_cards_clickable(bool clickable) {
    for (int i = 0; i < rules_.cards; ++i) card_clickable[std::size_t(i)] = clickable;
}

// pair_card_a and pair_card_b hold card numbers one above the zero-based card index, so the card
// is compared as card + 1. If no pair holds the card, picked_object keeps its last value. Two
// picks match when the picture names returned here are equal.
std::string MatchingBoard::look_up(int card) {
    for (int k = 1; k <= rules_.pairs; ++k)
        if (pair_card_a[std::size_t(k)] == card + 1 || pair_card_b[std::size_t(k)] == card + 1)
            picked_object = pair_object[std::size_t(k)];
    return picture_name(picked_object);
}

// Names longer than 16 bytes are shrunk to size 8.
double MatchingBoard::name_font_size(int object, double normal) const {
    return content_.object_name[std::size_t(object)].size() > 16 ? 8 : normal;
}

void MatchingBoard::praise() {
    if (state_.sound_on) sounds_.play_praise_sound();
}

void MatchingBoard::error() {
    if (state_.sound_on) sounds_.play_error_sound();
}

// Recomputes the time bonus on each call. The bonus starts at 0 and stays 0 once the limit has
// passed or any wrong answer has been made, and it is capped at 20. For example, with a limit of
// 60, a factor of 0.5 and 24 seconds gone, the bonus is 0.5 × 36 = 18.
void MatchingBoard::clock_step(float limit, float factor) {
    if (play_again_command.visible || !clock_running) return;
    const float elapsed = services_.clock.seconds_since_midnight() - round_start_time;
    time_bonus = 0;
    // Elapsed time is measured from round_start_time, which load sets, on the same
    // seconds-since-midnight clock.
    if (elapsed < limit && wrong_count == 0) time_bonus = round_half_even(factor * (limit - elapsed));
    if (time_bonus > 20) time_bonus = 20;
    time_status_bonus.text = "Time Bonus " + std::to_string(time_bonus);
}

// Deals pairs objects of the current subject, drawing again until an unused object of that subject
// comes up, and marks each one used.
void MatchingBoard::deal_one_subject() {
    const int pairs = rules_.pairs;
    const int s = state_.current_subject;
    for (int k = 1; k <= pairs; ++k) {
        int o;
        do o = draw(services_.random, content_.object_total);
        while (content_.object_subject[std::size_t(o)] != s || state_.object_used[std::size_t(o)] != 0);
        state_.object_used[std::size_t(o)] = 1;
        pair_object[std::size_t(k)] = o;
        ++subject_dealt_count;
        // When the whole subject has been dealt, this becomes the last round. All used marks are
        // cleared except those for this round's objects dealt so far, so the draws still left in
        // this round can find an object without repeating one.
        if (subject_dealt_count == content_.subject_size[std::size_t(s)]) {
            last_round = true;
            state_.object_used.fill(0);
            for (int q = 1; q <= k; ++q) state_.object_used[std::size_t(pair_object[std::size_t(q)])] = 1;
        }
    }
}

// Shuffles the card numbers into card_order[1..cards], redrawing any number another slot already
// holds, so each slot ends with a different card.
void MatchingBoard::place_pairs() {
    for (int s = 1; s <= rules_.cards; ++s) {
        bool taken;
        do {
            card_order[std::size_t(s)] = draw(services_.random, rules_.cards);
            taken = false;
            for (int t = 1; t <= rules_.cards; ++t)
                taken = taken || (t != s && card_order[std::size_t(t)] == card_order[std::size_t(s)]);
        } while (taken);
    }
    // The first half of the shuffled slots holds one card of each pair and the second half holds
    // the other. With 3 pairs, pair 1 gets slots 1 and 4.
    for (int k = 1; k <= rules_.pairs; ++k) {
        pair_card_a[std::size_t(k)] = card_order[std::size_t(k)];
        pair_card_b[std::size_t(k)] = card_order[std::size_t(k + rules_.pairs)];
    }
}

// The zany question and its answer text come from the object chosen here.
void MatchingBoard::choose_zany_object() {
    zany_object = pair_object[std::size_t(draw(services_.random, 3))];
    zany_q.text = content_.zany_question[std::size_t(zany_object)];
    zany_e.text = content_.zany_answer[std::size_t(zany_object)];
}

// Lays the objects of pairs 1 to 3 onto three fixed card parts starting at zany_first_card, using
// the rules' left positions and top, and makes each one clickable.
void MatchingBoard::show_zany_question() {
    zany_label.visible = true;
    zany_q.visible = true;
    for (int z = rules_.zany_first_card; z < rules_.zany_first_card + 3; ++z) {
        const std::size_t i = std::size_t(z);
        const int object = pair_object[std::size_t(z - rules_.zany_first_card + 1)];
        const int left = rules_.zany_card_lefts[std::size_t(z - rules_.zany_first_card)];
        const int top = rules_.zany_card_top;
        Frame& border = card_border_shape[i];
        border.place(left, top, 131, 132);
        border.visible = true;
        Control& panel = capsule_title_background[i];
        panel.place(left + 4, top + 4, 123, 124);
        panel.background = colours::black;
        panel.visible = true;
        send_to_back(panel);
        Control& title = capsule_title[i];
        title.place(left + 4, top + 4, 123, 22);
        title.text = content_.object_name[std::size_t(object)];
        title.centred = true;
        title.bold = true;
        title.font_size = name_font_size(object, 10);
        title.fit_width = true;
        title.has_background = true;
        title.background = colours::white;
        title.visible = true;
        bring_to_front(title);
        Control& image = Image1[i];
        image.place(left + 14, top + 26, 100, 100);
        image.text = picture_name(object);
        image.visible = true;
        card_clickable[i] = true;
    }
}

// Scores the zany question once. Clicks outside the three zany cards do nothing. right_card is the
// card whose pair holds the zany object, and it falls back to the first zany card if none does.
void MatchingBoard::answer_zany(int card) {
    const int first = rules_.zany_first_card;
    if (card < first || card > first + 2) return;
    CONTINUE_COMMAND.text = "Continue";
    CONTINUE_COMMAND.visible = true;
    zany_e.visible = true;
    auto pair_of = [&](int zany_card) { return pair_object[std::size_t(zany_card - first + 1)]; };
    int right_card = first;
    for (int z = first; z < first + 3; ++z)
        if (pair_of(z) == zany_object) right_card = z;
    const std::size_t left_card = std::size_t(first);

    // On a right answer, the right card's title and picture are copied onto the first zany card.
    // That card is circled and locked, and the other two are hidden, so the answer always appears
    // in the first position and no card is left to click. The answer adds 5 to both scores.
    if (pair_of(card) == zany_object) {
        capsule_title[left_card].text = capsule_title[std::size_t(right_card)].text;
        capsule_title[left_card].font_size = capsule_title[std::size_t(right_card)].font_size;
        Image1[left_card].text = Image1[std::size_t(right_card)].text;
        correct_circle_shape.left = card_border_shape[left_card].left - 34;
        correct_circle_shape.top = card_border_shape[left_card].top - 40;
        correct_circle_shape.visible = true;
        bring_to_front(correct_circle_shape);
        card_clickable[left_card] = false;
        for (int z = first + 1; z < first + 3; ++z) {
            const std::size_t i = std::size_t(z);
            capsule_title[i].visible = Image1[i].visible = capsule_title_background[i].visible = false;
            card_border_shape[i].visible = false;
        }
        reward.font_size = 10;
        reward.visible = true;
        bring_to_front(reward);
        praise();
        round_score += 5;
        game_total_score += 5;
        write_score_labels();
    } else {
        // On a wrong answer, the clicked card gets the cross and the right card gets the circle.
        // All three cards are locked, the third card is hidden, and neither score changes.
        error();
        Big_red_X.left = card_border_shape[std::size_t(card)].left - 4;
        Big_red_X.top = card_border_shape[std::size_t(card)].top - 4;
        Big_red_X.visible = true;
        bring_to_front(Big_red_X);
        for (int z = first; z < first + 3; ++z) card_clickable[std::size_t(z)] = false;
        correct_circle_shape.left = card_border_shape[std::size_t(right_card)].left - 34;
        correct_circle_shape.top = card_border_shape[std::size_t(right_card)].top - 40;
        correct_circle_shape.visible = true;
        bring_to_front(correct_circle_shape);
        for (int z = first; z < first + 3; ++z) {
            if (z == card || z == right_card) continue;
            const std::size_t i = std::size_t(z);
            capsule_title[i].visible = Image1[i].visible = capsule_title_background[i].visible = false;
            card_border_shape[i].visible = false;
        }
    }
    // The game average is updated after every zany answer from the second round on:
    // game_total_score divided by rounds played.
    if (state_.rounds_played >= 2) {
        average_score = divide_rounded(game_total_score, state_.rounds_played);
        average_score_label.text = "Average Score " + std::to_string(average_score);
        average_score_label.visible = true;
    }
}

// Clears the zany screen. Setting CONTINUE_COMMAND's text to empty is what lets on_timer2 run
// again.
void MatchingBoard::continue_after_zany() {
    Big_red_X.visible = false;
    correct_circle_shape.visible = false;
    CONTINUE_COMMAND.visible = false;
    CONTINUE_COMMAND.text.clear();
    // round_end may already have set the text to "Show Scores Summary". Only an empty text becomes
    // "Continue".
    if (play_again_command.text.empty()) play_again_command.text = "Continue";
    // On the last round, the play-again button is not shown here.
    if (!last_round) play_again_command.visible = true;
    zany_label.visible = zany_q.visible = zany_e.visible = false;
    // Hides parts 0 to 6, which covers the three zany cards as long as they lie within the first
    // seven parts.
    for (std::size_t i = 0; i < 7; ++i) {
        Image1[i].visible = capsule_title[i].visible = capsule_title_background[i].visible = false;
        card_border_shape[i].visible = false;
    }
}

void MatchingBoard::next_round() {
    // The button's step has run: a second press before the board closes is inert.
    play_again_command.visible = false;
    play_again_command.text.clear();
    move_to(rules_.screen, state_, services_.navigator);
}

// Ends the game. The saved score is the total divided by rounds played. The reset of
// rounds_played, last_round and the used marks makes the next load take its first-round branch.
void MatchingBoard::end_game() {
    state_.last_game_score = divide_rounded(game_total_score, state_.rounds_played);
    append_score(state_.files.score_file, {state_.player_name, services_.clock.today(), state_.current_level,
                                           state_.current_subject, state_.last_game_score},
                 services_.background);
    // This reset must happen after the score is computed, because the division above uses
    // rounds_played.
    state_.rounds_played = 0;
    last_round = false;
    game_total_score = 0;
    state_.object_used.fill(0);
    play_again_command.visible = false;
    play_again_command.text.clear();
    move_to(ScreenId::score_summary, state_, services_.navigator);
}

// Handles a click on a card or a zany part. The click is ignored when the index is out of range,
// the card is locked, or the card shows neither a title nor a picture (cards already taken off).
void MatchingBoard::on_card_click(int card) {
    const std::size_t parts = card_clickable.size();
    if (card < 0 || std::size_t(card) >= parts) return;
    const std::size_t i = std::size_t(card);
    // Together with the lock in answer_zany, this check is what makes the zany question answerable
    // only once.
    if (!card_clickable[i] || (!capsule_title[i].visible && !Image1[i].visible)) return;
    // Once one card of a pair is picked, only cards of the other kind can
    // follow. A click on a marked card picks nothing, so it restricts nothing:
    // otherwise clicking the two cards of a judged pair would leave a right
    // answer with the no-drop cursor.
    const bool picks = card >= rules_.cards || !marked(card);
    // After a pick, every card of the same kind (picture or not) is locked except the clicked one,
    // so the second pick must come from the other kind. Clicking the same card again stays
    // possible so it can be unpicked.
    if (!naming_level() && !zany_q.visible && picks) {
        for (std::size_t c = 0; c < std::size_t(rules_.cards); ++c)
            if (picture_card[c] == picture_card[i]) card_clickable[c] = false;
        card_clickable[i] = true;
    }
    // While the zany question is up, a click answers it and never picks a card.
    if (zany_q.visible) return answer_zany(card);
    if (card >= rules_.cards) return;

    // Only line_drawn is set here, so whether the card counts as marked still depends on the
    // frame's width (see marked).
    if (rules_.draw_frame_on_click) Shape1[i].line_drawn = true;
    // Clicking a marked card unpicks it only while a pick is pending. With pick_count at 0, a
    // click on a judged pair does nothing.
    if (marked(card)) {
        if (pick_count == 0) return;
        make_plain(card);
        set_all_cards_clickable(true);
        --pick_count;
        return;
    }
    // On naming levels, a named pair still waiting (green label) is cleared at once. New picks
    // must then wait until every scored pair has been cleared.
    if (naming_level()) {
        if (correct_choice[std::size_t(named_choice)].background == colours::green) clear_named_pair();
        if (pairs_cleared < pairs_done) return;
    }
    // Two or more marked frames mean a judged pair is still shown; a new pick clears it now
    // instead of waiting for on_timer1.
    if (marked_count() >= 2) {
        take_off_blue_cards();
        release_red_frames();
    }
    mark(card);
    ++pick_count;
    const std::string name = look_up(card);
    // On the first pick, the card's name, object and index are kept, to compare with the second
    // pick and for card_mark.
    if (pick_count != 2) {
        past_stringz = name;
        first_object = picked_object;
        pastindex = card;
        return;
    }
    pick_count = 0;
    if (!naming_level()) set_all_cards_clickable(true);
    // The pair is right when both cards give the same picture name.
    if (name == past_stringz) {
        if (naming_level()) return match_pair(card);
        praise();
        instruction_label.visible = false;
        score_pair();
        return show_right_pair(card);
    }
    // Both cards get a width-6 red frame. This keeps them marked, so card_mark reports wrong_pair
    // until release_red_frames or the next pick.
    wrong_answer();
    for (int c : {card, pastindex}) {
        Shape1[std::size_t(c)].line_drawn = true;
        Shape1[std::size_t(c)].line_width = 6;
        Shape1[std::size_t(c)].colour = colours::red;
    }
}

// Each wrong answer costs rules_.points from both scores. It also makes clock_step drop the time
// bonus to 0 and lowers the round's percent.
void MatchingBoard::wrong_answer() {
    ++wrong_count;
    error();
    round_score -= rules_.points;
    game_total_score -= rules_.points;
    write_score_labels();
}

// pairs_done counts scored pairs. on_timer1 compares it with rules_.pairs to end the round.
void MatchingBoard::score_pair() {
    ++pairs_done;
    const int before = round_score;
    // The last pair of a round without a wrong answer turns the round into
    // 100 points plus the time bonus, and stops the clock.
    if (before == rules_.points * (rules_.pairs - 1)) {
        // With 10 points a pair, 3 pairs and a time bonus of 12: before is 20, the round becomes
        // 112, and the total grows by 92. With one wrong answer on the way, before is 10, and the
        // last pair only adds 10.
        round_score = time_bonus + 100;
        game_total_score += time_bonus + 100 - before;
        clock_running = false;
    } else {
        round_score += rules_.points;
        game_total_score += rules_.points;
    }
    write_score_labels();
}

// Naming levels: after a right pair, the cards are locked and three names are offered beneath the
// matched card. Scoring waits for on_choice_click.
void MatchingBoard::match_pair(int card) {
    if (rules_.praise_on_match) praise();
    instruction_label.visible = false;
    set_all_cards_clickable(false);
    instruction_label.text = "Now click on correct choice.";
    instruction_label.visible = true;
    // The names offered are those of the three pairs among which the right one is.
    choice_group = 1;
    // Pairs 1 to 3 form group 1. An object in pairs 4 and up switches the offer to group 2, which
    // starts at pair 4, so the right name is always one of the three shown.
    for (int k = 4; k <= rules_.pairs; ++k)
        if (pair_object[std::size_t(k)] == picked_object) choice_group = 2;
    // first_pair + j reads pairs 1 to 3 or 4 to 6, so group 2 needs at least 6 pairs.
    const int first_pair = choice_group == 1 ? 1 : 4;
    const Frame& frame = Shape1[std::size_t(card)];
    for (std::size_t j = 0; j < 3; ++j) {
        Control& label = correct_choice[j];
        label.text = content_.object_name[std::size_t(pair_object[std::size_t(first_pair) + j])];
        label.left = frame.left + 14;
        // The labels stack 30 pixels apart, with the first one 100 pixels above the card's bottom
        // edge.
        label.top = frame.top + frame.height - 100 + 30 * int(j);
        // A fixed width that ends inside the card: a long name shrinks to fit
        // rather than running onto the clue or the next card.
        label.width = rules_.pairs == 3 ? 140 : 114;
        // The label height is 22 on the six-card board and 19 otherwise.
        label.height = rules_.pairs == 3 ? 22 : 19;
        label.visible = true;
        bring_to_front(label);
    }
    // matched_card and pastindex are the two cards whose pictures appear once the name is right.
    matched_card = card;
    for (int c : {card, pastindex}) {
        Image1[std::size_t(c)].text = picture_name(picked_object);
        bring_to_front(Image1[std::size_t(c)]);
    }
    capsule_title[std::size_t(card)].centred = true;
}

// Checks the clicked name label against picked_object's name. A wrong name costs points and turns
// the label red, but leaves it clickable so the player can try again.
void MatchingBoard::on_choice_click(int label) {
    if (label < 0 || label > 2 || !correct_choice[std::size_t(label)].visible) return;
    Control& choice = correct_choice[std::size_t(label)];
    // A named (green) label has had its answer: clicking it again scores nothing.
    if (choice.background == colours::green) return;
    instruction_label.visible = false;
    // The match is decided by the label's text, so two objects with the same name would both count
    // as right.
    if (choice.text != content_.object_name[std::size_t(picked_object)]) {
        wrong_answer();
        choice.background = colours::red;
        instruction_label.text = "Oops! Wrong answer! Try again.";
        instruction_label.visible = true;
        if (rules_.beep_on_wrong_name) sounds_.beep();
        return;
    }
    // A right name unlocks the cards, scores the pair and reveals both pictures. After that, the
    // remaining labels are hidden and reset to white.
    set_all_cards_clickable(true);
    praise();
    score_pair();
    for (int c : {matched_card, pastindex}) Image1[std::size_t(c)].visible = true;
    show_named_pair();
    for (Control& other : correct_choice) {
        other.background = colours::white;
        other.visible = false;
    }
    // The green label is the sign that the named pair waits to leave the
    // board; on the six-card board it waits hidden, its name already on the cards.
    choice.visible = rules_.pairs == 3;
    choice.background = colours::green;
    choice.clickable = false;
    // on_card_click and on_timer1 look up correct_choice[named_choice] to find the green label, so
    // this index must be set together with the green background.
    named_choice = label;
}

// Ends the wait for a named pair: resets the labels to their unanswered look, counts the pair as
// cleared, and removes its blue cards.
void MatchingBoard::clear_named_pair() {
    for (Control& choice : correct_choice) {
        choice.visible = false;
        choice.background = colours::light_cyan;
        choice.clickable = true;
    }
    ++pairs_cleared;
    take_off_blue_cards();
}

// Updates the time bonus, except while the 100 percent banner, the zany question or its pending
// Continue is up.
void MatchingBoard::on_timer2() {
    if (one_hundred_percent.visible || CONTINUE_COMMAND.text == "Continue" || zany_q.visible) return;
    const TimeBonusRule rule = time_bonus_rule();
    clock_step(rule.limit, rule.factor);
    // round_end sets pairs_done to pairs + 1. Because the early return above blocks this line
    // during the banner and the zany screen, the review starts only once the zany answer has been
    // continued past.
    if (pairs_done == rules_.pairs + 1) start_review();
}

// Runs the banner animations and the board's timed steps, one tick at a time. The banners share
// animation_ticks, and the two short pauses share pause_ticks.
void MatchingBoard::on_timer1() {
    // The banners first: while one holds, nothing else in the tick runs.
    if (reward.visible) {
        // The reward banner grows by half each tick: 10, 15, 22.5, 33.75, then 50.6, which is past
        // 40. It is then held for 20 ticks and hidden. While it grows, the rest of the tick still
        // runs.
        if (reward.font_size < 40) {
            animation_ticks = 0;
            reward.font_size *= 1.5;
        } else {
            if (++animation_ticks < 20) return;
            reward.visible = false;
            reward.font_size = 10;
        }
    }
    // After 40 ticks the game-over banner gives way to the play-again button and the review
    // layout.
    if (GAME_OVER.visible) {
        if (++animation_ticks < 40) return;
        GAME_OVER.visible = false;
        play_again_command.visible = true;
        lay_out_review();
        if (game_over_ends_tick()) return;
    }
    // After 20 ticks the 100 percent banner gives way to the zany question, so a perfect round
    // reaches the zany question later than an imperfect one.
    if (one_hundred_percent.visible) {
        if (++animation_ticks < 20) return;
        one_hundred_percent.visible = false;
        show_zany_question();
    }
    // Once round_end has set pairs_done past the pair count, only the banners above still run.
    if (pairs_done > rules_.pairs) return;
    // A named pair waits 10 ticks before it is cleared.
    if (naming_level() && correct_choice[std::size_t(named_choice)].background == colours::green) {
        if (++pause_ticks < 10) return;
        pause_ticks = 0;
        clear_named_pair();
    }
    // The round ends 10 ticks after its last pair is scored. On naming levels, every named pair
    // must also have been cleared.
    if (pairs_done == rules_.pairs && (!naming_level() || pairs_cleared == rules_.pairs)) {
        if (++pause_ticks < 10) return;
        pause_ticks = 0;
        return round_end();
    }
    // A judged pair leaves the board after two seconds (a named pair has left already).
    if (marked_count() < 2) return;
    // Judged pairs stay up for 20 ticks. On naming levels, right pairs leave through
    // clear_named_pair, so only red frames are released here.
    if (++marked_ticks < 20) return;
    marked_ticks = 0;
    if (!naming_level()) take_off_blue_cards();
    release_red_frames();
}

// Clears the board and works out the round's percent of right answers.
void MatchingBoard::round_end() {
    for (int c = 0; c < rules_.cards; ++c) take_off(c);
    // With 3 pairs and 1 wrong answer, the percent is 300 / 4 = 75. Only a round with no wrong
    // answers reaches 100 and gets the banner.
    const int percent = divide_rounded(100 * pairs_done, pairs_done + wrong_count);
    // Setting pairs_done past the pair count marks the round as over for both timers.
    pairs_done = rules_.pairs + 1;
    if (percent > 99) {
        animation_ticks = 0;
        one_hundred_percent.visible = true;
        bring_to_front(one_hundred_percent);
        if (state_.sound_on) sounds_.play_applause_sound();
    } else {
        show_zany_question();
    }
    play_again_command.visible = false;
    // On the last round, the button's next press ends the game instead of starting a new round.
    if (last_round) play_again_command.text = "Show Scores Summary";
}

// A press on the hidden button does nothing, which is what makes the second press after next_round
// or end_game inert.
void MatchingBoard::on_play_again() {
    if (!play_again_command.visible) return;
    if (play_again_command.text == "Show Scores Summary")
        end_game();
    else
        next_round();
}

// Closes the first essay box together with its background and the Go Back button.
void MatchingBoard::on_go_back() {
    fact_list_rich[0].text.clear();
    fact_list_rich[0].visible = false;
    fact_list_background.visible = false;
    Command_off.visible = false;
}

}  // namespace skylore
