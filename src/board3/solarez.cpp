#include "board3/solarez.h"

#include <cmath>

#include "scores/ranks.h"

namespace skylore {

const BoardRules Solarez::board_rules = {MenuScreen::board3, ScreenId::board3, 3, 6, 4, 194, {54, 234, 414}};

namespace {

constexpr int frame_left[6] = {66, 304, 542, 66, 304, 542};
constexpr int frame_top[6] = {40, 40, 40, 266, 266, 266};

struct TimeBonusRule {
    float limit;
    float factor;
};

TimeBonusRule time_bonus_rule(int level) {
    switch (level) {
        case 1: return {15, 3};
        case 2: return {28, 2};
        case 3: return {23, 2};
        default: return {25, 2};
    }
}

int rounds_in_game(int subject) {
    if (subject == 0) return 14;
    return subject == 4 ? 2 : 3;
}

}  // namespace

Solarez::Solarez(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds)
    : MatchingBoard(board_rules, state, content, services, sounds) {
    reset_controls();
}

void Solarez::place_card(int card) {
    const std::size_t i = std::size_t(card);
    const int left = frame_left[i], top = frame_top[i];
    Frame& frame = Shape1[i];
    frame = Frame{};
    frame.left = left;
    frame.top = top;
    frame.width = 172;
    frame.height = 204;
    Frame& border = card_border_shape[i];
    border.left = left + 6;
    border.top = top + 6;
    border.width = 160;
    border.height = 192;
    border.line_width = 10;
    border.visible = true;
    Control& title = capsule_title[i];
    title.left = left + 11;
    title.top = top + 10;
    title.width = 149;
    title.height = 33;
    title.visible = true;
    Control& panel = capsule_title_background[i];
    panel.left = left + 11;
    panel.top = top + 10;
    panel.width = 149;
    panel.height = 182;
    panel.visible = false;
    Control& image = Image1[i];
    image.left = left + 11;
    image.top = top + 43;
    image.width = 149;
    image.height = 149;
    image.visible = false;
    picture_card[i] = false;
}

void Solarez::load() {
    reset_controls();
    state_.leaving_screen = false;
    menu.refresh_checks();
    set_subject_title_and_caption();
    switch (state_.current_level) {
        case 1: state_.game_mode = GameMode::picture_to_name; break;
        case 2: state_.game_mode = GameMode::clue_to_named_picture; break;
        case 3: state_.game_mode = GameMode::clue_to_picture; break;
        default: state_.game_mode = GameMode::clue_to_clue; break;
    }
    round_score = 0;
    clock_running = true;
    round_total = rounds_in_game(state_.current_subject);
    instruction_label.text = state_.current_level == 1   ? "Match the picture to its name using the mouse."
                             : state_.current_level == 6 ? "Match the pair of clues that describe each object."
                                                         : "Match the clue to the picture using the mouse.";
    instruction_label.visible = state_.rounds_played == 0;
    one_hundred_percent.left = 60;
    one_hundred_percent.top = 100;
    std::fill(pair_object.begin(), pair_object.end(), 0);
    std::fill(card_order.begin(), card_order.end(), 0);
    pairs_cleared = 0;
    round_start_time = services_.clock.seconds_since_midnight();
    pairs_done = 0;
    wrong_count = 0;
    pastindex = 0;
    services_.random.seed(services_.clock.seconds_since_midnight());
    ++state_.rounds_played;
    write_status_labels();
    if (state_.rounds_played == 1) {
        rotation_subject = 1;
        previous_rotation_subject = 1;
        state_.object_used.fill(0);
        subject_slot_used.fill(false);
        pick_count = 0;
        last_round = false;
        subject_dealt_count = 0;
    }
    deal_objects();
    place_pairs();
    zany_label.left = 20;
    zany_label.top = 24;
    zany_q.left = 20;
    zany_q.top = 70;
    zany_e.left = 20;
    zany_e.top = 370;
    choose_zany_object();
    dress_cards();
}

void Solarez::deal_objects() {
    const int pairs = rules_.pairs;
    if (state_.current_subject == 0) {
        const int n = content_.subject_size[std::size_t(rotation_subject)];
        if (rotation_subject != previous_rotation_subject) {
            subject_dealt_count = 0;
            for (int j = 1; j <= n; ++j) subject_slot_used[std::size_t(j)] = false;
        }
        previous_rotation_subject = rotation_subject;
        bool used_up = false;
        subject_pick.fill(0);
        for (int k = 1; k <= pairs; ++k) {
            int j;
            do j = draw(services_.random, n);
            while (subject_slot_used[std::size_t(j)]);
            subject_slot_used[std::size_t(j)] = true;
            subject_pick[std::size_t(k)] = j;
            ++subject_dealt_count;
            if (subject_dealt_count == n) {
                used_up = true;
                // The round still needs its pairs: repeat objects of earlier rounds.
                for (int m = k + 1; m <= pairs; ++m) {
                    bool repeated;
                    do {
                        j = draw(services_.random, n);
                        repeated = false;
                        for (int q = 1; q < m; ++q) repeated = repeated || subject_pick[std::size_t(q)] == j;
                    } while (repeated);
                    subject_pick[std::size_t(m)] = j;
                }
                break;
            }
        }
        int position = 0;
        for (int o = 1; o <= content_.object_total; ++o) {
            if (content_.object_subject[std::size_t(o)] != rotation_subject) continue;
            ++position;
            for (int k = 1; k <= pairs; ++k)
                if (subject_pick[std::size_t(k)] == position) {
                    pair_object[std::size_t(k)] = o;
                    state_.object_used[std::size_t(o)] = 1;
                }
        }
        if (used_up && ++rotation_subject > content_.subject_total) {
            last_round = true;
            rotation_subject = 0;
            subject_dealt_count = 0;
            for (int j = 1; j <= n; ++j) subject_slot_used[std::size_t(j)] = false;
        }
        return;
    }
    deal_one_subject();
    if (last_round) subject_dealt_count = 0;
}

void Solarez::whole_card_text(int card, const std::string& text) {
    const std::size_t i = std::size_t(card);
    capsule_title_background[i].visible = true;
    Control& title = capsule_title[i];
    bring_to_front(title);
    title.height = 182;
    title.left = Shape1[i].left + 13;
    title.width = 146;
    title.text = text;
    title.centred = false;
    title.bold = true;
    title.font_size = 10;
}

void Solarez::dress_cards() {
    const int level = state_.current_level;
    for (int k = 1; k <= rules_.pairs; ++k) {
        const std::size_t kk = std::size_t(k);
        const int o = pair_object[kk];
        const int count = content_.clue_count[std::size_t(o)];
        const int a = pair_card_a[kk] - 1;
        const int b = pair_card_b[kk] - 1;
        Control& title_a = capsule_title[std::size_t(a)];
        pair_clue[kk] = draw(services_.random, level == 1 ? 2 : count);
        if (level == 6) {
            do {
                pair_clue[kk] = draw(services_.random, count);
                pair_second_clue[kk] = draw(services_.random, count);
            } while (pair_clue[kk] == pair_second_clue[kk] && count > 1);
            title_a.text = content_.clue_text(pair_second_clue[kk], o);
            title_a.centred = false;
        } else {
            title_a.text = content_.object_name[std::size_t(o)];
            title_a.centred = true;
        }
        title_a.bold = true;
        title_a.font_size = 12;
        if (level == 1 || level == 3) {
            title_a.text.clear();
            title_a.background = colours::black;
        }
        if (level != 6) {
            Image1[std::size_t(a)].text = picture_name(o);
            Image1[std::size_t(a)].visible = true;
            picture_card[std::size_t(a)] = true;
        }
        whole_card_text(b, content_.clue_text(pair_clue[kk], o));
        if (level == 6) whole_card_text(a, content_.clue_text(pair_second_clue[kk], o));
        if (level == 1) {
            Control& title_b = capsule_title[std::size_t(b)];
            title_b.text = content_.object_name[std::size_t(o)];
            title_b.font_size = 12;
            title_b.centred = true;
        }
    }
}

void Solarez::on_card_click(int card) {
    if (card < 0 || card > 6) return;
    const std::size_t i = std::size_t(card);
    if (!card_clickable[i] || (!capsule_title[i].visible && !Image1[i].visible)) return;
    const int level = state_.current_level;
    if (level != 6 && !zany_q.visible) {
        for (std::size_t c = 0; c < 6; ++c)
            if (picture_card[c] == picture_card[i]) card_clickable[c] = false;
        card_clickable[i] = true;
    }
    if (zany_q.visible) return answer_zany(card);
    if (card > 5) return;

    Shape1[i].line_drawn = true;
    if (marked(card)) {
        if (pick_count == 0) return;
        make_plain(card);
        set_all_cards_clickable(true);
        --pick_count;
        return;
    }
    if (level == 6) {
        if (correct_choice[std::size_t(named_choice)].background == colours::green) clear_named_pair();
        if (pairs_cleared < pairs_done) return;
    }
    if (marked_count() > 1) {
        take_off_blue_cards();
        release_red_frames();
    }
    mark(card);
    ++pick_count;
    const std::string name = look_up(card);
    if (pick_count != 2) {
        past_stringz = name;
        first_object = picked_object;
        pastindex = card;
        return;
    }
    pick_count = 0;
    if (level != 6) set_all_cards_clickable(true);
    if (name == past_stringz) {
        if (level == 6)
            matched_pair(card);
        else
            right_pair(card);
        return;
    }
    error();
    ++wrong_count;
    round_score -= 33;
    game_total_score -= 33;
    write_score_labels();
    for (int c : {card, pastindex}) {
        Shape1[std::size_t(c)].line_drawn = true;
        Shape1[std::size_t(c)].line_width = 6;
        Shape1[std::size_t(c)].colour = colours::red;
    }
}

void Solarez::score_pair() {
    if (round_score == 66) {
        round_score = time_bonus + 100;
        game_total_score += time_bonus + 34;
        clock_running = false;
    } else {
        round_score += 33;
        game_total_score += 33;
    }
    write_score_labels();
}

void Solarez::right_pair(int card) {
    praise();
    instruction_label.visible = false;
    ++pairs_done;
    score_pair();
    const std::size_t i = std::size_t(card), p = std::size_t(pastindex);
    const std::string name = content_.object_name[std::size_t(picked_object)];
    // The name takes the size of the card whose text was already a name.
    if (capsule_title[i].centred)
        capsule_title[p].font_size = capsule_title[i].font_size;
    else
        capsule_title[i].font_size = capsule_title[p].font_size;
    for (std::size_t c : {i, p}) {
        capsule_title[c].text = name;
        capsule_title[c].centred = true;
        capsule_title[c].has_background = true;
        capsule_title[c].background = colours::white;
    }
    for (std::size_t c : {p, i}) {
        Image1[c].text = picture_name(picked_object);
        Image1[c].visible = true;
        bring_to_front(Image1[c]);
    }
}

void Solarez::matched_pair(int card) {
    instruction_label.visible = false;
    set_all_cards_clickable(false);
    instruction_label.text = "Now click on correct choice.";
    instruction_label.visible = true;
    const Frame& frame = Shape1[std::size_t(card)];
    for (std::size_t j = 0; j < 3; ++j) {
        Control& label = correct_choice[j];
        label.text = content_.object_name[std::size_t(pair_object[j + 1])];
        label.left = frame.left + 14;
        label.top = frame.top + frame.height - 100 + 30 * int(j);
        label.visible = true;
        bring_to_front(label);
    }
    matched_card = card;
    for (int c : {card, pastindex}) {
        Image1[std::size_t(c)].text = picture_name(picked_object);
        bring_to_front(Image1[std::size_t(c)]);
    }
    capsule_title[std::size_t(card)].centred = true;
}

void Solarez::on_choice_click(int label) {
    if (label < 0 || label > 2 || !correct_choice[std::size_t(label)].visible) return;
    Control& choice = correct_choice[std::size_t(label)];
    instruction_label.visible = false;
    const std::string& right_name = content_.object_name[std::size_t(picked_object)];
    if (choice.text != right_name) {
        ++wrong_count;
        round_score -= 33;
        game_total_score -= 33;
        write_score_labels();
        choice.background = colours::red;
        instruction_label.text = "Oops! Wrong answer! Try again.";
        instruction_label.visible = true;
        error();
        sounds_.beep();
        return;
    }
    set_all_cards_clickable(true);
    praise();
    ++pairs_done;
    score_pair();
    for (int c : {matched_card, pastindex}) {
        Control& title = capsule_title[std::size_t(c)];
        Image1[std::size_t(c)].visible = true;
        title.text = right_name;
        title.centred = true;
        title.bold = true;
        title.font_size = 12;
        title.has_background = false;
    }
    for (Control& other : correct_choice) {
        other.background = colours::white;
        other.visible = false;
    }
    choice.visible = true;
    choice.background = colours::green;
    named_choice = label;
}

void Solarez::clear_named_pair() {
    for (Control& choice : correct_choice) {
        choice.visible = false;
        choice.background = colours::light_cyan;
    }
    ++pairs_cleared;
    take_off_blue_cards();
}

void Solarez::on_timer2() {
    if (one_hundred_percent.visible || CONTINUE_COMMAND.text == "Continue" || zany_q.visible) return;
    const TimeBonusRule rule = time_bonus_rule(state_.current_level);
    clock_step(rule.limit, rule.factor);
    if (pairs_done == 4) start_review();
}

void Solarez::on_timer1() {
    if (reward.visible) {
        if (reward.font_size < 40) {
            animation_ticks = 0;
            reward.font_size *= 1.5;
        } else {
            if (++animation_ticks < 20) return;
            reward.visible = false;
            reward.font_size = 10;
        }
    }
    if (GAME_OVER.visible) {
        if (++animation_ticks < 40) return;
        GAME_OVER.visible = false;
        play_again_command.visible = true;
        lay_out_review();
        if (!is_level6()) return;
    }
    if (one_hundred_percent.visible) {
        if (++animation_ticks < 20) return;
        one_hundred_percent.visible = false;
        show_zany_question();
    }
    if (pairs_done >= 4) return;
    if (is_level6()) {
        if (correct_choice[std::size_t(named_choice)].background == colours::green) {
            if (++pause_ticks < 10) return;
            pause_ticks = 0;
            clear_named_pair();
        }
        if (pairs_done == 3 && pairs_cleared == 3) {
            if (++pause_ticks < 10) return;
            pause_ticks = 0;
            return round_end();
        }
        if (marked_count() < 2) return;
        if (++marked_ticks < 20) return;
        marked_ticks = 0;
        release_red_frames();
        return;
    }
    if (pairs_done == 3) {
        if (++pause_ticks < 10) return;
        pause_ticks = 0;
        return round_end();
    }
    if (marked_count() < 2) return;
    if (++marked_ticks < 20) return;
    marked_ticks = 0;
    take_off_blue_cards();
    release_red_frames();
}

void Solarez::round_end() {
    for (int c = 0; c < rules_.cards; ++c) take_off(c);
    const int percent = divide_rounded(100 * pairs_done, pairs_done + wrong_count);
    pairs_done = 4;
    if (percent > 99) {
        animation_ticks = 0;
        one_hundred_percent.visible = true;
        bring_to_front(one_hundred_percent);
        if (state_.sound_on) sounds_.play_applause_sound();
    }
    if (!one_hundred_percent.visible) show_zany_question();
    play_again_command.visible = false;
    if (last_round) play_again_command.text = "Show Scores Summary";
}

void Solarez::on_continue() {
    if (!CONTINUE_COMMAND.visible) return;
    continue_after_zany();
    background_picture.clear();
    caption += "          Review Screen";
}

void Solarez::start_review() {
    pairs_done = 5;
    const bool game_over = play_again_command.text == "Show Scores Summary";
    if (is_level6()) {
        window_colour = colours::white;
        for (int c = 0; c < 6; ++c) capsule_title[std::size_t(c)].has_background = false;
    } else if (game_over) {
        animation_ticks = 0;
    }
    if (game_over) {
        GAME_OVER.visible = true;
        bring_to_front(GAME_OVER);
    } else {
        lay_out_review();
    }
}

void Solarez::lay_out_review() {
    if (is_level6())
        lay_out_rows();
    else
        lay_out_columns();
}

void Solarez::lay_out_columns() {
    const Rgb panel_colours[3] = {colours::yellow, colours::green, colours::cyan};
    for (int c = 0; c < 6; ++c) {
        Frame& frame = Shape1[std::size_t(c)];
        frame.width = 143;
        frame.height = 165;
        frame.left = 40;
        capsule_title[std::size_t(c)].width = 140;
        capsule_title[std::size_t(c)].has_background = false;
    }
    for (int c = 0; c < 3; ++c) {
        const std::size_t name = std::size_t(c), clue = std::size_t(c + 3);
        const std::size_t k = std::size_t(c + 1);
        const int o = pair_object[k];
        card_clickable[name] = false;
        card_clickable[clue] = false;
        Frame& panel = Shape1[name];
        panel.top = 50;
        panel.filled = true;
        panel.fill = panel_colours[c];
        panel.left = int(std::lround(258.72 * c));
        panel.width = 257;
        panel.height = 528;
        panel.line_drawn = true;
        panel.line_width = 2;
        panel.colour = colours::window_text;

        const EssayText essay = load_essay(o, state_.files.data_dir);
        const Clue& dealt = content_.clues[std::size_t(o)][std::size_t(pair_clue[k])];
        const ClueRange range = clue_range(essay, dealt.paragraph, dealt.sentence);
        EssayBox& box = fact_list_rich[name];
        box.text = essay.display_text;
        box.visible = true;
        box.background = panel_colours[c];
        box.width = 249;
        box.right_margin = box.width - 20;
        box.left = panel.left + 8;
        box.top = 196;
        box.height = 280;
        box.bold = {range};
        box.caret = range.paragraph_start > 0 ? range.paragraph_start + 100 : 0;
        bring_to_front(box);

        Control& title = capsule_title[name];
        title.text = content_.object_name[std::size_t(o)];
        title.left = panel.left;
        title.top = panel.top;
        title.width = 120;
        title.height = 24;
        title.centred = true;
        title.visible = true;
        title.bold = true;
        title.font_size = name_font_size(o, 9);
        title.has_background = false;
        bring_to_front(title);

        Control& clue_label = capsule_title[clue];
        clue_label.text = content_.clue_text(pair_clue[k], o) + "  ";
        clue_label.height = 192;
        clue_label.width = 140;
        clue_label.bold = true;
        clue_label.font_size = 10;
        clue_label.centred = false;
        clue_label.has_background = false;
        clue_label.top = title.top;
        clue_label.left = int(std::lround(panel.left + 111.9));

        Control& image = Image1[name];
        image.width = 100;
        image.height = 100;
        image.text = picture_name(o);
        image.visible = true;
        image.top = title.top + 28;
        image.left = panel.left + 2;
        bring_to_front(image);
        card_clickable[name] = false;
    }
    for (std::size_t c = 3; c < 6; ++c) {
        bring_to_front(capsule_title[c]);
        capsule_title[c].visible = true;
    }
}

void Solarez::lay_out_rows() {
    for (int c = 0; c < 6; ++c) {
        Frame& frame = Shape1[std::size_t(c)];
        frame.width = 333;
        frame.height = 147;
        frame.left = 40;
        capsule_title[std::size_t(c)].width = 160;
        card_clickable[std::size_t(c)] = false;
    }
    for (int r = 0; r < 3; ++r) {
        const std::size_t k = std::size_t(r + 1);
        const int o = pair_object[k];
        const int y = int(std::lround(33.3 + 149.85 * r));
        Frame& frame = Shape1[std::size_t(r)];
        frame.top = y;
        command_facts[std::size_t(r)].visible = true;
        for (std::size_t p : {std::size_t(r), std::size_t(r + 3)}) {
            Control& image = Image1[p];
            image.width = 100;
            image.height = 100;
            image.text = picture_name(o);
            image.visible = true;
            image.top = y + 30;
            card_clickable[p] = false;
        }
        Image1[std::size_t(r)].left = 70;
        auto name_label = [&](Control& label, int left) {
            label.text = content_.object_name[std::size_t(o)];
            label.left = left;
            label.top = y + 10;
            label.height = 20;
            label.centred = true;
            label.visible = true;
            label.bold = true;
            label.font_size = name_font_size(o, 10);
            label.has_background = false;
            bring_to_front(label);
        };
        auto clue_label = [&](Control& label, int left, int width, int clue) {
            label.text = content_.clue_text(clue, o);
            label.left = left;
            label.top = y + 10;
            label.width = width;
            label.height = 130;
            label.centred = false;
            label.visible = true;
            label.bold = true;
            label.font_size = 10;
            label.has_background = false;
            bring_to_front(label);
        };
        name_label(capsule_title[std::size_t(r)], 40);
        capsule_title[std::size_t(r)].width = 160;
        clue_label(capsule_title[std::size_t(r + 3)], 213, 160, pair_clue[k]);
        clue_label(capsule_title[std::size_t(r + 6)], 386, 149, pair_second_clue[k]);
        Image1[std::size_t(r + 3)].left = 559;
        name_label(capsule_title[std::size_t(r + 9)], 539);
        capsule_title[std::size_t(r + 9)].width = 149;
        frame.line_drawn = true;
        frame.line_width = 2;
        frame.colour = colours::window_text;
        frame.width = 692;
        Control& button = command_facts[std::size_t(r)];
        button.top = int(std::lround(frame.top + 146.52 - 26.4));
        button.left = int(std::lround(frame.left + 692.4 - 66));
        for (std::size_t p : {std::size_t(r), std::size_t(r + 3)}) bring_to_front(Image1[p]);
    }
}

void Solarez::on_essay(int button) {
    if (button < 0 || button > 2 || !command_facts[std::size_t(button)].visible) return;
    const Frame& frame0 = Shape1[0];
    EssayBox& box = fact_list_rich[0];
    box.height = int(std::lround(3 * 146.52 - 25));
    box.top = frame0.top + 30;
    box.width = 355;
    box.right_margin = box.width - 20;
    box.left = frame0.left - 20;
    fact_list_background.width = 363;
    fact_list_background.top = frame0.top - 1;
    fact_list_background.height = box.height + 33;
    fact_list_background.visible = true;
    fact_list_background.left = box.left - 8;
    fact_list_background.filled = true;
    fact_list_background.fill = colours::white;
    fact_list_background.line_drawn = true;
    fact_list_background.line_width = 1;
    bring_to_front(fact_list_background);
    Command_off.left = int(std::lround(box.left + 0.35 * box.width));
    Command_off.top = 40;
    bring_to_front(box);
    bring_to_front(Command_off);
    Command_off.visible = true;
    const EssayText essay = load_essay(pair_object[std::size_t(button + 1)], state_.files.data_dir);
    box.text = "\r\n\r\n" + essay.display_text;
    box.bold.clear();
    box.caret = 0;
    box.visible = true;
}

void Solarez::on_go_back() {
    fact_list_rich[0].visible = false;
    fact_list_background.visible = false;
    Command_off.visible = false;
}

void Solarez::on_play_again() {
    if (!play_again_command.visible) return;
    if (play_again_command.text == "Show Scores Summary")
        end_game();
    else
        next_round();
}

}  // namespace skylore
