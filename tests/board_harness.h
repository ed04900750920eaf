#pragma once
// Plays a matching board through its logic: the shipped content, a clock
// the test moves, real (seeded) draws, and the host's reopening of the board
// for every round emulated by calling its load step again.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/matching_board.h"
#include "content/alt_texts.h"
#include "fakes.h"
#include "scores/score_history.h"
#include "shell/sound_effects.h"

namespace skylore::fakes {

inline const std::string& shipped_data() {
    static const std::string dir = SKYLORE_DATA_DIR;
    return dir;
}

inline const ContentDatabase& shipped_content() {
    static const ContentDatabase db = [] {
        ContentDatabase content;
        set_fixed_tables(content);
        load_content(content, shipped_data() + "/" + content_file_name);
        const AltTexts descriptions = load_alt_texts(shipped_data() + "/" + alt_file_name);
        std::copy(descriptions.begin(), descriptions.end(), content.picture_description.begin());
        return content;
    }();
    return db;
}

template <class Board>
struct BoardHarness : SeededServices {
    TempDir dir;
    AppState state;
    SoundEffects sounds{sound, clock, random, state.files};
    Board board{state, shipped_content(), services, sounds};

    BoardHarness(int level, int subject) {
        state.files.data_dir = shipped_data();
        state.files.score_file = dir.file("skylore.txt");
        state.player_name = "Ann Lee";
        state.player_first_name = "Ann";
        state.current_level = level;
        state.current_subject = subject;
        state.sound_on = true;
        navigator.current = &board;
        clock.now = 1000;
        board.load();
    }

    void timer1(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) board.on_timer1();
    }
    void timer2(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) board.on_timer2();
    }
    // The card index of pair k's card A or B.
    int card_a(int k) const { return board.pair_card_a[std::size_t(k)] - 1; }
    int card_b(int k) const { return board.pair_card_b[std::size_t(k)] - 1; }
    // Another pair's card, for a wrong answer with card A of pair k.
    int wrong_partner(int k) const { return card_b(k % board.rules().pairs + 1); }

    void wrong_pair(int k) {
        board.on_card_click(card_a(k));
        board.on_card_click(wrong_partner(k));
        timer1(20);  // the red frames are released
    }
    // Joins pair k; on the naming levels also names it.
    void right_pair(int k) {
        board.on_card_click(card_a(k));
        board.on_card_click(card_b(k));
        if (state.current_level == 6 || state.current_level == 7) {
            for (int j = 0; j < 3; ++j)
                if (board.correct_choice[std::size_t(j)].text ==
                    shipped_content().object_name[std::size_t(board.pair_object[std::size_t(k)])])
                    board.on_choice_click(j);
        }
    }
    // Plays the pairs to the zany question (after the banner, if any).
    void play_to_zany(int wrong = 0) {
        for (int w = 0; w < wrong; ++w) wrong_pair(1);
        for (int k = 1; k <= board.rules().pairs; ++k) {
            right_pair(k);
            timer1(10);  // pause after a named pair, or nothing
        }
        timer1(30);  // the round-end pause and any banner
        ASSERT_TRUE(board.zany_q.visible);
    }
    int zany_card(bool right) const {
        const int first = board.rules().zany_first_card;
        for (int z = first; z < first + 3; ++z) {
            const bool is_right = board.pair_object[std::size_t(z - first + 1)] == board.zany_object;
            if (is_right == right) return z;
        }
        return first;
    }
    // Answers the zany question, continues, and starts the review.
    void finish_round(bool zany_right = true) {
        board.on_card_click(zany_card(zany_right));
        timer1(30);  // the reward grows and holds
        board.on_continue();
        timer2();
        timer1(45);  // "Game Over" in the last round
    }
    // Plays a whole round; returns the round score.
    int play_round(int wrong = 0, bool zany_right = true) {
        play_to_zany(wrong);
        finish_round(zany_right);
        return board.round_score;
    }
    // Presses the review's button; reopens the board for the next round.
    bool next() {
        const bool last = board.play_again_command.text == "Show Scores Summary";
        board.on_play_again();
        if (!last) board.load();
        return !last;
    }
};

}  // namespace skylore::fakes
