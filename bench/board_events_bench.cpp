// How quickly the board answers the player. Whole games are played through
// the real board window (on Qt's offscreen platform, with the shipped data):
// every click, every timer tick and every reopening of the board for the next
// round is timed from the handler's start until the window has been redrawn.
// The figures per level are the median, the 99th percentile and the worst
// event, next to an empty window shown and hidden in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "board/view/board_view.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "content/content_database.h"
#include "ratio_report.h"
#include "shell/services.h"
#include "shell/sound_effects.h"
#include "shell/view/qt_services.h"
#include "shell/view/screen_host.h"

using namespace skylore;

namespace {

using Steady = std::chrono::steady_clock;

constexpr double goal_ms = 8.0;

// --- The desktop, as quiet as a benchmark needs it ---

// Time moves only as the script says: one timer step is 100 ms.
class ScriptClock : public Clock {
public:
    float now = 36000.0f;
    float seconds_since_midnight() override { return now; }
    std::string today() override { return "03-14-2024"; }
};

class SilentSound : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void beep() override {}
};

class NoPrinter : public Printer {
public:
    void print_line(const std::string&) override {}
    void print_empty_line() override {}
    std::string end_document() override { return {}; }
};

// The player answers Yes to every question and reads every note.
class YesMessages : public MessageBoxes {
public:
    MessageAnswer show(const Message& m) override {
        return m.buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::yes;
    }
};

class FixedDisplay : public skylore::Display {
public:
    int screen_width_twips() override { return 1024 * 15; }
    int screen_height_twips() override { return 768 * 15; }
    double logical_dpi() override { return 96; }
};

// Counts the paint events, to show that the timed spans include the redraw.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

PaintCounter& paint_counter() {
    static PaintCounter* counter = [] {
        auto* c = new PaintCounter;
        qApp->installEventFilter(c);
        return c;
    }();
    return *counter;
}

// The offscreen platform cannot raise or activate a window and says so each
// time a board opens; those notes would bury the results.
QtMessageHandler default_message_handler = nullptr;
void quiet_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (default_message_handler) default_message_handler(type, context, message);
}

void ensure_application() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_message_handler = qInstallMessageHandler(quiet_message_handler);
    static int argc = 1;
    static char name[] = "board_events_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    install_font_substitutions();
    paint_counter();
}

// The board's own QTimers (members of its view) would tick whenever the
// event loop runs, at moments the script does not choose and inside another
// event's timing. The script alone makes time pass, so their ticks are
// dropped: a board's timers are the only timers living inside its view.
class TimerMute : public QObject {
public:
    explicit TimerMute(const QWidget& view, std::size_t size)
        : first_(reinterpret_cast<const char*>(&view)), last_(first_ + size) {
        qApp->installEventFilter(this);
    }
    ~TimerMute() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Timer) return false;
        const char* at = reinterpret_cast<const char*>(receiver);
        return at >= first_ && at < last_;
    }

private:
    const char* first_;
    const char* last_;
};

const ContentDatabase& shipped_content() {
    static const std::unique_ptr<ContentDatabase> db = [] {
        auto content = std::make_unique<ContentDatabase>();
        set_fixed_tables(*content);
        load_content(*content, std::string(SKYLORE_DATA_DIR) + "/" + content_file_name);
        return content;
    }();
    return *db;
}

// This thread's processor time: the work alone, without the waits for a
// core that other programs on the machine cause.
double thread_cpu_ms() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Latencies {
    std::vector<double> ms, cpu_ms;
    std::map<std::string, std::vector<double>> ms_by_kind;
    long events = 0;
    long paints = 0;
    int rounds = 0;
    int games = 0;
    void add(const std::string& kind, double wall, double cpu) {
        ms.push_back(wall);
        cpu_ms.push_back(cpu);
        ms_by_kind[kind].push_back(wall);
        ++events;
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t rank = std::size_t(std::max(0.0, std::ceil(p * double(v.size())) - 1));
    return v[std::min(rank, v.size() - 1)];
}

// --- One whole game, played as a child would, through the real window ---

template <class Board>
class PlayedGame {
public:
    PlayedGame(int level, int subject, int game, Latencies& out)
        : services_{clock_, random_, sound_, printer_, messages_, display_, host_}, out_(out) {
        state_.files.data_dir = SKYLORE_DATA_DIR;
        state_.files.score_file = score_file_.string();
        state_.player_name = "Ann Lee";
        state_.player_first_name = "Ann";
        state_.current_level = level;
        state_.current_subject = subject;
        state_.sound_on = true;
        random_.seed(double(level * 1000 + subject * 100 + game));
        host_.add(Board::board_rules.screen, board_, view_);
    }
    ~PlayedGame() {
        view_.close_silently();
        std::filesystem::remove(score_file_);
    }

    void play() {
        timed("first opening", [&] { host_.open(Board::board_rules.screen); }, false);
        for (int round = 1;; ++round) {
            if (round > 40) throw std::runtime_error("the game did not end");
            play_round(round);
            ++out_.rounds;
            if (press_play_again()) break;
        }
        ++out_.games;
    }

private:
    // Times one event: the handler, then the board's redraw as its own
    // event handling does it, then the window's repaint.
    template <class Event>
    void timed(const char* kind, Event&& event, bool sync_after = true) {
        const long paints_before = paint_counter().paints;
        const double cpu_start = thread_cpu_ms();
        const auto start = Steady::now();
        event();
        if (sync_after && view_.isVisible()) view_.sync();
        // Exposes a window just shown and repaints what the event changed.
        QCoreApplication::processEvents();
        const auto stop = Steady::now();
        out_.add(kind, std::chrono::duration<double, std::milli>(stop - start).count(), thread_cpu_ms() - cpu_start);
        out_.paints += paint_counter().paints - paints_before;
    }

    // Lets time pass in 100 ms steps: Timer1 ticks each step, Timer2 every
    // second one.
    void wait(int steps) {
        for (int s = 0; s < steps; ++s) {
            clock_.now += 0.1f;
            timed("Timer1 tick", [&] { board_.on_timer1(); });
            if (++step_ % 2 == 0) timed("Timer2 tick", [&] { board_.on_timer2(); });
        }
    }

    void click_card(int card) { timed("card click", [&] { board_.on_card_click(card); }); }
    int card_a(int k) const { return board_.pair_card_a[std::size_t(k)] - 1; }
    int card_b(int k) const { return board_.pair_card_b[std::size_t(k)] - 1; }

    bool names_pairs() const { return state_.current_level == 6 || state_.current_level == 7; }

    void join_pair(int k) {
        click_card(card_a(k));
        wait(3);
        click_card(card_b(k));
        if (!names_pairs()) return;
        wait(3);
        const std::string& name = shipped_content().object_name[std::size_t(board_.pair_object[std::size_t(k)])];
        for (int j = 0; j < 3; ++j)
            if (board_.correct_choice[std::size_t(j)].text == name) {
                timed("name click", [&] { board_.on_choice_click(j); });
                break;
            }
    }

    int zany_card(bool right) const {
        const int first = board_.rules().zany_first_card;
        for (int z = first; z < first + 3; ++z) {
            const bool is_right = board_.pair_object[std::size_t(z - first + 1)] == board_.zany_object;
            if (is_right == right) return z;
        }
        return first;
    }

    template <class Condition>
    void wait_until(Condition&& condition, const char* what) {
        for (int s = 0; s < 200 && !condition(); ++s) wait(1);
        if (!condition()) throw std::runtime_error(std::string("the board never showed ") + what);
    }

    void play_round(int round) {
        wait(10);  // the child looks at the cards
        if (round % 3 == 0) {  // now and then a wrong guess
            click_card(card_a(1));
            wait(3);
            click_card(card_b(board_.rules().pairs >= 2 ? 2 : 1));
            wait(20);
        }
        for (int k = 1; k <= board_.rules().pairs; ++k) {
            join_pair(k);
            wait(10);
        }
        wait_until([&] { return board_.zany_q.visible; }, "the zany question");
        wait(10);
        click_card(zany_card(round % 4 != 0));
        wait(30);  // the reward grows and holds
        timed("Continue", [&] { board_.on_continue(); });
        wait_until([&] { return board_.play_again_command.visible; }, "the review");
        wait(5);
        // Every essay of the review, opened and closed again.
        for (int e = 0; e < int(board_.command_facts.size()); ++e) {
            if (!board_.command_facts[std::size_t(e)].visible) continue;
            timed("Essay button", [&] { board_.on_essay(e); });
            wait(10);
            if (board_.Command_off.visible) timed("Go Back", [&] { board_.on_go_back(); });
            wait(2);
        }
    }

    // The review's button: the next round (the board closes and opens again)
    // or, after the last round, the score summary. True when the game ended.
    bool press_play_again() {
        const bool last = board_.play_again_command.text == "Show Scores Summary";
        timed(last ? "game end" : "next round (close, load, reopen)", [&] { board_.on_play_again(); });
        return last;
    }

    ScriptClock clock_;
    SeededRandom random_;
    SilentSound sound_;
    NoPrinter printer_;
    YesMessages messages_;
    FixedDisplay display_;
    ScreenHost host_;
    Services services_;
    AppState state_;
    SoundEffects sounds_{sound_, clock_, random_, state_.files};
    Board board_{state_, shipped_content(), services_, sounds_};
    BoardView view_{board_, state_.files};
    TimerMute mute_{view_, sizeof view_};
    std::filesystem::path score_file_ =
        std::filesystem::temp_directory_path() / ("skylore_bench_board_" + std::to_string(::getpid()) + ".txt");
    Latencies& out_;
    int step_ = 0;
};

std::map<std::string, Latencies>& results() {
    static std::map<std::string, Latencies> r;
    return r;
}

void report(benchmark::State& state, const Latencies& l) {
    state.counters["events"] = double(l.events);
    state.counters["rounds"] = double(l.rounds);
    state.counters["paints/event"] = l.events ? double(l.paints) / double(l.events) : 0;
    state.counters["median_ms"] = percentile(l.ms, 0.5);
    state.counters["p99_ms"] = percentile(l.ms, 0.99);
    state.counters["max_ms"] = percentile(l.ms, 1.0);
}

// The baseline: an empty window shown and hidden, with the events that brings.
void BM_EmptyWidgetShowHide(benchmark::State& state) {
    ensure_application();
    Latencies& l = results()["baseline"];
    l = {};
    QWidget widget;
    widget.resize(780, 515);
    for (auto _ : state) {
        const long paints_before = paint_counter().paints;
        const double cpu_start = thread_cpu_ms();
        const auto start = Steady::now();
        widget.show();
        QCoreApplication::processEvents();
        widget.hide();
        QCoreApplication::processEvents();
        const auto stop = Steady::now();
        l.add("show and hide", std::chrono::duration<double, std::milli>(stop - start).count(),
              thread_cpu_ms() - cpu_start);
        l.paints += paint_counter().paints - paints_before;
    }
    report(state, l);
}

template <class Board>
void BM_WholeGame(benchmark::State& state) {
    ensure_application();
    const int level = int(state.range(0));
    const int subject = int(state.range(1));
    Latencies& l = results()["level " + std::to_string(level)];
    l = {};
    try {
        shipped_content();
        int games = 0;
        for (auto _ : state) {
            PlayedGame<Board> game(level, subject, ++games, l);
            game.play();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    report(state, l);
}

// Whole games a level; SKYLORE_BENCH_GAMES sets fewer, e.g. for callgrind.
int games_per_level() {
    const char* n = std::getenv("SKYLORE_BENCH_GAMES");
    return n ? std::max(1, std::atoi(n)) : 3;
}

// Subject 0 (Everything) makes the longest games: fourteen rounds on the
// three-card board, seven on the six-card one.
BENCHMARK(BM_EmptyWidgetShowHide)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_TEMPLATE(BM_WholeGame, Solarez)
    ->ArgNames({"level", "subject"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({6, 0})
    ->Iterations(games_per_level())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WholeGame, Solartz)
    ->ArgNames({"level", "subject"})
    ->Args({4, 0})
    ->Args({5, 0})
    ->Args({7, 0})
    ->Iterations(games_per_level())
    ->Unit(benchmark::kMillisecond);

void print_summary() {
    const auto base = results().find("baseline");
    if (base == results().end() || base->second.ms.empty()) return;
    const Latencies& bl = base->second;
    const double b = percentile(bl.ms, 0.5), b_cpu = percentile(bl.cpu_ms, 0.5);
    std::printf("\nEvery board event with its redraw; baseline: an empty window shown and hidden "
                "(median %.3f ms wall, %.3f ms CPU, %.1f paints)\n",
                b, b_cpu, double(bl.paints) / double(bl.events));
    std::printf("  %-8s %7s %7s | %9s %9s %9s | %7s %7s %7s | %8s %8s | %s\n", "", "events", "paints", "median",
                "p99", "max", "median", "p99", "max", "cpu p99", "cpu p99", "p99 goal");
    std::printf("  %-8s %7s %7s | %9s %9s %9s | %7s %7s %7s | %8s %8s |\n", "", "", "/event", "ms", "ms", "ms",
                "ratio", "ratio", "ratio", "ms", "ratio");
    for (const auto& [name, l] : results()) {
        if (name == "baseline" || l.ms.empty()) continue;
        const double m = percentile(l.ms, 0.5), p = percentile(l.ms, 0.99), x = percentile(l.ms, 1.0);
        const double pc = percentile(l.cpu_ms, 0.99);
        std::printf("  %-8s %7ld %7.1f | %9.3f %9.3f %9.3f | %6.1fx %6.1fx %6.1fx | %8.3f %7.1fx | %s\n",
                    name.c_str(), l.events, double(l.paints) / double(l.events), m, p, x, m / b, p / b, x / b, pc,
                    pc / b_cpu, p <= goal_ms ? "met (8 ms or less)" : "NOT met (above 8 ms)");
    }
    std::printf("\nBy event (wall clock, ms: median / p99 / max, and the count):\n");
    for (const auto& [name, l] : results()) {
        if (name == "baseline" || l.ms.empty()) continue;
        std::printf("  %s\n", name.c_str());
        for (const auto& [kind, ms] : l.ms_by_kind)
            std::printf("    %-34s %8.3f %8.3f %8.3f  %6zu\n", kind.c_str(), percentile(ms, 0.5),
                        percentile(ms, 0.99), percentile(ms, 1.0), ms.size());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    skylore::bench::note_if_unoptimised();
    ensure_application();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    print_summary();
    benchmark::Shutdown();
    return 0;
}
