// A seeded random soak of the boards' logic: random clicks on cards, names
// and buttons, doubled events, ticks, a moving clock and menu choices. After
// every event the round's counters must hold together; every finished game
// leaves exactly one record; and from any state a player who keeps giving
// right answers reaches the score summary.
//   SKYLORE_SOAK_EVENTS  events per level (default 4000)
//   SKYLORE_SOAK_SEED    the first seed (default 1)
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"
#include "iq_harness.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

long env_number(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

template <class Board>
class Soak {
public:
    Soak(int level, unsigned seed) : h_(level, level == 4 || level == 7 ? 0 : 1 + int(seed % 5)), rng_(seed) {
        h_.clock.now = 1000;
    }

    void run(long events) {
        for (long e = 0; e < events && !::testing::Test::HasFailure(); ++e) {
            random_event();
            if (e % 997 == 996) play_to_summary();
        }
        if (!::testing::Test::HasFailure()) play_to_summary();
    }

private:
    MatchingBoard& b() { return h_.board; }
    int pairs() { return b().rules().pairs; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void log(const std::string& event) {
        history_.push_back(event);
        if (history_.size() > 40) history_.pop_front();
    }
    // The last events before a failure, squeezed, and the board's state.
    std::string recent() {
        std::ostringstream out;
        std::string last;
        for (const std::string& e : history_)
            if (e != last) out << e << "; ", last = e;
        const MatchingBoard& board = h_.board;
        out << "\n  state: round " << h_.state.rounds_played << " pairs_done " << board.pairs_done << " cleared "
            << board.pairs_cleared << " picks " << board.pick_count << " wrong " << board.wrong_count << " zany "
            << board.zany_q.visible << " continue " << board.CONTINUE_COMMAND.visible << " play_again "
            << board.play_again_command.visible << " '" << board.play_again_command.text << "' game_over "
            << board.GAME_OVER.visible << " hundred " << board.one_hundred_percent.visible << " reward "
            << board.reward.visible << "\n  cards:";
        for (int c = 0; c < board.rules().cards; ++c) {
            const std::size_t i = std::size_t(c);
            out << " [" << c << (board.Image1[i].visible || board.capsule_title[i].visible ? " on" : " off")
                << (board.card_clickable[i] ? "" : " nodrop") << " frame " << board.Shape1[i].line_drawn << "/"
                << board.Shape1[i].line_width << "/" << board.Shape1[i].colour.r << "," << board.Shape1[i].colour.b
                << "]";
        }
        out << "\n  names:";
        for (const Control& c : board.correct_choice)
            out << " [" << c.text << (c.visible ? " shown" : " hidden") << " " << c.background.r << ","
                << c.background.g << "," << c.background.b << "]";
        out << "\n  pairs:";
        for (int k = 1; k <= pairs(); ++k) out << " " << h_.card_a(k) << "-" << h_.card_b(k);
        return out.str();
    }

    // Runs one event as the view forwards it; `twice` sends it again at once,
    // as hurried hands (or a double-click reaching the board twice) would.
    void send(const std::string& name, const std::function<void()>& event, bool twice) {
        log(twice ? name + " x2" : name);
        const std::size_t opened = h_.navigator.opened.size();
        event();
        const bool moved = h_.navigator.opened.size() != opened;
        if (twice) {
            event();
            // A step that moved to another screen has run: its button is spent.
            EXPECT_EQ(h_.navigator.opened.size(), opened + (moved ? 1 : 0))
                << "a repeated " << name << " moved on twice; recent: " << recent();
        }
        follow_navigation(opened);
        check_invariants();
    }

    // The host's part: a board that moved to itself opens anew; the score
    // summary ends a game, after which the next game starts.
    void follow_navigation(std::size_t before) {
        for (std::size_t i = before; i < h_.navigator.opened.size(); ++i) {
            const ScreenId next = h_.navigator.opened[i];
            if (next == ScreenId::score_summary) ++games_;
            b().load();
            round_ended_ = false;
        }
        h_.navigator.opened.resize(before);
    }

    int records() {
        const std::string text = h_.dir.read("skylore.txt");
        int lines = 0;
        for (char c : text) lines += c == '\n';
        return lines;
    }

    void check_invariants() {
        const MatchingBoard& board = h_.board;
        // While the round is played (its end reuses cards 4 to 6 for the zany
        // question), no pair was scored twice.
        round_ended_ = round_ended_ || board.zany_q.visible || board.one_hundred_percent.visible;
        const bool in_play = !round_ended_;
        int pairs_left = 0;
        for (int k = 1; k <= pairs(); ++k) {
            const std::size_t a = std::size_t(h_.card_a(k)), b = std::size_t(h_.card_b(k));
            const bool untouched = board.Shape1[a].line_width == 2 && board.Shape1[b].line_width == 2 &&
                                   (board.Image1[a].visible || board.capsule_title[a].visible) &&
                                   (board.Image1[b].visible || board.capsule_title[b].visible);
            pairs_left += untouched ? 1 : 0;
        }
        if (in_play) EXPECT_LE(board.pairs_done + pairs_left, pairs()) << "a pair was scored twice; recent: " << recent();
        // Past the round's end the counter holds the end's own marks (pairs + 1, then the review's).
        if (board.pairs_done <= pairs()) {
            EXPECT_LE(board.pairs_cleared, board.pairs_done) << recent();
        } else {
            EXPECT_LE(board.pairs_done, pairs() + 2) << recent();
        }
        EXPECT_LE(board.pairs_cleared, pairs()) << recent();
        EXPECT_EQ(records(), games_) << "every finished game appends one record; recent: " << recent();
    }

    void random_event() {
        const int kind = pick(100);
        const bool twice = pick(5) == 0;
        const int parts = int(b().card_clickable.size());
        if (kind < 40) {
            const int card = pick(parts + 2) - 1;
            send("card " + std::to_string(card), [this, card] { b().on_card_click(card); }, twice);
        } else if (kind < 52) {
            const int label = pick(3);
            send("name " + std::to_string(label), [this, label] { b().on_choice_click(label); }, twice);
        } else if (kind < 58) {
            send("continue", [this] { b().on_continue(); }, twice);
        } else if (kind < 64) {
            send("play again", [this] { b().on_play_again(); }, twice);
        } else if (kind < 68) {
            const int button = pick(pairs() + 1) - 1;
            send("essay " + std::to_string(button), [this, button] { b().on_essay(button); }, twice);
        } else if (kind < 70) {
            send("go back", [this] { b().on_go_back(); }, twice);
        } else if (kind < 85) {
            const int ticks = 1 + pick(25);
            send("timer1 x" + std::to_string(ticks), [this, ticks] { h_.timer1(ticks); }, false);
        } else if (kind < 95) {
            const int ticks = 1 + pick(5);
            h_.clock.now += 0.2f * float(ticks);
            send("timer2 x" + std::to_string(ticks), [this, ticks] { h_.timer2(ticks); }, false);
        } else if (kind < 98) {
            const int subject = pick(6);
            send("subject " + std::to_string(subject), [this, subject] { b().menu.on_subject(subject); }, false);
        } else {
            const int level = h_.state.current_level;
            send("level again", [this, level] { b().menu.on_level(level + 1); }, false);
        }
    }

    // The card a right answer clicks next, or -1 when the board has none.
    int right_card() {
        MatchingBoard& board = b();
        auto on_board = [&](int card) {
            return board.Image1[std::size_t(card)].visible || board.capsule_title[std::size_t(card)].visible;
        };
        // Finish a pair that is half picked.
        if (board.pick_count == 1) {
            for (int k = 1; k <= pairs(); ++k) {
                if (h_.card_a(k) == board.pastindex) return h_.card_b(k);
                if (h_.card_b(k) == board.pastindex) return h_.card_a(k);
            }
        }
        for (int k = 1; k <= pairs(); ++k)
            if (on_board(h_.card_a(k)) && on_board(h_.card_b(k)) &&
                board.Shape1[std::size_t(h_.card_a(k))].line_width == 2 &&
                board.Shape1[std::size_t(h_.card_b(k))].line_width == 2)
                return h_.card_a(k);
        return -1;
    }

    void right_step() {
        MatchingBoard& board = b();
        const std::string& wanted = shipped_content().object_name[std::size_t(board.picked_object)];
        if (board.Command_off.visible) return send("go back", [this] { b().on_go_back(); }, false);
        if (board.zany_q.visible && !board.CONTINUE_COMMAND.visible) {
            const int card = h_.zany_card(true);
            return send("right zany", [this, card] { b().on_card_click(card); }, false);
        }
        if (board.CONTINUE_COMMAND.visible) return send("continue", [this] { b().on_continue(); }, false);
        if (board.play_again_command.visible)
            return send("play again", [this] { b().on_play_again(); }, false);
        for (int j = 0; j < 3; ++j) {
            const Control& choice = board.correct_choice[std::size_t(j)];
            if (choice.visible && choice.background != colours::green && choice.text == wanted)
                return send("right name", [this, j] { b().on_choice_click(j); }, false);
        }
        if (board.pairs_done < pairs()) {
            const int card = right_card();
            if (card >= 0 && board.card_clickable[std::size_t(card)])
                return send("right card " + std::to_string(card), [this, card] { b().on_card_click(card); }, false);
        }
        h_.clock.now += 0.5f;
        send("ticks", [this] {
            h_.timer1(5);
            h_.timer2();
        }, false);
    }

    // From wherever the soak left the board, right answers only.
    void play_to_summary() {
        const int games_before = games_;
        for (int step = 0; step < 20000 && games_ == games_before && !::testing::Test::HasFailure(); ++step)
            right_step();
        EXPECT_GT(games_, games_before) << "right answers never reached the score summary; recent: " << recent();
    }

    BoardHarness<Board> h_;
    std::mt19937 rng_;
    std::deque<std::string> history_;
    int games_ = 0;
    bool round_ended_ = false;  // the round's last pair has gone: the zany question or the banner came
};

class BoardSoak : public ::testing::TestWithParam<int> {};

TEST_P(BoardSoak, NoSequenceOfEventsStallsAGame) {
    const int level = GetParam();
    const long events = env_number("SKYLORE_SOAK_EVENTS", 4000);
    const unsigned seed = unsigned(env_number("SKYLORE_SOAK_SEED", 1)) * 100 + unsigned(level);
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (level == 4 || level == 5 || level == 7)
        Soak<Solartz>(level, seed).run(events);
    else
        Soak<Solarez>(level, seed).run(events);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BoardSoak, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

// The IQ test opens anew for every question; random answers, doubled clicks,
// Continue and menu choices never lose a test's record or stall it.
TEST(IqSoak, NoSequenceOfEventsStallsATest) {
    const long events = env_number("SKYLORE_SOAK_EVENTS", 4000);
    std::mt19937 rng(unsigned(env_number("SKYLORE_SOAK_SEED", 1)));
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    IqHarness h;
    auto& [dir, fakes, state, sounds, iq] = h;
    fakes.random.fallback = 0.37;
    int tests = 0;
    auto follow = [&](std::size_t before) {
        for (std::size_t i = before; i < fakes.navigator.opened.size(); ++i) {
            if (fakes.navigator.opened[i] == ScreenId::score_summary) ++tests;
            state.current_level = -1;
            iq.load();
        }
        fakes.navigator.opened.resize(before);
    };
    auto records = [&] {
        const std::string text = dir.read("skylore.txt");
        return int(std::count(text.begin(), text.end(), '\n'));
    };
    auto event = [&](bool right_only) {
        const std::size_t before = fakes.navigator.opened.size();
        if (right_only) {
            if (iq.continue_command.visible) iq.on_continue();
            else iq.on_card_click(iq.correct_card);
        } else {
            const int kind = pick(10);
            const int card = pick(SolarIq::card_total + 2) - 1;
            const auto part = pick(2) ? SolarIq::CardPart::name : SolarIq::CardPart::picture;
            // Clicks may come twice; a menu choice comes once.
            const int repeat = kind < 9 && pick(5) == 0 ? 2 : 1;
            for (int r = 0; r < repeat; ++r) {
                if (kind < 6) iq.on_card_click(card, part);
                else if (kind < 9) iq.on_continue();
                else iq.menu.on_subject(pick(6));
            }
        }
        EXPECT_LE(fakes.navigator.opened.size(), before + 1) << "one step moved on twice";
        follow(before);
        EXPECT_LE(iq.question_number, SolarIq::questions_per_test);
        EXPECT_EQ(records(), tests);
    };
    iq.load();
    for (long e = 0; e < events && !HasFailure(); ++e) event(false);
    const int before = tests;
    for (int step = 0; step < 100 && tests == before && !HasFailure(); ++step) event(true);
    EXPECT_GT(tests, before) << "right answers never reached the score summary";
}

}  // namespace
