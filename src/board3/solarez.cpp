/*
 * Deals three object pairs onto six cards, dresses each card by level, reveals matched pairs and
 * lays out the round's review. deal_objects fills pair_object, and dress_cards then draws each
 * pair's clues and turns them into card texts and the precomputed review_essays_, so it must run
 * after the deal and after pair_card_a/b are set. start_review hands over to lay_out_columns, or
 * to lay_out_rows on level 6, and both read the same pair_object and pair_clue arrays. on_essay
 * serves only the row layout, opening one pair's essay over the rows in box 0.
 */
#include "board3/solarez.h"

#include <cmath>


namespace skylore {

// Card geometry is consistent: 6 + 160 + 6 = 172 wide and 6 + 192 + 6 = 204 high, and the image
// starts at y 43 = title_y 10 + title_height 33.
const BoardRules Solarez::board_rules = {
    .menu_screen = MenuScreen::board3,
    .screen = ScreenId::board3,
    .pairs = 3,
    .cards = 6,
    .zany_first_card = 4,
    .zany_card_top = 194,
    .zany_card_lefts = {54, 234, 414},
    .points = 33,
    .draw_frame_on_click = true,
    .praise_on_match = false,
    .beep_on_wrong_name = true,
    .instruction_every_round = false,
    .rounds = {14, 2, 3},
    .card = {.frame_width = 172, .frame_height = 204,
             .border_inset = 6, .border_width = 160, .border_height = 192, .border_line = 10,
             .title_x = 11, .title_y = 10, .title_width = 149, .title_height = 33,
             .panel_height = 182, .panel_shown = false, .panel_colour = colours::white,
             .image_x = 11, .image_y = 43, .image_size = 149},
};

namespace {

// The three columns of the review, left to right.
constexpr Rgb panel_colours[3] = {colours::yellow, colours::green, colours::cyan};

// Levels 4 and above, and any level outside 1 to 3, get the default rule.
TimeBonusRule time_bonus_rule_of(int level) {
    switch (level) {
        case 1: return {15, 3};
        case 2: return {28, 2};
        case 3: return {23, 2};
        default: return {25, 2};
    }
}

}  // namespace

// Controls are reset only once the base has been built with this board's rules.
Solarez::Solarez(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds)
    : MatchingBoard(board_rules, state, content, services, sounds) {
    reset_controls();
}

// Rotation mode (current_subject 0) takes the round's pairs from rotation_subject.
// subject_slot_used is kept across rounds so that no object comes back until every one in the
// subject has been dealt. Any other subject is dealt by deal_one_subject.
void Solarez::deal_objects() {
    const int pairs = rules_.pairs;
    if (state_.current_subject == 0) {
        const int n = content_.subject_size[std::size_t(rotation_subject)];
        // A new subject starts with all of its slots free and its count at zero.
        if (rotation_subject != previous_rotation_subject) {
            subject_dealt_count = 0;
            for (int j = 1; j <= n; ++j) subject_slot_used[std::size_t(j)] = false;
        }
        previous_rotation_subject = rotation_subject;
        bool used_up = false;
        // Clearing the picks keeps the last round's slots from matching in the position loop
        // below.
        subject_pick.fill(0);
        for (int k = 1; k <= pairs; ++k) {
            int j;
            // Slots run from 1 to n. The loop ends because a free slot always remains: the count
            // is reset as soon as it reaches n.
            do j = draw(services_.random, n);
            while (subject_slot_used[std::size_t(j)]);
            subject_slot_used[std::size_t(j)] = true;
            subject_pick[std::size_t(k)] = j;
            ++subject_dealt_count;
            // Example with n = 7: rounds one and two each take three fresh slots. In round three
            // the first pick brings the count to 7, so the other two are drawn from all seven,
            // avoiding only this round's earlier picks.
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
        // A pick j stands for the j-th object of the subject, counted in object order.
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
        // The subject advances only when it was used up. Past the last subject the game is on its
        // last round and rotation wraps to 0 with its slots cleared.
        if (used_up && ++rotation_subject > content_.subject_total) {
            last_round = true;
            rotation_subject = 0;
            subject_dealt_count = 0;
            for (int j = 1; j <= n; ++j) subject_slot_used[std::size_t(j)] = false;
        }
        return;
    }
    deal_one_subject();
    // On the last round of a fixed subject the dealt count starts again from zero.
    if (last_round) subject_dealt_count = 0;
}

// Turns a card's title into a tall, left-aligned bold label covering almost the whole card: frame
// left + 13, 146 wide, 182 high. Its background is shown and the label is raised so the text sits
// over the picture.
void Solarez::whole_card_text(int card, const std::string& text) {
    const std::size_t i = std::size_t(card);
    capsule_title_background[i].visible = true;
    Control& title = capsule_title[i];
    bring_to_front(title);
    title.height = 182;
    title.left = Shape1[i].left + 13;
    title.width = 146;
    title.text = text;
    title.fit_width = false;
    title.centred = false;
    title.bold = true;
    title.font_size = 10;
}

// Card a of each pair (pair_card_a is 1-based, hence the - 1) gets the name and picture, and card
// b gets the clue. Level 1 draws the clue from the first two only. Level 6 gives both cards a clue
// text and no picture. Levels 1 and 3 blank card a's title over black. On level 1, card b's title
// is then given the object name, replacing the clue text just set.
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
            title_a.fit_width = true;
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
            title_b.fit_width = true;
        }
    }
    // The review's columns follow from the deal (level 6 opens its essays one at a time).
    for (int c = 0; c < 3; ++c) review_essays_[std::size_t(c)] = level == 6 ? EssayBox{} : column_essay(c);
}

// Two rows of three cards.
std::pair<int, int> Solarez::card_origin(int card) const {
    // Example: card 4 has its left at 66 + 238 * 1 = 304 and its top at 266.
    return {66 + 238 * (card % 3), card < 3 ? 40 : 266};
}

TimeBonusRule Solarez::time_bonus_rule() const { return time_bonus_rule_of(state_.current_level); }

// Both the clicked card and pastindex show the name with a white background. The centred title is
// the one that already held the name, so its font size is copied to the other card.
void Solarez::show_right_pair(int card) {
    const std::size_t i = std::size_t(card), p = std::size_t(pastindex);
    const std::string name = content_.object_name[std::size_t(picked_object)];
    // The name takes the size of the card whose text was already a name.
    if (capsule_title[i].centred)
        capsule_title[p].font_size = capsule_title[i].font_size;
    else
        capsule_title[i].font_size = capsule_title[p].font_size;
    for (std::size_t c : {i, p}) {
        capsule_title[c].text = name;
        capsule_title[c].fit_width = true;
        capsule_title[c].centred = true;
        capsule_title[c].has_background = true;
        capsule_title[c].background = colours::white;
    }
    // The pictures are raised after the titles so they stay above the whole-card text labels.
    for (std::size_t c : {p, i}) {
        Image1[c].text = picture_name(picked_object);
        Image1[c].visible = true;
        bring_to_front(Image1[c]);
    }
}

// Both cards of the pair take the name in bold 12 with no background.
void Solarez::show_named_pair() {
    for (int c : {matched_card, pastindex}) {
        Control& title = capsule_title[std::size_t(c)];
        title.text = content_.object_name[std::size_t(picked_object)];
        title.fit_width = true;
        title.centred = true;
        title.bold = true;
        title.font_size = 12;
        title.has_background = false;
    }
}

void Solarez::on_continue() {
    // The guard ignores the command while the Continue button is hidden.
    if (!CONTINUE_COMMAND.visible) return;
    continue_after_zany();
    background_picture.clear();
    caption += "          Review Screen";
}

void Solarez::start_review() {
    pairs_done = 5;
    // Game over is detected from the play-again button's text. In that case GAME_OVER is shown
    // instead of laying out the review.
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

// Builds the review box for column c from pair c + 1's essay and bolds the dealt clue's range. Its
// left is lround(258.72 * c) + 8, giving 8, 267 and 525. The caret is set to paragraph_start + 100
// when the clue lies past the start, and to 0 otherwise.
EssayBox Solarez::column_essay(int c) const {
    const std::size_t k = std::size_t(c + 1);
    const int o = pair_object[k];
    const EssayText essay = load_essay(o, state_.files.data_dir);
    const Clue& dealt = content_.clues[std::size_t(o)][std::size_t(pair_clue[k])];
    const ClueRange range = clue_range(essay, dealt.paragraph, dealt.sentence);
    EssayBox box;
    box.text = essay.display_text;
    box.background = panel_colours[c];
    box.width = 249;
    box.right_margin = box.width - 20;
    box.left = int(std::lround(258.72 * c)) + 8;
    box.top = 196;
    box.height = 280;
    box.bold = {range};
    box.caret = range.paragraph_start > 0 ? range.paragraph_start + 100 : 0;
    return box;
}

// An index past the prepared boxes yields an empty box.
EssayBox Solarez::essay_ahead(std::size_t box) const {
    return box < review_essays_.size() ? review_essays_[box] : EssayBox{};
}

// Cards 0 to 2 become the coloured panels, at left 0, 259 and 517, each 257 wide. Cards 3 to 5
// keep only their title, which becomes the clue label of panel c. Nothing can be clicked in the
// review.
void Solarez::lay_out_columns() {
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

        // The box is copied from the one prepared during the deal, so the review itself does no
        // essay loading.
        EssayBox& box = fact_list_rich[name];
        box = review_essays_[std::size_t(c)];
        box.visible = true;
        bring_to_front(box);

        Control& title = capsule_title[name];
        title.text = content_.object_name[std::size_t(o)];
        title.fit_width = true;
        // The clue label stands in front from 112 pixels on: the name fits before it.
        title.place(panel.left, panel.top, 111, 24);
        title.centred = true;
        title.visible = true;
        title.bold = true;
        title.font_size = name_font_size(o, 9);
        title.has_background = false;
        bring_to_front(title);

        Control& clue_label = capsule_title[clue];
        clue_label.text = content_.clue_text(pair_clue[k], o) + "  ";
        clue_label.fit_width = false;
        clue_label.height = 192;
        clue_label.width = 140;
        clue_label.bold = true;
        clue_label.font_size = 10;
        clue_label.centred = false;
        clue_label.has_background = false;
        clue_label.top = title.top;
        // For panel 0 this gives lround(111.9) = 112, just past the 111-wide name.
        clue_label.left = int(std::lround(panel.left + 111.9));

        Control& image = Image1[name];
        image.width = 100;
        image.height = 100;
        image.text = picture_name(o);
        image.visible = true;
        // The picture sits 28 pixels below the name, inset 2 pixels from the panel edge.
        image.top = title.top + 28;
        image.left = panel.left + 2;
        bring_to_front(image);
        card_clickable[name] = false;
    }
    // The clue labels are raised after every panel and essay so that they sit on top.
    for (std::size_t c = 3; c < 6; ++c) {
        bring_to_front(capsule_title[c]);
        capsule_title[c].visible = true;
    }
}

// Row r runs across frame r, with y = lround(33.3 + 149.85 * r), giving 33, 183 and 333. From left
// to right it holds a picture at 70, the name at 40, the first clue at 213, the second clue at
// 386, the name again at 539 and a picture at 559. Titles up to index 11 are used.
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
            label.fit_width = true;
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
            label.fit_width = false;
            label.place(left, y + 10, width, 130);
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
        // Places the button 120 below the frame's top (lround of 146.52 - 26.4 = 120.12) and at
        // left lround(40 + 692.4 - 66) = 666.
        button.top = int(std::lround(frame.top + 146.52 - 26.4));
        button.left = int(std::lround(frame.left + 692.4 - 66));
        bring_to_front(button);
        // The pictures are raised last, above the labels around them.
        for (std::size_t p : {std::size_t(r), std::size_t(r + 3)}) bring_to_front(Image1[p]);
    }
}

// Only buttons 0 to 2, and only a visible one, open anything. Pair button + 1's essay goes into
// box 0, which is stretched over all three rows.
void Solarez::on_essay(int button) {
    if (button < 0 || button > 2 || !command_facts[std::size_t(button)].visible) return;
    const Frame& frame0 = Shape1[0];
    EssayBox& box = fact_list_rich[0];
    // lround(3 * 146.52 - 25) = lround(414.56) = 415 pixels high. With frame 0 at left 40, the box
    // starts at left 20.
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
    // Raising the background, then the box, then Command_off leaves the close command on top of
    // the essay.
    bring_to_front(fact_list_background);
    // For a 355-wide box at left 20, this gives lround(144.25) = 144.
    Command_off.left = int(std::lround(box.left + 0.35 * box.width));
    Command_off.top = 40;
    bring_to_front(box);
    bring_to_front(Command_off);
    Command_off.visible = true;
    const EssayText essay = load_essay(pair_object[std::size_t(button + 1)], state_.files.data_dir);
    // Two blank lines lead the text. With bold cleared and the caret at 0, no clue is highlighted
    // and the essay opens at its start.
    box.text = "\r\n\r\n" + essay.display_text;
    box.bold.clear();
    box.caret = 0;
    box.visible = true;
}

}  // namespace skylore
