/*
 * Runs the six-card matching board: a rule table, a deal that walks the subjects in rotation, card
 * faces, match feedback, and a review screen of six boxes with essay buttons. deal_objects fills
 * pair_object, either by drawing positions inside the rotating subject through draw_position and
 * assign_picks or through deal_one_subject. dress_cards then turns each pair into a
 * name-and-picture card and a clue card, or into two clue cards at level 7. show_right_pair and
 * show_named_pair reveal a finished pair through name_strip. lay_out_review records each pair's
 * clue paragraph and sentence, which on_essay uses to bold that clue in the loaded essay.
 */
#include "board6/solartz.h"

#include <cmath>


namespace skylore {

// The constructor hands this table to MatchingBoard. dress_cards and name_strip also write some of
// these sizes as literals (title width 123, panel height 124), so a change here has to be made
// there as well.
const BoardRules Solartz::board_rules = {
    .menu_screen = MenuScreen::board6,
    .screen = ScreenId::board6,
    .pairs = 6,
    .cards = 12,
    .zany_first_card = 4,
    .zany_card_top = 194,
    .zany_card_lefts = {54, 234, 414},
    .points = 16,
    .draw_frame_on_click = false,
    .praise_on_match = true,
    .beep_on_wrong_name = false,
    .instruction_every_round = true,
    .rounds = {7, 1, 2},
    .card = {.frame_width = 140, .frame_height = 141,
             .border_inset = 4, .border_width = 131, .border_height = 132, .border_line = 7,
             .title_x = 8, .title_y = 8, .title_width = 123, .title_height = 22,
             .panel_height = 124, .panel_shown = true, .panel_colour = colours::black,
             .image_x = 18, .image_y = 30, .image_size = 102},
};

namespace {

// Levels 4 and 5 have their own time-bonus pairs. Every other level falls to the default case.
TimeBonusRule time_bonus_rule_of(int level) {
    switch (level) {
        case 4: return {42, 1};
        case 5: return {35, 1};
        default: return {90, 0.33f};
    }
}

}  // namespace

Solartz::Solartz(AppState& state, const ContentDatabase& content, Services& services, SoundEffects& sounds)
    : MatchingBoard(board_rules, state, content, services, sounds) {
    reset_controls();
}

// Redraws until the position is not yet marked in subject_slot_used, so a subject's positions are
// dealt without repeats. The caller must leave at least one position free for the loop to end;
// deal_everything clears the marks as soon as subject_dealt_count reaches the subject's size.
void Solartz::draw_position(int slot, int n) {
    int j;
    do j = draw(services_.random, n);
    while (subject_slot_used[std::size_t(j)]);
    subject_slot_used[std::size_t(j)] = true;
    subject_pick[std::size_t(slot)] = j;
    ++subject_dealt_count;
}

// Pairs first_pair.. get the objects at the drawn positions 1..count of the
// rotation subject.
void Solartz::assign_picks(int count, int first_pair) {
    // position counts only objects of rotation_subject, in object-number order, so a pick of 3
    // selects that subject's third object. Example: picks {_, 3, 1} with count 2 and first_pair 4
    // put the subject's third object in pair 4 and its first object in pair 5.
    int position = 0;
    for (int o = 1; o <= content_.object_total; ++o) {
        if (content_.object_subject[std::size_t(o)] != rotation_subject) continue;
        ++position;
        for (int m = 1; m <= count; ++m)
            if (subject_pick[std::size_t(m)] == position) {
                pair_object[std::size_t(first_pair + m - 1)] = o;
                state_.object_used[std::size_t(o)] = 1;
            }
    }
}

void Solartz::deal_objects() {
    // Subject 0 is the Everything entry (subject_titles[0]). It deals through all subjects in
    // rotation; any other subject goes to deal_one_subject.
    if (state_.current_subject == 0)
        deal_everything();
    else
        deal_one_subject();
    // deal_everything can set last_round during this same call. The used marks and the dealt count
    // are then cleared right after the round that finishes the rotation.
    if (last_round) {
        state_.object_used.fill(0);
        subject_dealt_count = 0;
    }
}

// n is the size of the subject currently in rotation. One position is drawn per pair, and the loop
// stops early only when that subject runs out.
void Solartz::deal_everything() {
    int n = content_.subject_size[std::size_t(rotation_subject)];
    for (int k = 1; k <= rules_.pairs; ++k) {
        draw_position(k, n);
        // Example with subject sizes 9 then 7: the first round draws 6 of the 9 positions, and the
        // second round reaches 9 at k = 3. Pairs 1 to 3 then finish the first subject, and pairs 4
        // to 6 are drawn from the second.
        if (subject_dealt_count != n) continue;
        // assign_picks reads only subject_pick, so clearing the marks first loses nothing. The
        // clear has to come before the next subject's positions are drawn.
        subject_slot_used.fill(false);
        assign_picks(k, 1);
        if (++rotation_subject > content_.subject_total) {
            // The last subject is done: the round is filled from subjects 1 to 4.
            last_round = true;
            state_.object_used.fill(0);
            // The k objects just dealt are marked again after the clear. Together with the test
            // below, this keeps the random fill from repeating an object already in this round.
            for (int m = 1; m <= k; ++m) state_.object_used[std::size_t(pair_object[std::size_t(m)])] = 1;
            for (int m = k + 1; m <= rules_.pairs; ++m) {
                int o;
                do o = draw(services_.random, content_.object_total);
                while (content_.object_subject[std::size_t(o)] == content_.subject_total ||
                       state_.object_used[std::size_t(o)] != 0);
                state_.object_used[std::size_t(o)] = 1;
                pair_object[std::size_t(m)] = o;
            }
        } else {
            // The count restarts for the new subject and the marks were cleared above, so slots 1
            // to 6 - k receive the new subject's first positions. The old picks in those slots
            // were already used by assign_picks before being overwritten.
            subject_dealt_count = 0;
            n = content_.subject_size[std::size_t(rotation_subject)];
            for (int m = 1; m <= rules_.pairs - k; ++m) draw_position(m, n);
            assign_picks(rules_.pairs - k, k + 1);
        }
        // A subject boundary fills the whole round, so the loop is not resumed.
        return;
    }
    // Reached only when the subject still had positions left after six draws. All six picks go to
    // pairs 1 to 6.
    assign_picks(rules_.pairs, 1);
}

// Card b of every pair gets a clue face. Card a gets either a second, different clue (level 7) or
// the object's name and picture, with the name hidden at level 5. pair_card_a and pair_card_b hold
// 1-based card numbers, hence the minus one.
void Solartz::dress_cards() {
    const int level = state_.current_level;
    for (int k = 1; k <= rules_.pairs; ++k) {
        const std::size_t kk = std::size_t(k);
        const int o = pair_object[kk];
        const int count = content_.clue_count[std::size_t(o)];
        const std::size_t a = std::size_t(pair_card_a[kk] - 1);
        const std::size_t b = std::size_t(pair_card_b[kk] - 1);
        // pair_clue is the clue on card b. lay_out_review later reads this clue's paragraph and
        // sentence for the essay button.
        pair_clue[kk] = draw(services_.random, count);
        // Turns a card's title label into a tall, left-aligned block of clue text in front of the
        // card, replacing the name-strip settings.
        auto clue_face = [&](std::size_t card, int clue) {
            capsule_title_background[card].background = colours::white;
            Control& title = capsule_title[card];
            bring_to_front(title);
            title.height = 124;
            title.centred = false;
            title.font = "Times New Roman";
            title.font_size = 10;
            title.bold = false;
            title.left = Shape1[card].left + 10;
            title.width = 120;
            title.text = content_.clue_text(clue, o);
            title.fit_width = false;
        };
        if (level == 7) {
            do {
                pair_clue[kk] = draw(services_.random, count);
                pair_second_clue[kk] = draw(services_.random, count);
            } while (pair_clue[kk] == pair_second_clue[kk] && count > 1);
            clue_face(a, pair_second_clue[kk]);
        } else {
            Control& title = capsule_title[a];
            title.text = content_.object_name[std::size_t(o)];
            title.fit_width = true;
            title.centred = true;
            title.bold = true;
            title.font_size = name_font_size(o, 10);
            // At level 5 the name strip is emptied and blacked out. show_right_pair later writes
            // the name back on white.
            if (level == 5) {
                title.text.clear();
                title.background = colours::black;
            }
            // show_right_pair reads picture_card to tell which card of a pair holds the picture.
            picture_card[a] = true;
            Image1[a].text = picture_name(o);
            Image1[a].visible = true;
        }
        clue_face(b, pair_clue[kk]);
    }
}

// Makes a card's title a bold, centred, white name strip, 123 by 22, at the title background's
// left edge, and blacks out the background behind it. Both reveal methods use it, so the two cards
// of a pair end up with matching strips.
void Solartz::name_strip(int card, const std::string& name, const std::string& font, double size) {
    const std::size_t i = std::size_t(card);
    Control& title = capsule_title[i];
    title.visible = true;
    title.text = name;
    title.fit_width = true;
    title.has_background = true;
    title.background = colours::white;
    title.centred = true;
    title.font = font;
    title.font_size = size;
    title.bold = true;
    title.width = 123;
    title.left = capsule_title_background[i].left;
    title.height = 22;
    capsule_title_background[i].background = colours::black;
}

// Four columns by three rows.
std::pair<int, int> Solartz::card_origin(int card) const { return {50 + 180 * (card % 4), 40 + 150 * (card / 4)}; }

// The level is read on every call, so the rule always follows state_.current_level.
TimeBonusRule Solartz::time_bonus_rule() const { return time_bonus_rule_of(state_.current_level); }

// card and pastindex are the two cards of the match. picture_card decides which is which, so the
// order in which they were clicked does not matter.
void Solartz::show_right_pair(int card) {
    const std::size_t i = std::size_t(card), p = std::size_t(pastindex);
    const std::size_t picture = picture_card[i] ? i : p;
    const std::size_t clue = picture_card[i] ? p : i;
    const std::string name = content_.object_name[std::size_t(picked_object)];
    const Control& strip = capsule_title[picture];
    // The clue card's strip copies the picture card's font and size, so both names look alike. The
    // picture card's title is then set to the name on white, undoing the level-5 blackout.
    name_strip(int(clue), name, strip.font, strip.font_size);
    capsule_title[picture].text = name;
    capsule_title[picture].background = colours::white;
    // Both cards end up showing the picture, brought in front of the clue text.
    for (std::size_t c : {clue, picture}) {
        Image1[c].text = picture_name(picked_object);
        Image1[c].visible = true;
        bring_to_front(Image1[c]);
    }
}

// pairs_done is set before either branch. The play-again caption chooses between the game-over
// banner, with animation_ticks restarted, and the review layout.
void Solartz::start_review() {
    pairs_done = 8;
    if (play_again_command.text == "Show Scores Summary") {
        GAME_OVER.visible = true;
        bring_to_front(GAME_OVER);
        animation_ticks = 0;
        return;
    }
    lay_out_review();
}

// pastindex's strip is written first, in Arial at the name's fitted size. matched_card's strip
// then copies that font and size, so the two calls must stay in this order.
void Solartz::show_named_pair() {
    const std::string& name = content_.object_name[std::size_t(picked_object)];
    for (int c : {matched_card, pastindex}) bring_to_front(Image1[std::size_t(c)]);
    name_strip(pastindex, name, "Arial", name_font_size(picked_object, 10));
    const Control& copied = capsule_title[std::size_t(pastindex)];
    name_strip(matched_card, name, copied.font, copied.font_size);
}

// Acts only while the continue command is visible; otherwise the call does nothing.
void Solartz::on_continue() {
    if (CONTINUE_COMMAND.visible) continue_after_zany();
}

// Lays out two columns of three boxes, each 250 by 135: the name at the top left, the picture 30
// below it, the clue to the right of the name, and the facts button at the bottom right. Example
// for e = 4: left 440, top 40 + 150 * 1 = 190.
void Solartz::lay_out_review() {
    for (int e = 0; e < 6; ++e) {
        const std::size_t i = std::size_t(e);
        const std::size_t k = i + 1;
        const int o = pair_object[k];
        Frame& box = Shape1[i];
        box.width = 250;
        box.height = 135;
        box.filled = true;
        box.fill = colours::white;
        box.line_drawn = false;
        box.visible = true;
        box.left = e < 3 ? 88 : 440;
        box.top = 40 + 150 * (e % 3);

        command_facts[i].visible = true;
        Control& name = capsule_title[i];
        name.text = content_.object_name[std::size_t(o)];
        name.fit_width = true;
        name.font = "Arial";
        name.font_size = name_font_size(o, 10);
        name.bold = true;
        name.centred = true;
        name.height = 24;
        name.width = 123;
        name.left = box.left;
        name.top = box.top;
        name.has_background = false;
        name.visible = true;
        bring_to_front(name);
        card_clickable[i] = false;

        Control& image = Image1[i];
        image.text = picture_name(o);
        image.width = 100;
        image.height = 100;
        image.left = box.left + 4;
        image.top = name.top + 30;
        image.visible = true;
        bring_to_front(image);

        // The clue goes into the title of card i + 6, which the review reuses as a text label. Its
        // width of 250 - 123 = 127 fills the box beside the name.
        Control& clue = capsule_title[i + 6];
        // The review shows pair_clue, the clue of card b. At level 7 the second clue, shown on
        // card a, does not appear here.
        const Clue& dealt = content_.clues[std::size_t(o)][std::size_t(pair_clue[k])];
        clue.text = dealt.text;
        clue.fit_width = false;
        clue.height = 123;
        clue.width = box.width - 123;
        clue.top = name.top;
        clue.left = name.left + name.width;
        clue.font = "Arial";
        clue.bold = true;
        clue.font_size = 8;
        clue.centred = false;
        clue.has_background = false;
        clue.visible = true;
        bring_to_front(clue);
        card_clickable[i + 6] = false;
        review_paragraph[i] = dealt.paragraph;
        review_sentence[i] = dealt.sentence;

        Control& button = command_facts[i];
        // For box 0: top = 40 + 135 - 26.4 = 148.6, rounded to 149; left = 88 + 250 - 66 = 272.
        button.top = int(std::lround(box.top + box.height - 26.4));
        button.left = box.left + box.width - 66;
        // The clue label reaches down over the button: the button stands in front.
        bring_to_front(button);
    }
}

// Buttons outside 0..5, or hidden ones, are ignored. The essay box covers the left column: 3 * 135
// = 405 high from top 70. Behind it is a white, framed background at left 60, 363 wide and 438
// high, with the close command at left 208.
void Solartz::on_essay(int button) {
    if (button < 0 || button > 5 || !command_facts[std::size_t(button)].visible) return;
    EssayBox& box = fact_list_rich[0];
    box.height = 3 * 135;
    box.top = 40 + 30;
    box.width = 355;
    box.right_margin = box.width - 20;
    box.left = 88 - 20;
    fact_list_background.width = 363;
    fact_list_background.top = 40 - 1;
    fact_list_background.height = box.height + 33;
    fact_list_background.left = box.left - 8;
    fact_list_background.visible = true;
    fact_list_background.filled = true;
    fact_list_background.fill = colours::white;
    fact_list_background.line_drawn = true;
    fact_list_background.line_width = 1;
    // The front order is background, then box, then Command_off, so the close command ends up
    // above the essay box.
    bring_to_front(fact_list_background);
    Command_off.left = box.left + 140;
    Command_off.top = 45;
    bring_to_front(box);
    bring_to_front(Command_off);
    Command_off.visible = true;
    box.visible = true;

    // Buttons are 0-based while pair_object is 1-based.
    essay_object = pair_object[std::size_t(button + 1)];
    const EssayText essay = load_essay(essay_object, state_.files.data_dir);
    ClueRange range;
    int paragraph = 0;
    // At level 7 no clue is looked up, so the box gets a default-constructed range and paragraph
    // 0.
    if (!is_level7()) {
        paragraph = review_paragraph[std::size_t(button)];
        range = clue_range(essay, paragraph, review_sentence[std::size_t(button)]);
    }
    box.text = essay.display_text;
    box.bold = {range};
    // When the clue's paragraph has a start, the caret is placed just past that paragraph's text
    // (its start plus its length); otherwise it stays at 0.
    box.caret = range.paragraph_start > 0
                    ? range.paragraph_start + int(essay.paragraphs[std::size_t(paragraph)].size())
                    : 0;
}

}  // namespace skylore
