// How quickly the screens answer the player. Whole games are played through
// the real windows (on Qt's offscreen platform, with the shipped data): the
// boards of every level, the IQ test and the study level, and a tour that
// opens every screen for the first time. Every click, every timer tick and
// every reopening of a screen is timed from the handler's start until the
// window has been redrawn. Each kind of event is judged apart (thousands of
// cheap ticks would hide a slow button): its 99th percentile must be 8 ms or
// less, and the first opening of a screen 16 ms or less. An empty window
// shown and hidden in the same run is the baseline of the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "iqtest/solar_iq.h"
#include "iqtest/view/solar_iq_view.h"
#include "ratio_report.h"
#include "scores/show_scores_form.h"
#include "scores/view/show_scores_view.h"
#include "shell/help_form.h"
#include "shell/name_form.h"
#include "shell/screen_flow.h"
#include "shell/services.h"
#include "shell/sound_effects.h"
#include "shell/startup_form.h"
#include "shell/view/help_view.h"
#include "shell/view/name_view.h"
#include "shell/view/qt_services.h"
#include "shell/view/screen_host.h"
#include "shell/view/skylore_app.h"
#include "shell/view/startup_view.h"
#include "shell/view/welcome_view.h"
#include "shell/welcome_form.h"
#include "study/solarez_study.h"
#include "study/view/solarez_study_view.h"

using namespace skylore;

namespace {

using Steady = std::chrono::steady_clock;

constexpr double event_goal_ms = 8.0;
constexpr double opening_goal_ms = 16.0;
constexpr const char* first_opening = "first opening";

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

// The screen the game was made for: no display question at start-up.
class FixedDisplay : public skylore::Display {
public:
    int screen_width_twips() override { return 800 * 15; }
    int screen_height_twips() override { return 600 * 15; }
    double logical_dpi() override { return 96; }
};

// The services of one played game, and a score file of its own.
struct Desktop {
    ScriptClock clock;
    SeededRandom random;
    SilentSound sound;
    NoPrinter printer;
    YesMessages messages;
    FixedDisplay display;
    QtBackgroundWork background;  // the score file's sync, as in the program
    std::filesystem::path score_file =
        std::filesystem::temp_directory_path() /
        ("skylore_bench_scores_" + std::to_string(::getpid()) + "_" + std::to_string(++made()) + ".txt");

    Desktop() = default;
    Desktop(const Desktop&) = delete;
    ~Desktop() { std::filesystem::remove(score_file); }

    void set_up(AppState& state, int level, int subject) const {
        state.files.data_dir = SKYLORE_DATA_DIR;
        state.files.score_file = score_file.string();
        state.player_name = "Ann Lee";
        state.player_first_name = "Ann";
        state.current_level = level;
        state.current_subject = subject;
        state.sound_on = true;
    }

private:
    static int& made() {
        static int n = 0;
        return n;
    }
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

// The screens' own QTimers (the boards' two, the splash's, the summary's)
// would tick whenever the event loop runs, at moments the script does not
// choose and inside another event's timing. The script alone makes time
// pass, so every such tick is dropped; Qt's own timers (QBasicTimer) go on,
// and so do the QTimers of no interval, which measure no time but run work
// while the program waits (the board lays out its review's essays so): they
// run within the event that follows, as they would between events in the
// program.
class TimerMute : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Timer) return false;
        const auto* timer = qobject_cast<QTimer*>(receiver);
        return timer && timer->interval() > 0;
    }
};

// The offscreen platform cannot raise or activate a window and says so each
// time a screen opens; those notes would bury the results.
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
    qApp->installEventFilter(new TimerMute);
}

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

// Where an event's processor time goes: the logic's handler, the view's
// sync(), and the Qt events after it (layout, paint).
struct Parts {
    double handler = 0, sync = 0, redraw = 0;
    int count = 0;
};

struct Latencies {
    std::vector<double> ms, cpu_ms;
    std::map<std::string, std::vector<double>> ms_by_kind, cpu_by_kind;
    std::map<std::string, Parts> parts_by_kind;
    long events = 0;
    long paints = 0;
    int rounds = 0;
    int games = 0;
    void add(const std::string& kind, double wall, double cpu) {
        ms.push_back(wall);
        cpu_ms.push_back(cpu);
        ms_by_kind[kind].push_back(wall);
        cpu_by_kind[kind].push_back(cpu);
        ++events;
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t rank = std::size_t(std::max(0.0, std::ceil(p * double(v.size())) - 1));
    return v[std::min(rank, v.size() - 1)];
}

bool is_opening(const std::string& kind) { return kind.rfind(first_opening, 0) == 0; }
double goal_of(const std::string& kind) { return is_opening(kind) ? opening_goal_ms : event_goal_ms; }

// Times one event: the handler, then the screen's redraw as its own event
// handling does it (`sync`, when the screen is still open), then the Qt
// events that follow (layout, paint; a window just shown is exposed and
// painted). `kind_after` names the event once it has run.
template <class Event>
void timed_as(Latencies& out, const std::function<std::string()>& kind_after, ScreenView* view, Event&& event) {
    const long paints_before = paint_counter().paints;
    const double cpu_start = thread_cpu_ms();
    const auto start = Steady::now();
    event();
    const double cpu_handled = thread_cpu_ms();
    if (view && view->isVisible()) view->sync();
    const double cpu_synced = thread_cpu_ms();
    QCoreApplication::processEvents();
    const auto stop = Steady::now();
    const double cpu_end = thread_cpu_ms();
    const std::string kind = kind_after();
    out.add(kind, std::chrono::duration<double, std::milli>(stop - start).count(), cpu_end - cpu_start);
    Parts& parts = out.parts_by_kind[kind];
    parts.handler += cpu_handled - cpu_start;
    parts.sync += cpu_synced - cpu_handled;
    parts.redraw += cpu_end - cpu_synced;
    ++parts.count;
    out.paints += paint_counter().paints - paints_before;
}

template <class Event>
void timed(Latencies& out, const std::string& kind, ScreenView* view, Event&& event) {
    timed_as(out, [&] { return kind; }, view, std::forward<Event>(event));
}

// --- One whole game, played as a child would, through the real window ---

template <class Board>
class PlayedGame {
public:
    PlayedGame(int level, int subject, int game, Latencies& out) : out_(out) {
        desktop_.set_up(state_, level, subject);
        desktop_.random.seed(double(level * 1000 + subject * 100 + game));
        host_.add(Board::board_rules.screen, board_, view_);
        // The game's end opens the summary, built (as in the program) while
        // the splash showed.
        host_.add(ScreenId::score_summary, scores_, summary_);
        host_.prepare(ScreenId::score_summary);
    }
    ~PlayedGame() {
        view_.close_silently();
        summary_.close_silently();
    }

    void play() {
        timed(out_, first_opening, nullptr, [&] { host_.open(Board::board_rules.screen); });
        for (int round = 1;; ++round) {
            if (round > 40) throw std::runtime_error("the game did not end");
            play_round(round);
            ++out_.rounds;
            if (press_play_again()) break;
        }
        if (!summary_.isVisible()) throw std::runtime_error("the game did not end on the summary");
        ++out_.games;
    }

private:
    void event(const char* kind, const std::function<void()>& handler) { timed(out_, kind, &view_, handler); }

    // Lets time pass in 100 ms steps: Timer1 ticks each step, Timer2 every
    // second one. A tick that changes what the board shows is named after
    // the change.
    void wait(int steps) {
        for (int s = 0; s < steps; ++s) {
            desktop_.clock.now += 0.1f;
            tick("Timer1 tick", [&] { board_.on_timer1(); });
            if (++step_ % 2 == 0) tick("Timer2 tick", [&] { board_.on_timer2(); });
        }
    }
    void tick(const char* plain_kind, const std::function<void()>& handler) {
        const bool reviewing = board_.pairs_done > board_.rules().pairs + 1, zany = board_.zany_q.visible,
                   reward = board_.reward.visible, game_over = board_.GAME_OVER.visible;
        timed_as(
            out_,
            [&]() -> std::string {
                // The round's review starts: its essay boxes are filled (or,
                // after the last round, the game-over banner shows first).
                if (!reviewing && board_.pairs_done > board_.rules().pairs + 1) return "review start (tick)";
                if (game_over && !board_.GAME_OVER.visible) return "review after the banner (tick)";
                if (!zany && board_.zany_q.visible) return "zany question shown (tick)";
                if (!reward && board_.reward.visible) return "reward shown (tick)";
                return plain_kind;
            },
            &view_, handler);
    }

    void click_card(int card) { event("card click", [&] { board_.on_card_click(card); }); }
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
                event("name click", [&] { board_.on_choice_click(j); });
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
        event("Continue", [&] { board_.on_continue(); });
        wait_until([&] { return board_.play_again_command.visible; }, "the review");
        wait(5);
        // Every essay of the review, opened and closed again.
        for (int e = 0; e < int(board_.command_facts.size()); ++e) {
            if (!board_.command_facts[std::size_t(e)].visible) continue;
            event("Essay button", [&] { board_.on_essay(e); });
            wait(10);
            if (board_.Command_off.visible) event("Go Back", [&] { board_.on_go_back(); });
            wait(2);
        }
    }

    // The review's button: the next round (the board closes and opens again)
    // or, after the last round, the score summary. True when the game ended.
    bool press_play_again() {
        const bool last = board_.play_again_command.text == "Show Scores Summary";
        event(last ? "game end" : "next round (close, load, reopen)", [&] { board_.on_play_again(); });
        return last;
    }

    Desktop desktop_;
    ScreenHost host_;
    Services services_{desktop_.clock, desktop_.random, desktop_.sound, desktop_.printer,
                       desktop_.messages, desktop_.display, host_, desktop_.background};
    AppState state_;
    SoundEffects sounds_{desktop_.sound, desktop_.clock, desktop_.random, state_.files};
    Board board_{state_, shipped_content(), services_, sounds_};
    BoardView view_{board_, state_.files};
    ShowScoresForm scores_{state_, services_, sounds_};
    ShowScoresView summary_{scores_, state_.files};
    Latencies& out_;
    int step_ = 0;
};

// --- The IQ test: twenty questions, every third answered wrongly ---

class PlayedIqTest {
public:
    PlayedIqTest(int game, Latencies& out) : out_(out) {
        desktop_.set_up(state_, -1, 0);
        desktop_.random.seed(double(90000 + game));
        host_.add(ScreenId::iq_test, iq_, view_);
        host_.add(ScreenId::score_summary, scores_, summary_);
        host_.prepare(ScreenId::score_summary);
    }
    ~PlayedIqTest() {
        view_.close_silently();
        summary_.close_silently();
    }

    void play() {
        timed(out_, first_opening, nullptr, [&] { host_.open(ScreenId::iq_test); });
        for (int q = 1; q <= SolarIq::questions_per_test; ++q) {
            const int card = q % 3 == 0 ? wrong_card() : iq_.correct_card;
            timed(out_, "card click", &view_, [&] { iq_.on_card_click(card); });
            const bool last = q == SolarIq::questions_per_test;
            timed(out_, last ? "test end" : "Continue (close, load, reopen)", &view_, [&] { iq_.on_continue(); });
            ++out_.rounds;
        }
        if (iq_.question_number != 0 || !summary_.isVisible()) throw std::runtime_error("the IQ test did not end");
        ++out_.games;
    }

private:
    int wrong_card() const {
        for (int i = 0; i < SolarIq::card_total; ++i)
            if (i != iq_.correct_card && iq_.image1[std::size_t(i)].visible && iq_.image1[std::size_t(i)].clickable)
                return i;
        return iq_.correct_card;
    }

    Desktop desktop_;
    ScreenHost host_;
    Services services_{desktop_.clock, desktop_.random, desktop_.sound, desktop_.printer,
                       desktop_.messages, desktop_.display, host_, desktop_.background};
    AppState state_;
    SoundEffects sounds_{desktop_.sound, desktop_.clock, desktop_.random, state_.files};
    SolarIq iq_{state_, shipped_content(), services_, sounds_};
    SolarIqView view_{iq_, state_.files};
    ShowScoresForm scores_{state_, services_, sounds_};
    ShowScoresView summary_{scores_, state_.files};
    Latencies& out_;
};

// --- The study level: every essay of Everything, printing every fifth ---

class PlayedStudy {
public:
    PlayedStudy(int game, Latencies& out) : out_(out) {
        desktop_.set_up(state_, 0, 0);
        desktop_.random.seed(double(80000 + game));
        host_.add(ScreenId::study, study_, view_);
    }
    ~PlayedStudy() { view_.close_silently(); }

    void play() {
        timed(out_, first_opening, nullptr, [&] { host_.open(ScreenId::study); });
        for (int essay = 1;; ++essay) {
            if (essay > 60) throw std::runtime_error("the study level never came to its end");
            if (essay % 5 == 0) timed(out_, "Print Essay", &view_, [&] { study_.on_print_essay(); });
            const bool last = study_.play_again_command.caption == SolarezStudy::review_caption;
            timed(out_, last ? "Review Again (close, load, reopen)" : "Next Essay (close, load, reopen)", &view_,
                  [&] { study_.on_play_again(); });
            ++out_.rounds;
            if (last) break;
        }
        ++out_.games;
    }

private:
    Desktop desktop_;
    ScreenHost host_;
    Services services_{desktop_.clock, desktop_.random, desktop_.sound, desktop_.printer,
                       desktop_.messages, desktop_.display, host_, desktop_.background};
    AppState state_;
    SoundEffects sounds_{desktop_.sound, desktop_.clock, desktop_.random, state_.files};
    SolarezStudy study_{state_, shipped_content(), services_, sounds_};
    SolarezStudyView view_{study_, state_.files};
    Latencies& out_;
};

// --- Every screen opened for the first time, in the order of a player's run ---

// The program's own wiring (every window built when it first opens), with
// the quiet desktop: the splash, sign-in, welcome, a three-card board, the
// score summary, a six-card board, the IQ test, the study level, the help
// screen, the about box and the goodbye screen.
class ScreenTour {
public:
    explicit ScreenTour(Latencies& out) : out_(out) {
        desktop_.set_up(state_, 1, 0);
        const FileLocations& f = state_.files;
        host_.add(ScreenId::startup, startup_, [this, &f] { return std::make_unique<StartupView>(startup_, f); });
        host_.add(ScreenId::sign_in, name_, [this, &f] { return std::make_unique<NameView>(name_, f); });
        host_.add(ScreenId::welcome, welcome_, [this, &f] { return std::make_unique<WelcomeView>(welcome_, f); });
        host_.add(ScreenId::goodbye, goodbye_, [this, &f] { return std::make_unique<GoodByeView>(goodbye_, f); });
        host_.add(ScreenId::about, about_, [this, &f] { return std::make_unique<AboutView>(about_, f); });
        host_.add(ScreenId::board3, solarez_, [this, &f] { return std::make_unique<BoardView>(solarez_, f); });
        host_.add(ScreenId::board6, solartz_, [this, &f] { return std::make_unique<BoardView>(solartz_, f); });
        host_.add(ScreenId::study, study_, [this, &f] { return std::make_unique<SolarezStudyView>(study_, f); });
        host_.add(ScreenId::help, help_, [this, &f] { return std::make_unique<HelpView>(help_, f); });
        host_.add(ScreenId::iq_test, iq_, [this, &f] { return std::make_unique<SolarIqView>(iq_, f); });
        host_.add(ScreenId::score_summary, scores_,
                  [this, &f] { return std::make_unique<ShowScoresView>(scores_, f); });
    }

    void play() {
        const std::pair<ScreenId, const char*> tour[] = {
            {ScreenId::startup, "splash"},         {ScreenId::sign_in, "sign-in"},
            {ScreenId::welcome, "welcome"},        {ScreenId::board3, "three-card board"},
            {ScreenId::score_summary, "summary"},  {ScreenId::board6, "six-card board"},
            {ScreenId::iq_test, "IQ test"},        {ScreenId::study, "study"},
            {ScreenId::help, "help"},              {ScreenId::about, "about box"},
            {ScreenId::goodbye, "goodbye"},
        };
        for (const auto& [id, name] : tour) {
            if (id == ScreenId::board3) state_.current_level = 1;
            if (id == ScreenId::board6) state_.current_level = 4;
            if (id == ScreenId::iq_test) state_.current_level = -1;
            if (id == ScreenId::study) state_.current_level = 0;
            if (id == ScreenId::score_summary) state_.last_game_score = 100;
            const std::string kind = std::string(first_opening) + ": " + name;
            timed(out_, kind, nullptr, [&] {
                if (id == ScreenId::help || id == ScreenId::about) {
                    host_.open(id);
                } else {
                    move_to(id, state_, host_);
                }
            });
            if (host_.current() != id && id != ScreenId::help && id != ScreenId::about)
                throw std::runtime_error(std::string("the ") + name + " did not open");
            // As the program does, the sign-in screen and the score summary
            // are built while the splash shows.
            if (id == ScreenId::startup) {
                host_.prepare(ScreenId::sign_in);
                host_.prepare(ScreenId::score_summary);
            }
        }
        ++out_.games;
    }

private:
    Desktop desktop_;
    Services services_{desktop_.clock, desktop_.random, desktop_.sound, desktop_.printer,
                       desktop_.messages, desktop_.display, host_, desktop_.background};
    AppState state_;
    ContentDatabase content_;
    SoundEffects sounds_{desktop_.sound, desktop_.clock, desktop_.random, state_.files};
    StartupForm startup_{state_, content_, services_};
    NameForm name_{state_, services_, sounds_};
    WelcomeForm welcome_{state_, services_};
    GoodByeForm goodbye_{state_, services_};
    PlainScreen about_;
    Solarez solarez_{state_, content_, services_, sounds_};
    Solartz solartz_{state_, content_, services_, sounds_};
    SolarezStudy study_{state_, content_, services_, sounds_};
    HelpForm help_{state_, services_, sounds_};
    SolarIq iq_{state_, content_, services_, sounds_};
    ShowScoresForm scores_{state_, services_, sounds_};
    ScreenHost host_;  // owns the windows: gone before the screens they draw
    Latencies& out_;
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

// Whole games a level; SKYLORE_BENCH_GAMES sets fewer, e.g. for callgrind.
int games_per_level() {
    const char* n = std::getenv("SKYLORE_BENCH_GAMES");
    return n ? std::max(1, std::atoi(n)) : 3;
}

template <class Play>
void run_games(benchmark::State& state, const std::string& group, const std::function<std::unique_ptr<Play>(int, Latencies&)>& make) {
    ensure_application();
    Latencies& l = results()[group];
    l = {};
    try {
        shipped_content();
        int games = 0;
        for (auto _ : state) make(++games, l)->play();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    report(state, l);
}

// What any Qt program that shows text and a menu has done once its first
// window is up (bench/plain_window.cpp, the launch's baseline): the font
// system and the style started. The launch measurement compares that part;
// the first openings are the screens' own work.
void start_like_a_plain_window() {
    QWidget window;
    auto* menu_bar = new QMenuBar(&window);
    menu_bar->addMenu("Level")->addAction("Level 1");
    auto* label = new QLabel("Welcome aboard for a journey through space", &window);
    label->move(20, 40);
    window.resize(780, 535);
    window.show();
    QCoreApplication::processEvents();
    window.hide();
    QCoreApplication::processEvents();
}

// The tour comes first, as in a run of the program: no screen was built and
// no picture read yet.
void BM_FirstOpenings(benchmark::State& state) {
    static const bool started = (start_like_a_plain_window(), true);
    (void)started;
    run_games<ScreenTour>(state, "screens", [](int, Latencies& l) { return std::make_unique<ScreenTour>(l); });
}

template <class Board>
void BM_WholeGame(benchmark::State& state) {
    const int level = int(state.range(0));
    const int subject = int(state.range(1));
    run_games<PlayedGame<Board>>(state, "level " + std::to_string(level), [&](int game, Latencies& l) {
        return std::make_unique<PlayedGame<Board>>(level, subject, game, l);
    });
}

void BM_IqTest(benchmark::State& state) {
    run_games<PlayedIqTest>(state, "IQ test",
                            [](int game, Latencies& l) { return std::make_unique<PlayedIqTest>(game, l); });
}

void BM_Study(benchmark::State& state) {
    run_games<PlayedStudy>(state, "study", [](int game, Latencies& l) { return std::make_unique<PlayedStudy>(game, l); });
}

BENCHMARK(BM_FirstOpenings)->Iterations(games_per_level())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWidgetShowHide)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
// Subject 0 (Everything) makes the longest games: fourteen rounds on the
// three-card board, seven on the six-card one.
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
BENCHMARK(BM_IqTest)->Iterations(games_per_level())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Study)->Iterations(games_per_level())->Unit(benchmark::kMillisecond);

void print_summary() {
    const auto base = results().find("baseline");
    if (base == results().end() || base->second.ms.empty()) return;
    const Latencies& bl = base->second;
    const double b = percentile(bl.ms, 0.5), b_cpu = percentile(bl.cpu_ms, 0.5);
    std::printf("\nEvery event with its redraw; baseline: an empty window shown and hidden "
                "(median %.3f ms wall, %.3f ms CPU, %.1f paints)\n",
                b, b_cpu, double(bl.paints) / double(bl.events));
    std::printf("  %-10s %7s %7s | %9s %9s %9s | %7s %7s %7s | %8s %8s\n", "", "events", "paints", "median", "p99",
                "max", "median", "p99", "max", "cpu p99", "cpu p99");
    std::printf("  %-10s %7s %7s | %9s %9s %9s | %7s %7s %7s | %8s %8s\n", "", "", "/event", "ms", "ms", "ms",
                "ratio", "ratio", "ratio", "ms", "ratio");
    for (const auto& [name, l] : results()) {
        if (name == "baseline" || l.ms.empty()) continue;
        const double m = percentile(l.ms, 0.5), p = percentile(l.ms, 0.99), x = percentile(l.ms, 1.0);
        const double pc = percentile(l.cpu_ms, 0.99);
        std::printf("  %-10s %7ld %7.1f | %9.3f %9.3f %9.3f | %6.1fx %6.1fx %6.1fx | %8.3f %7.1fx\n", name.c_str(),
                    l.events, double(l.paints) / double(l.events), m, p, x, m / b, p / b, x / b, pc, pc / b_cpu);
    }

    // Each kind of event apart: its p99 against its goal.
    std::printf("\nBy kind of event (wall clock ms: median / p99 / max; CPU ms: p99, and the mean of the handler / "
                "sync / redraw; count; goal: p99 %.0f ms or less, a first opening %.0f ms or less):\n",
                event_goal_ms, opening_goal_ms);
    int over = 0;
    std::string worst_kind;
    double worst_excess = -1e9;
    for (const auto& [name, l] : results()) {
        if (name == "baseline" || l.ms.empty()) continue;
        std::printf("  %s\n", name.c_str());
        for (const auto& [kind, ms] : l.ms_by_kind) {
            const double p = percentile(ms, 0.99), goal = goal_of(kind);
            const auto cpu = l.cpu_by_kind.find(kind);
            const double pc = cpu == l.cpu_by_kind.end() ? 0 : percentile(cpu->second, 0.99);
            const bool met = p <= goal;
            over += !met;
            if (p - goal > worst_excess) {
                worst_excess = p - goal;
                worst_kind = name + ", " + kind + " (p99 " + std::to_string(p) + " ms)";
            }
            const auto found = l.parts_by_kind.find(kind);
            const Parts parts = found == l.parts_by_kind.end() ? Parts{} : found->second;
            const double n = std::max(1, parts.count);
            std::printf("    %-36s %8.3f %8.3f %8.3f  %8.3f  %6.3f/%6.3f/%6.3f  %6zu  %s\n", kind.c_str(),
                        percentile(ms, 0.5), p, percentile(ms, 1.0), pc, parts.handler / n, parts.sync / n,
                        parts.redraw / n, ms.size(), met ? "met" : "NOT met");
        }
    }
    std::printf("\nKinds over their goal: %d; closest to (or furthest over) its goal: %s\n", over,
                worst_kind.c_str());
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
